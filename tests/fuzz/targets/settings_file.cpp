// The settings file (NAME.trm). What the reader accepts, the writer writes back, and reading that
// again gives the same file.
#include "fuzz_support.h"

#include "model/tournament.h"
#include "store/settings_file.h"

using namespace palavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Tournament first;
    if (!readSettings(first, fuzz::writeScratch("input.trm", data, size)))
        return 0;
    first.fileName = fuzz::scratchFolder() + "written.trm";
    if (!writeSettings(first))
        fuzz::fail("the settings could not be written");
    Tournament second;
    if (!readSettings(second, first.fileName))
        fuzz::fail("written settings do not read again");
    second.fileName = fuzz::scratchFolder() + "rewritten.trm";
    if (!writeSettings(second) || fuzz::readFile(first.fileName) != fuzz::readFile(second.fileName))
        fuzz::fail("settings change when read and written again");
    return 0;
}
