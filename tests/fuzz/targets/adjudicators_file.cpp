// A round's adjudicators file. What the reader accepts, the writer writes back; reading that again
// closes up empty institution slots (a file may name a second institution without a first), so from
// the second writing on the file no longer changes, and no institution is lost on the way.
#include "fuzz_support.h"

#include "model/tournament.h"
#include "store/adjudicators_file.h"

#include <vector>

using namespace palavrine;

namespace {

std::vector<std::string> institutionsInOrder(const Tournament& tournament) {
    std::vector<std::string> institutions;
    for (const auto& adjudicator : tournament.adjudicators) {
        for (const auto& home : adjudicator->home) {
            if (!home.empty())
                institutions.emplace_back(home.view());
        }
        institutions.emplace_back("|");
    }
    return institutions;
}

void readWritten(Tournament& tournament, const char* file, SilentPrompter& prompter) {
    if (!readAdjudicators(tournament, file, prompter))
        fuzz::fail("written adjudicators do not read again");
}

} // namespace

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
    readWritten(second, "written.xml", prompter);
    if (institutionsInOrder(first) != institutionsInOrder(second))
        fuzz::fail("institutions are lost or reordered when written and read again");
    if (!writeAdjudicators(second, "rewritten.xml"))
        fuzz::fail("the adjudicators could not be written again");
    Tournament third;
    third.folder = first.folder;
    readWritten(third, "rewritten.xml", prompter);
    if (!writeAdjudicators(third, "stable.xml") ||
        fuzz::readFile(first.resolve("rewritten.xml")) != fuzz::readFile(first.resolve("stable.xml")))
        fuzz::fail("adjudicators change when read and written again");
    return 0;
}
