// Every reader of tournament files gets thousands of random, truncated and mutated files. In the
// sanitizer build any out-of-bounds access, overflow or undefined behaviour aborts the run; a hang
// runs into the test's time limit. Afterwards the tournament must still be consistent.

#include "model/tournament.h"
#include "registration/archive_import.h"
#include "store/adjudicators_file.h"
#include "store/debates_file.h"
#include "store/settings_file.h"
#include "store/teams_file.h"
#include "store/venues_file.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "tabroom/archive_export.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_loading.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace palavrine {
namespace {

// Inputs per reader; because every test passes a fixed seed to fuzz, the same inputs come on every
// run and a failure repeats.
constexpr int kRoundsPerReader = 3000;

// Tokens that steer mutations into the places where readers count, index or convert.
const std::vector<std::string> kInterestingTokens = {
    "-1",
    "-2",
    "0",
    "4",
    "5",
    "128",
    "129",
    "255",
    "256",
    "512",
    "513",
    "2147483647",
    "-2147483648",
    "99999999999999999999",
    "(",
    ")",
    "(9)p",
    "p",
    "[SN]",
    "[SN] ",
    "\r\n",
    "\n",
    "<team>",
    "</team>",
    "<member name='x'>",
    "</member>",
    "<positions>9 </positions>",
    "<home>",
    "</home>",
    "<attrib nr='7'>",
    "<teamconflict>1</teamconflict>",
    "&amp;",
    "\xC3",
    "\xE2\x82",
    "\xF0\x9F\x98",
    "\xFF",
    "=",
    "venue = ",
    "breakpar = ",
    "teamsize = 9",
};

// Makes the random edits for the tests; it draws every choice from a std::mt19937 seeded in the
// constructor, so one seed always gives the same sequence of inputs.
class Mutator {
  public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    // Takes the seed by value, so the caller's seed text stays intact for later rounds; it applies
    // 1 to 6 edits, each chosen from seven kinds.
    std::string mutate(std::string data) {
        int steps = 1 + below(6);
        for (int i = 0; i < steps; ++i) {
            switch (below(7)) {
            case 0: // flip a bit
                if (!data.empty())
                    data[pos(data)] ^= static_cast<char>(1 << below(8));
                break;
            case 1: // truncate
                // pos returns at most size-1, so a truncation always drops at least one byte: a
                // 10-byte input becomes 0 to 9 bytes long.
                data.resize(data.empty() ? 0 : pos(data));
                break;
            case 2: // delete a run
                if (!data.empty()) {
                    std::size_t at = pos(data);
                    // std::string::erase stops at the end of the string, so a run longer than the
                    // bytes left is fine; a count of 0 leaves the data as it was.
                    data.erase(at, static_cast<std::size_t>(below(64)));
                }
                break;
            case 3: // insert a token
                data.insert(data.empty() ? 0 : pos(data), kInterestingTokens[static_cast<std::size_t>(below(
                                                              static_cast<int>(kInterestingTokens.size())))]);
                break;
            case 4: // duplicate a chunk, which grows record counts past capacities
                if (!data.empty()) {
                    std::size_t at = pos(data);
                    // substr also stops at the end of the string; a full 4096-byte chunk copied 40
                    // times adds 163840 bytes at one place.
                    std::string chunk = data.substr(at, static_cast<std::size_t>(1 + below(4096)));
                    int copies = 1 + below(40);
                    for (int c = 0; c < copies; ++c)
                        data.insert(at, chunk);
                }
                break;
            case 5: // a very long line
                // The insert position comes from pos, so inserted text always lands before an
                // existing byte and never after the last one.
                data.insert(data.empty() ? 0 : pos(data),
                            std::string(static_cast<std::size_t>(500 + below(3000)),
                                        static_cast<char>('A' + below(26))));
                break;
            default: // overwrite a byte with anything
                if (!data.empty())
                    data[pos(data)] = static_cast<char>(below(256));
                break;
            }
        }
        return data;
    }

    // Length is 0 to 2047 bytes, so the empty file is among the inputs.
    std::string randomBytes() {
        std::string data(static_cast<std::size_t>(below(2048)), '\0');
        for (char& c : data)
            c = static_cast<char>(below(256));
        return data;
    }

    // Returns a value from 0 to n-1, so n must be at least 1; this is why every pos call sits
    // behind an emptiness check.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  private:
    // An index of an existing byte; only valid on non-empty data.
    std::size_t pos(const std::string& data) {
        return static_cast<std::size_t>(below(static_cast<int>(data.size())));
    }
    std::mt19937 random_;
};

// Invariants a reader must leave whatever it read.
void expectConsistent(Tournament& t) {
    // The ASSERT macros return only from this function, so a caller must check HasFatalFailure to
    // stop, as fuzz does.
    ASSERT_LE(t.teamCount(), kMaxTeams);
    ASSERT_LE(t.adjudicatorCount(), kMaxAdjudicators);
    ASSERT_GE(t.venueCount, 0);
    ASSERT_LE(t.venueCount, kMaxVenues);
    // Debates are held to the venue limit as well.
    ASSERT_LE(t.debateCount(), kMaxVenues);
    for (auto& team : t.teams) {
        // Every team must have exactly teamSize members whatever the file listed, for example 3 in
        // TeamsFileWithLargerTeams.
        ASSERT_EQ(static_cast<int>(team->members.size()), t.teamSize);
        ASSERT_GE(team->historyHead, 0);
        ASSERT_LT(team->historyHead, kHistorySize);
        ASSERT_LT(team->name.size(), 64u);
    }
    for (auto& debate : t.debates) {
        for (Team* team : debate.teams) {
            if (team) {
                // Any team a debate points to must still be found by its ident in the tournament.
                ASSERT_NE(t.findTeam(team->ident), nullptr);
            }
        }
    }
    for (auto& adjudicator : t.adjudicators) {
        ASSERT_GE(adjudicator->adjudicatorClass, 0);
        ASSERT_LE(adjudicator->adjudicatorClass, 9);
        if (adjudicator->assignedDebate) {
            // An assigned debate must point into the current debates vector, not into storage from
            // an earlier read.
            ASSERT_GE(adjudicator->assignedDebate, t.debates.data());
            ASSERT_LT(adjudicator->assignedDebate, t.debates.data() + t.debates.size());
        }
    }
}

// Each test gets a fresh temporary copy of the three-rounds fixture and a tournament pointed at
// it.
struct FuzzReaders : ::testing::Test {
    test::TempFolder folder;
    test::ScriptedPrompter prompter;
    Tournament t;

    void SetUp() override {
        folder.copyFixture("three-rounds");
        t.folder = folder.path();
        // Tests that need another size set teamSize before calling fuzz.
        t.teamSize = 2;
    }

    std::string fixture(const std::string& relative) { return folder.read(relative); }

    // Runs `read` over mutated copies of the seeds; `read` reports whether the file was accepted.
    // Both outcomes must occur, or the mutations are not reaching the reader's decisions.
    void fuzz(const std::vector<std::string>& seeds, const std::string& target, unsigned seed,
              const std::function<bool()>& read, bool someRejected = true) {
        Mutator mutator(seed);
        int accepted = 0;
        for (int round = 0; round < kRoundsPerReader; ++round) {
            // One input in ten is random bytes; the rest mutate one of the seeds, picked at
            // random.
            std::string data =
                mutator.below(10) == 0
                    ? mutator.randomBytes()
                    : mutator.mutate(
                          seeds[static_cast<std::size_t>(mutator.below(static_cast<int>(seeds.size())))]);
            // The same target file is overwritten each round and t is reused, so the checks also
            // cover state left behind by earlier inputs.
            folder.write(target, data);
            accepted += read() ? 1 : 0;
            expectConsistent(t);
            // Stops at the first broken invariant and reports which input broke it and its size,
            // since the seed makes it reproducible.
            if (HasFatalFailure()) {
                ADD_FAILURE() << "after input #" << round << " of " << data.size() << " bytes";
                return;
            }
            // Cleared each round, so messages from 3000 inputs do not pile up.
            prompter.messages.clear();
        }
        // At least one input must be accepted and, unless someRejected is false, at least one
        // rejected.
        EXPECT_GT(accepted, 0);
        if (someRejected) {
            EXPECT_LT(accepted, kRoundsPerReader);
        }
    }
};

TEST_F(FuzzReaders, TeamsFile) {
    std::vector<std::string> seeds = {fixture("Data/teams1-main.xml"), fixture("Data/teams4-main.xml")};
    fuzz(seeds, "Data/fuzz.xml", 1, [&] { return readTeams(t, "Data/fuzz.xml", prompter); });
}

TEST_F(FuzzReaders, TeamsFileWithLargerTeams) {
    t.teamSize = 3;
    std::vector<std::string> seeds = {fixture("Data/teams4-main.xml")};
    fuzz(seeds, "Data/fuzz.xml", 2, [&] { return readTeams(t, "Data/fuzz.xml", prompter); });
}

TEST_F(FuzzReaders, AdjudicatorsFile) {
    std::vector<std::string> seeds = {fixture("Data/adjudicators4-main.xml")};
    fuzz(seeds, "Data/fuzz.xml", 3, [&] { return readAdjudicators(t, "Data/fuzz.xml", prompter); });
}

TEST_F(FuzzReaders, VenuesFile) {
    std::vector<std::string> seeds = {fixture("Data/venues4-main.dat")};
    // An input counts as accepted only if the read succeeds and gives at least one venue.
    fuzz(seeds, "Data/fuzz.dat", 4, [&] { return readVenues(t, "Data/fuzz.dat") && t.venueCount > 0; });
}

TEST_F(FuzzReaders, DebatesFileAgainstALoadedRound) {
    // The round's teams, adjudicators and venues are loaded first, so debates have something to
    // refer to.
    ASSERT_TRUE(readTeams(t, "Data/teams4-main.xml", prompter));
    ASSERT_TRUE(readAdjudicators(t, "Data/adjudicators4-main.xml", prompter));
    ASSERT_TRUE(readVenues(t, "Data/venues4-main.dat"));
    std::vector<std::string> seeds = {fixture("Data/debates1-main.dat"), fixture("Data/debates3-main.dat"),
                                      fixture("Data/debates4-main.dat")};
    fuzz(seeds, "Data/fuzz.dat", 5, [&] { return readDebates(t, "Data/fuzz.dat") && t.debatesLoaded; });
}

TEST_F(FuzzReaders, SettingsFile) {
    std::vector<std::string> seeds = {fixture("three-rounds.trm")};
    fuzz(seeds, "fuzz.trm", 6, [&] { return readSettings(t, folder.file("fuzz.trm")); });
}

// Damaged files of earlier rounds reach the tab rebuild through an ordinary load of the current round.
TEST_F(FuzzReaders, EarlierRoundsThroughTheTabRebuild) {
    // The settings are read once; the four files of earlier rounds are then fuzzed one after
    // another.
    ASSERT_TRUE(readSettings(t, folder.file("three-rounds.trm")));
    const std::vector<std::string> targets = {"Data/teams2-main.xml", "Data/debates2-main.dat",
                                              "Data/venues1-main.dat", "Data/debates3-main.dat"};
    for (std::size_t i = 0; i < targets.size(); ++i) {
        std::string original = fixture(targets[i]);
        fuzz(
            {original}, targets[i], 10 + static_cast<unsigned>(i),
            [&] {
                // Set again before every load, so each input starts from three finished rounds on
                // branch main, whatever the previous load left.
                t.roundsDone = 3;
                t.branch.assignBytes("main");
                return loadRound(t, true, prompter) && t.debatesLoaded;
            },
            /*someRejected=*/false); // the rebuild passes over damaged venues files
        // Puts the intact file back, so the next target is fuzzed with only its own file damaged.
        folder.write(targets[i], original);
    }
}

// Archives come from other systems: the import takes each one whole or refuses it, whatever it holds.
TEST_F(FuzzReaders, TournamentArchive) {
    // The archive exported from the opened fixture is the only seed.
    ASSERT_TRUE(openTournament(t, folder.file("three-rounds.trm"), prompter, OpenFor::Reading));
    std::string written;
    ASSERT_TRUE(exportArchive(t, folder.file("seed.xml"), prompter, written));
    Tournament registration;
    registration.name = "Fuzz";
    registration.folder = folder.path();
    Tournament imported;
    // The import fills `imported`, so that tournament is checked here; fuzz itself checks t, which
    // this test never reads into.
    fuzz({folder.read("seed.xml")}, "fuzz.xml", 20, [&] {
        const bool read = importArchiveFile(registration, imported, folder.file("fuzz.xml"), prompter);
        expectConsistent(imported);
        return read;
    });
}

} // namespace
} // namespace palavrine
