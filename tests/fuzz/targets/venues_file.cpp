// A round's venues file. What the reader accepts, the writer writes back, and reading that again
// gives the same file.
#include "fuzz_support.h"

#include "model/tournament.h"
#include "store/venues_file.h"

using namespace palavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Tournament first;
    first.folder = fuzz::scratchFolder();
    if (!readVenues(first, fuzz::writeScratch("input.dat", data, size)))
        return 0;
    if (!writeVenues(first, "written.dat", true))
        fuzz::fail("the venues could not be written");
    Tournament second;
    second.folder = first.folder;
    if (!readVenues(second, "written.dat"))
        fuzz::fail("written venues do not read again");
    if (!writeVenues(second, "rewritten.dat", true) ||
        fuzz::readFile(first.resolve("written.dat")) != fuzz::readFile(first.resolve("rewritten.dat")))
        fuzz::fail("venues change when read and written again");
    return 0;
}
