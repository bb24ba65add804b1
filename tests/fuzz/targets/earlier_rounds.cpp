// A damaged file of the fixture's round 3 (its teams with their results when the first byte is even,
// else its debates), reached as the program reaches it: through the rebuild of the totals when the
// tournament opens at round 4, then the team and speaker tabs of every finished round.
#include "fuzz_support.h"

#include "model/tournament.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_commands.h"

using namespace palavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string settings = fuzz::fixtureFolder() + "three-rounds.trm";
    static const std::string teams = fuzz::readFile(fuzz::fixtureFolder() + "Data/teams3-main.xml");
    static const std::string debates = fuzz::readFile(fuzz::fixtureFolder() + "Data/debates3-main.dat");
    if (size == 0)
        return 0;
    const bool damagedTeams = data[0] % 2 == 0;
    const std::string& intact = damagedTeams ? debates : teams;
    fuzz::writeScratch(damagedTeams ? "three-rounds/Data/debates3-main.dat"
                                    : "three-rounds/Data/teams3-main.xml",
                       reinterpret_cast<const uint8_t*>(intact.data()), intact.size());
    fuzz::writeScratch(damagedTeams ? "three-rounds/Data/teams3-main.xml"
                                    : "three-rounds/Data/debates3-main.dat",
                       data + 1, size - 1);
    SilentPrompter prompter;
    Tournament tournament;
    if (!openTournament(tournament, settings, prompter))
        return 0;
    std::string text;
    (void)tabText(tournament, TabKind::Teams, prompter, text);
    (void)tabText(tournament, TabKind::Speakers, prompter, text);
    return 0;
}
