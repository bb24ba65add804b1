/*
 * Exercises round creation from three sides: the rule check that decides whether a round can be
 * drawn and which report it gives, the form whose prepare, choose and set calls enable, check and
 * clamp its controls while writing preferences into the tournament's draw options, and createDraw
 * with its seed, bubble, adjudicator allocation and special-venue handling. Tests build
 * tournaments with populate or open the three-round fixture, select venues, then draw. The form is
 * prepared on a tournament before any other call on it, and prepare is called again whenever the
 * tournament or its rules change. The last tests cover the clock seed and saving a drawn round,
 * including the retry and cancel path when a file cannot be written.
 */
#include "tabroom/round_creation.h"
#include "tabroom/round_creation_form.h"
#include "tabroom/save_round.h"

#include "fixture_tournament.h"
#include "model/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>

namespace palavrine {
namespace {

using test::OpenFixture;
using test::ScriptedPrompter;

// `teams` active teams of two institutions and `venues` venues, after `roundsDone` rounds.
void populate(Tournament& tournament, int teams, int venues, int roundsDone) {
    // Four teams per debate means each selected venue seats four teams, which is the arithmetic
    // behind every team and venue count in these tests.
    tournament.teamSize = 2;
    tournament.teamsPerDebate = 4;
    // A non-zero count of finished rounds switches the form and the rule check from round-one
    // rules to later-round rules.
    tournament.roundsDone = roundsDone;
    tournament.branch.assignBytes("main");
    for (int index = 0; index < teams; ++index) {
        Team* team = tournament.addTeam("team " + std::to_string(index), "a", "b");
        // Even and odd indices alternate between two home institutions, so local-match avoidance
        // always has teams to keep apart.
        team->home[0].assignUtf8(index % 2 == 0 ? "North" : "South");
        // After a finished round, index % 4 spreads rank points from 0 to 3, so team 3 is among
        // the leaders; in round one every team starts level at 0.
        team->rankPoints = roundsDone > 0 ? index % 4 : 0;
    }
    for (int index = 0; index < venues; ++index)
        tournament.setVenue(index, "Room " + std::to_string(index), index == 1);
    tournament.venueCount = venues;
}

// Marks the first count of total venues as selected; count must not exceed total, since the fill
// does not check the bound. For example, (4, 8) gives four true entries followed by four false
// ones.
std::vector<bool> firstSelected(int count, int total) {
    std::vector<bool> selected(static_cast<std::size_t>(total), false);
    std::fill(selected.begin(), selected.begin() + count, true);
    return selected;
}

TEST(RoundCheck, FirstFailingRuleGivesTheReport) {
    struct Case {
        int active, venues, rounds;
        bool drawable;
        std::string report;
    };
    // With four teams per debate: 22 teams is uneven and reported before any venue check, even
    // with no venues; round one needs every team seated, so 24 teams need exactly 6 venues, 5 are
    // too few and 7 would need 28 teams; in a later round 4 venues seat only the best 16 and are
    // enough; no venues, even with no teams, gives the no-venues report.
    const Case cases[] = {
        {22, 5, 0, false, kUnevenTeamsReport},  {22, 0, 3, false, kUnevenTeamsReport},
        {24, 5, 0, false, kTooFewVenuesReport}, {24, 7, 0, false, kTooFewTeamsReport},
        {24, 6, 0, true, kRoundOneReadyReport}, {24, 4, 3, true, kRoundReadyReport},
        {24, 7, 3, false, kTooFewTeamsReport},  {24, 0, 3, false, kNoVenuesReport},
        {0, 0, 0, false, kNoVenuesReport},
    };
    for (const Case& c : cases) {
        // Rounds is the number already finished, so the trace names the round about to be drawn as
        // rounds + 1.
        SCOPED_TRACE(std::to_string(c.active) + " teams, " + std::to_string(c.venues) + " venues, round " +
                     std::to_string(c.rounds + 1));
        // The second argument is the number of teams per debate.
        const RoundCheck check = checkRound(c.active, 4, c.venues, c.rounds);
        EXPECT_EQ(check.drawable, c.drawable);
        EXPECT_EQ(check.report, c.report);
    }
}

TEST(RoundCreationForm, LaterRoundCountsTheBestTeamsOfTheSelectedVenues) {
    Tournament tournament;
    populate(tournament, 24, 8, 2);
    RoundCreationForm form;
    form.prepare(tournament);
    // Venue 1 is the special one, so its list item carries the "[SN]" prefix.
    EXPECT_EQ(form.venueItems[1], "[SN] Room 1");
    // With no venue selected, no team is debating yet, so OK stays disabled and the no-venues
    // report shows.
    EXPECT_EQ(form.debatingTeams, "0 of 24");
    EXPECT_FALSE(form.okEnabled);
    EXPECT_STREQ(form.statusReport, kNoVenuesReport);
    // Four venues times four teams gives 16 of the 24 teams; a later round accepts this shortfall.
    form.setVenuesSelected(tournament, firstSelected(4, 8));
    EXPECT_EQ(form.debatingTeams, "16 of 24");
    EXPECT_TRUE(form.okEnabled);
    EXPECT_STREQ(form.statusReport, kRoundReadyReport);
}

TEST(RoundCreationForm, WudcRulesForceBracketsAndForbidPowerPairingInside) {
    Tournament tournament;
    populate(tournament, 8, 2, 2);
    tournament.wudcRules = false;
    RoundCreationForm form;
    form.prepare(tournament);
    // This choice is made under other rules; the prepare below must not carry it over.
    form.choose(tournament, PairingChoice::Positioned);
    // A tournament under WUDC rules opened later in the same run.
    tournament.wudcRules = true;
    form.prepare(tournament);
    // Under WUDC rules prepare forces bracket preservation, disables the other modes and clears
    // power pairing inside brackets, while the pull-up box stays available.
    EXPECT_EQ(form.choice, PairingChoice::PreserveBrackets);
    EXPECT_FALSE(form.toleranceEnabled);
    EXPECT_FALSE(form.positionedEnabled);
    EXPECT_FALSE(form.powerInBrackets.enabled);
    EXPECT_FALSE(form.powerInBrackets.checked);
    EXPECT_TRUE(form.optimizePullups.enabled);
    // Choosing a disabled mode is ignored and leaves the forced choice in place.
    form.choose(tournament, PairingChoice::Tolerance);
    EXPECT_EQ(form.choice, PairingChoice::PreserveBrackets);

    Tournament roundOne;
    populate(roundOne, 8, 2, 0);
    // The box is checked beforehand to show that prepare clears it, not just disables it.
    form.avoidLocalMatches.checked = true;
    form.prepare(roundOne);
    // In round one under WUDC rules, local-match avoidance, bracket preservation, bubble and
    // knockout are all unavailable.
    EXPECT_FALSE(form.avoidLocalMatches.enabled);
    EXPECT_FALSE(form.avoidLocalMatches.checked);
    EXPECT_FALSE(form.preserveBracketsEnabled);
    EXPECT_FALSE(form.bubble.enabled);
    EXPECT_FALSE(form.knockout.enabled);
    // With WUDC rules off, the next prepare re-enables local-match avoidance.
    roundOne.wudcRules = false;
    form.prepare(roundOne);
    EXPECT_TRUE(form.avoidLocalMatches.enabled);
}

TEST(RoundCreationForm, OtherModesSuspendThePullUpPreferenceWithoutChangingIt) {
    Tournament tournament;
    populate(tournament, 8, 2, 2);
    tournament.wudcRules = false;
    tournament.drawOptions.optimizePullups = true;
    RoundCreationForm form;
    form.prepare(tournament);
    // The box writes straight through to the draw options: power pairing on means pairing within
    // brackets is no longer random.
    form.setPowerInBrackets(tournament, true);
    EXPECT_FALSE(tournament.drawOptions.randomWithinBrackets());

    form.choose(tournament, PairingChoice::Tolerance);
    EXPECT_TRUE(form.rankToleranceEnabled);
    EXPECT_FALSE(form.powerInBrackets.enabled);
    EXPECT_FALSE(form.powerInBrackets.checked);
    EXPECT_FALSE(form.optimizePullups.enabled);
    EXPECT_FALSE(form.optimizePullups.checked);
    EXPECT_TRUE(tournament.drawOptions.optimizePullups);

    // Back in bracket mode, the pull-up box shows the stored preference again.
    form.choose(tournament, PairingChoice::PreserveBrackets);
    EXPECT_FALSE(form.rankToleranceEnabled);
    EXPECT_TRUE(form.powerInBrackets.enabled);
    EXPECT_FALSE(form.powerInBrackets.checked);
    EXPECT_TRUE(form.optimizePullups.enabled);
    EXPECT_TRUE(form.optimizePullups.checked);

    form.setOptimizePullups(tournament, false);
    EXPECT_FALSE(tournament.drawOptions.optimizePullups);
    // Any venue change refreshes the form from the tournament, so the box now shows the cleared
    // preference.
    form.setVenueSelected(tournament, 0, true);
    EXPECT_FALSE(form.optimizePullups.checked);
}

TEST(RoundCreationForm, ControlsKeepTheirNumbersInRange) {
    RoundCreationForm form;
    // A default-constructed form shows a bubble count of 16 before any position is set.
    EXPECT_EQ(form.bubbleCountText(), "16");
    Tournament tournament;
    std::vector<std::string> shown;
    // Positions outside 0 to 4 are clamped, and each step doubles from 4: -1 and 0 give 4, 1 gives
    // 8, 2 gives 16, 3 gives 32, 4 and 5 give 64.
    for (int position = -1; position <= 5; ++position) {
        form.setBubblePosition(tournament, position);
        shown.push_back(form.bubbleCountText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "4", "8", "16", "32", "64", "64"}));
    // Rank tolerance is clamped to the range 1 to 20.
    form.setRankTolerance(tournament, 0);
    EXPECT_EQ(form.rankTolerance, 1);
    form.setRankTolerance(tournament, 21);
    EXPECT_EQ(form.rankTolerance, 20);
    form.setBubble(tournament, false);
    EXPECT_FALSE(form.bubbleCountEnabled);
}

TEST(RoundCreationForm, OkStoresTheChosenOptions) {
    Tournament tournament;
    populate(tournament, 16, 4, 2);
    tournament.wudcRules = false;
    RandomSource random;
    ScriptedPrompter prompter;
    RoundCreationForm form;
    form.prepare(tournament);
    form.setVenuesSelected(tournament, firstSelected(3, 4));
    // Tolerance mode with a tolerance of 5 stores brackets mode and that tolerance; three selected
    // venues give three debates.
    form.choose(tournament, PairingChoice::Tolerance);
    form.setRankTolerance(tournament, 5);
    ASSERT_TRUE(form.createDraw(tournament, random, prompter));
    EXPECT_TRUE(tournament.drawOptions.bracketsMode());
    EXPECT_EQ(tournament.drawOptions.rankTolerance(), 5);
    EXPECT_EQ(tournament.drawOptions.debateCount, 3);
    EXPECT_EQ(tournament.debateCount(), 3);
    // The disabled box says nothing about the preference for bracket-preserving draws.
    EXPECT_TRUE(tournament.drawOptions.optimizePullups);

    // Positioned mode leaves brackets mode off but keeps the stored tolerance of 5.
    form.choose(tournament, PairingChoice::Positioned);
    ASSERT_TRUE(form.createDraw(tournament, random, prompter));
    EXPECT_FALSE(tournament.drawOptions.bracketsMode());
    EXPECT_EQ(tournament.drawOptions.rankTolerance(), 5);

    // Bracket preservation stores a tolerance of 0 and the cleared pull-up preference. The
    // unselected fourth venue stays unselected, and no message is shown.
    form.choose(tournament, PairingChoice::PreserveBrackets);
    form.setOptimizePullups(tournament, false);
    ASSERT_TRUE(form.createDraw(tournament, random, prompter));
    EXPECT_EQ(tournament.drawOptions.rankTolerance(), 0);
    EXPECT_FALSE(tournament.drawOptions.optimizePullups);
    EXPECT_FALSE(tournament.venues[3].selected);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(CreateDraw, RefusesWhatTheDialogWouldNotAllow) {
    Tournament tournament;
    // Round one with 3 venues needs 12 teams but only 8 exist, so createDraw refuses with the
    // too-few-teams alert and leaves nothing drawn.
    populate(tournament, 8, 3, 0);
    ScriptedPrompter prompter;
    RandomSource random;
    selectVenues(tournament, firstSelected(3, 3));
    EXPECT_FALSE(createDraw(tournament, {}, random, prompter));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{kTooFewTeamsReport});
    EXPECT_EQ(prompter.messages[0].title, kAlertTitle);
    EXPECT_FALSE(tournament.isDrawn());
}

TEST(CreateDraw, SameSeedSameRoundOneDraw) {
    // Each call rebuilds the same round-one tournament, so only the seed differs. It records the
    // venue and each team name per debate, and checks that all 16 teams are seated and that no
    // seat is empty.
    auto draw = [](uint32_t seed) {
        Tournament tournament;
        populate(tournament, 16, 4, 0);
        selectVenues(tournament, firstSelected(4, 4));
        RandomSource random;
        random.Seed(seed);
        ScriptedPrompter prompter;
        tournament.drawOptions.avoidLocalMatches = true;
        EXPECT_TRUE(createDraw(tournament, {}, random, prompter));
        std::vector<std::string> seats;
        std::set<const Team*> seated;
        for (const Debate& debate : tournament.debates) {
            seats.push_back(debate.venue ? debate.venue->name.str() : "-");
            for (const Team* team : debate.teams) {
                seats.push_back(team ? team->name.str() : "-");
                seated.insert(team);
            }
        }
        EXPECT_EQ(seated.size(), 16u);
        EXPECT_EQ(seated.count(nullptr), 0u);
        return seats;
    };
    EXPECT_EQ(draw(7), draw(7));
    // Seeds 7 and 8 happen to give different draws; this checks that the seed is actually used.
    EXPECT_NE(draw(7), draw(8));
}

TEST(CreateDraw, BubblePairingSetsTheEstimateOfTheRound) {
    Tournament tournament;
    populate(tournament, 16, 4, 2);
    // With no bubble pairing and no break size of its own, the first draw leaves the estimate at
    // -1.
    tournament.breakSize = 0; // no break estimate of its own
    selectVenues(tournament, firstSelected(4, 4));
    ScriptedPrompter prompter;
    RandomSource random;
    DrawRequest request;
    ASSERT_TRUE(createDraw(tournament, request, random, prompter));
    EXPECT_EQ(tournament.breakpointEstimate, -1);
    tournament.drawOptions.bubble = true;
    // Bubble pairing computes an estimate and marks at least one debate as relevant to the break.
    tournament.drawOptions.bubblePosition = 1; // a break of 8
    ASSERT_TRUE(createDraw(tournament, request, random, prompter));
    EXPECT_GE(tournament.breakpointEstimate, 0);
    EXPECT_GT(tournament.relevantDebates, 0);
}

TEST(CreateDraw, HandsTheAllocationItsChoice) {
    Tournament tournament;
    populate(tournament, 8, 2, 1);
    selectVenues(tournament, firstSelected(2, 2));
    ScriptedPrompter prompter;
    RandomSource random;
    DrawRequest request;
    // The allocator callback runs exactly once, after the teams are drawn, and its allowLocal flag
    // is the inverse of avoidLocalAdjudication.
    tournament.drawOptions.avoidLocalAdjudication = false;
    int allocations = 0;
    request.allocateAdjudicators = [&](Tournament& drawn, bool allowLocal) {
        EXPECT_TRUE(drawn.isDrawn());
        EXPECT_TRUE(allowLocal);
        ++allocations;
    };
    ASSERT_TRUE(createDraw(tournament, request, random, prompter));
    EXPECT_EQ(allocations, 1);
}

TEST(CreateDraw, SeatsASpecialNeedsTeamInTheSpecialVenueUnlessAskedNotTo) {
    for (bool seat : {true, false}) {
        SCOPED_TRACE(seat);
        Tournament tournament;
        // With one finished round, team 3 has 3 rank points, the most any team has.
        populate(tournament, 8, 2, 1); // venue 1 is the special one
        // A leading team: its debate comes first and so takes the first venue unless moved.
        Team& leader = tournament.team(3);
        leader.special = true;
        selectVenues(tournament, firstSelected(2, 2));
        ScriptedPrompter prompter;
        RandomSource random;
        DrawRequest request;
        tournament.drawOptions.seatSpecialNeeds = seat;
        ASSERT_TRUE(createDraw(tournament, request, random, prompter));
        const auto holds = [&](const Debate& debate) {
            return std::find(debate.teams.begin(), debate.teams.end(), &leader) != debate.teams.end();
        };
        const auto debate = std::find_if(tournament.debates.begin(), tournament.debates.end(), holds);
        ASSERT_NE(debate, tournament.debates.end());
        ASSERT_NE(debate->venue, nullptr);
        // With seating on, the leader's debate is moved to the special venue 1; with seating off,
        // it keeps venue 0, which is not special.
        EXPECT_EQ(debate->venue->specialNeeds, seat);
    }
}

// In POSIX TZ syntax, "UTC-2" puts local time two hours ahead of UTC. The seed is the local time
// read as if it were UTC, so it should be now + 7200 truncated to 32 bits. The 2-second margin
// covers a clock tick between the two reads.
TEST(ClockSeed, IsTheLocalTimeCountedAsIfItWereUniversal) {
    const char* zone = std::getenv("TZ");
    const std::string saved = zone ? zone : "";
    setenv("TZ", "UTC-2", 1); // two hours east of Greenwich
    tzset();
    const auto now = static_cast<int64_t>(std::time(nullptr));
    const auto seed = static_cast<int64_t>(clockSeed());
    EXPECT_NEAR(static_cast<double>(seed), static_cast<double>(static_cast<uint32_t>(now + 7200)), 2.0);
    // The original zone is restored, or removed if none was set, so later tests keep their time
    // zone; tzset after each change makes it take effect.
    if (zone)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(SaveDrawnRound, WritesTheSettingsAndTheRoundsFiveFiles) {
    OpenFixture open;
    Tournament& tournament = open.tournament;
    // Three finished rounds make the next round number 4. Its files are removed so that the exists
    // checks below prove the save wrote them.
    ASSERT_EQ(tournament.roundsDone, 3);
    for (const char* file : {"Data/teams4-main.xml", "Data/adjudicators4-main.xml", "Data/venues4-main.dat",
                             "Data/debates4-main.dat"})
        std::filesystem::remove(open.folder.file(file));
    selectVenues(tournament, {true, true});
    RandomSource random;
    random.Seed(42);
    ASSERT_TRUE(createDraw(tournament, {}, random, open.prompter));

    // A motion of only whitespace and line breaks is refused with one alert, and nothing is
    // written.
    EXPECT_FALSE(saveDrawnRound(tournament, "  \r\n", open.prompter));
    EXPECT_EQ(open.prompter.texts(), std::vector<std::string>{kMotionMissing});
    EXPECT_FALSE(open.folder.exists("Data/teams4-main.xml"));

    ASSERT_TRUE(saveDrawnRound(tournament, "This House would\r\nban cars", open.prompter));
    // Each of the two line-break characters becomes a space, which is why "would" and "ban" end up
    // two spaces apart.
    EXPECT_EQ(tournament.motion, "This House would  ban cars");
    for (const char* file : {"Data/teams4-main.xml", "Data/adjudicators4-main.xml", "Data/venues4-main.dat",
                             "Data/debates4-main.dat", "Data/debates4-main.xml"})
        EXPECT_TRUE(open.folder.exists(file)) << file;
    EXPECT_EQ(open.folder.read("Data/debates4-main.dat").substr(0, 32), "2 0 This House would  ban cars\r\n");
    // The settings file is rewritten but still records three finished rounds.
    EXPECT_NE(open.folder.read("three-rounds.trm").find("roundsdone = 3\r\n"), std::string::npos);
    // The only message is the earlier missing-motion alert; the successful save adds none.
    EXPECT_EQ(open.prompter.messages.size(), 1u);
}

TEST(SaveDrawnRound, AFailedWriteAsksAndCancelStops) {
    OpenFixture open;
    Tournament& tournament = open.tournament;
    const std::string venuesBefore = open.folder.read("Data/venues4-main.dat");
    open.folder.write("Data/adjudicators4-main.xml", "untouched");
    // A folder in the file's place cannot be replaced by a file.
    std::filesystem::remove(open.folder.file("Data/teams4-main.xml"));
    std::filesystem::create_directory(open.folder.file("Data/teams4-main.xml"));
    // The directory makes the write fail with the system's "Is a directory" text. The two answers
    // give one retry and then a cancel, so the same question is asked twice.
    open.prompter.answers = {true, false}; // Retry once, then Cancel

    EXPECT_FALSE(saveDrawnRound(tournament, "This House would ban zoos", open.prompter));
    const std::string question =
        "Could not write 'Data/teams4-main.xml' - maybe it is opened in another application?\nIs a directory";
    ASSERT_EQ(open.prompter.messages.size(), 2u);
    EXPECT_EQ(open.prompter.messages[0].kind, ScriptedPrompter::Message::RetryCancel);
    EXPECT_EQ(open.prompter.messages[0].title, kAlertTitle);
    EXPECT_EQ(open.prompter.texts(), (std::vector<std::string>{question, question}));
    // After the cancel, the other round files keep their earlier contents.
    EXPECT_EQ(open.folder.read("Data/adjudicators4-main.xml"), "untouched");
    EXPECT_EQ(open.folder.read("Data/venues4-main.dat"), venuesBefore);
}

} // namespace
} // namespace palavrine
