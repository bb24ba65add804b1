// A round's adjudicators file. What the reader accepts, the writer writes back, and reading that
// again gives the same file.
#include "fuzz_support.h"

#include "model/tournament.h"
#include "store/adjudicators_file.h"

using namespace palavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    SilentPrompter prompter;
    Tournament first;
    first.folder = fuzz::scratchFolder();
    if (!readAdjudicators(first, fuzz::writeScratch("input.xml", data, size), prompter))
        return 0;
    if (!writeAdjudicators(first, "written.xml"))
        fuzz::fail("the adjudicators could not be written");
    Tournament second;
    second.folder = first.folder;
    if (!readAdjudicators(second, "written.xml", prompter))
        fuzz::fail("written adjudicators do not read again");
    if (!writeAdjudicators(second, "rewritten.xml") ||
        fuzz::readFile(first.resolve("written.xml")) != fuzz::readFile(first.resolve("rewritten.xml")))
        fuzz::fail("adjudicators change when read and written again");
    return 0;
}
