// The debates file of the fixture's drawn round 4, opened as the program opens the tournament (the
// teams, adjudicators and venues of the round, the totals of rounds 1-3, the standings). A draw the
// reader finds consistent is written back, and reading that again gives the same file.
#include "fuzz_support.h"

#include "model/tournament.h"
#include "store/debates_file.h"
#include "tabroom/lifecycle.h"

using namespace palavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string settings = fuzz::fixtureFolder() + "three-rounds.trm";
    fuzz::writeScratch("three-rounds/Data/debates4-main.dat", data, size);
    SilentPrompter prompter;
    Tournament tournament;
    if (!openTournament(tournament, settings, prompter))
        fuzz::fail("the fixture does not open");
    if (!tournament.debatesLoaded || !tournament.isDrawn())
        return 0;
    if (!writeDebates(tournament, "Data/written.dat"))
        fuzz::fail("the debates could not be written");
    if (!readDebates(tournament, "Data/written.dat") || !tournament.debatesLoaded)
        fuzz::fail("written debates do not read again");
    if (!writeDebates(tournament, "Data/rewritten.dat") ||
        fuzz::readFile(tournament.resolve("Data/written.dat")) !=
            fuzz::readFile(tournament.resolve("Data/rewritten.dat")))
        fuzz::fail("debates change when read and written again");
    return 0;
}
