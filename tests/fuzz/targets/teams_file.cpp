// A round's teams file, read with two, three or four speakers a team (chosen by the input's length).
// What the reader accepts, the writer writes back, and reading that again gives the same file.
#include "fuzz_support.h"

#include "model/tournament.h"
#include "store/teams_file.h"

using namespace palavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    SilentPrompter prompter;
    const auto teamSize = static_cast<int32_t>(2 + size % 3);
    Tournament first;
    first.folder = fuzz::scratchFolder();
    first.teamSize = teamSize;
    if (!readTeams(first, fuzz::writeScratch("input.xml", data, size), prompter))
        return 0;
    if (!writeTeams(first, "written.xml", first.teamCount(), true))
        fuzz::fail("the teams could not be written");
    Tournament second;
    second.folder = first.folder;
    second.teamSize = teamSize;
    if (!readTeams(second, "written.xml", prompter))
        fuzz::fail("written teams do not read again");
    if (!writeTeams(second, "rewritten.xml", second.teamCount(), true) ||
        fuzz::readFile(first.resolve("written.xml")) != fuzz::readFile(first.resolve("rewritten.xml")))
        fuzz::fail("teams change when read and written again");
    return 0;
}
