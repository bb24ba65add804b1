/*
 * Checks drawRoundOne, whose last argument turns on keeping teams of one institution apart. Teams
 * are built with addDrawTeam from an institution name and speaker points, and the tests read back
 * each debate's institutions through home[0]. They cover a fixed-seed result seat by seat, the
 * team list being rewritten into debate order, institutions spread across debates whatever their
 * letter case, a second institution group filling a level before doubling up, and a single
 * institution or hundreds of them. They also check that a seed repeats its draw, that venues are
 * used in table order, and that a refused draw spends no randomness and changes nothing.
 */
#include "draw/round_one_draw.h"

#include "draw_builders.h"
#include "model/random_source.h"
#include "model/tournament.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace palavrine {
namespace {

using test::addDrawTeam;
using test::addSelectedVenues;
using test::drawnIdents;
using test::expectCompleteDraw;

// For each debate, the institutions of its four teams.
std::vector<std::multiset<std::string>> institutionsByDebate(const Tournament& tournament) {
    // A multiset keeps repeats, so a debate holding two teams of one institution shows that name
    // twice.
    std::vector<std::multiset<std::string>> result;
    for (const Debate& debate : tournament.debates) {
        std::multiset<std::string> institutions;
        for (const Team* team : debate.teams)
            institutions.insert(team->home[0].str());
        result.push_back(institutions);
    }
    return result;
}

// Same search as in the power-pairing tests but taking a reference; -1 means the team sits in no
// debate.
int debateOf(const Tournament& tournament, const Team& team) {
    for (int d = 0; d < tournament.debateCount(); ++d)
        for (const Team* seated : tournament.debates[static_cast<std::size_t>(d)].teams)
            if (seated == &team)
                return d;
    return -1;
}

TEST(RoundOneDraw, KnownSeedDealsAndSeatsInTheFixedOrder) {
    // One group, one debate, seed 12345: the sweeps draw Below(4), Below(3), Below(2) and the last team
    // still costs a Below(1); positions are drawn until a free one comes up.
    Tournament tournament;
    std::vector<Team*> teams;
    for (int i = 0; i < 4; ++i)
        teams.push_back(&addDrawTeam(tournament, 0, 0, "Same"));
    addSelectedVenues(tournament, 1);
    RandomSource random;
    random.Seed(12345);
    ASSERT_TRUE(drawRoundOne(tournament, random, 1, false));
    const Debate& debate = tournament.debates[0];
    // Seats are in position order, so with seed 12345 the positions come out as teams 0, 3, 2 and
    // 1.
    EXPECT_EQ(debate.teams, (std::array<Team*, 4>{teams[0], teams[3], teams[2], teams[1]}));
    // The list holds the teams in the order dealt: C, D, A, B.
    EXPECT_EQ(&tournament.team(0), teams[2]);
    EXPECT_EQ(&tournament.team(3), teams[1]);
}

// With avoidance off, 20 teams fill 5 debates, and the team at list place p must sit in debate p /
// 4 for every seed.
TEST(RoundOneDraw, WithoutAvoidanceEveryTeamIsDealtAndTheListFollowsTheDebates) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Tournament tournament;
        for (int i = 0; i < 20; ++i)
            addDrawTeam(tournament, 0, 0, i < 10 ? "Same" : "Other");
        addSelectedVenues(tournament, 5);
        RandomSource random;
        random.Seed(seed);
        ASSERT_TRUE(drawRoundOne(tournament, random, 5, false));
        expectCompleteDraw(tournament, 5);
        for (int place = 0; place < 20; ++place)
            EXPECT_EQ(debateOf(tournament, tournament.team(place)), place / 4);
    }
}

// The three spellings of Oxford are one institution, so across 3 debates each debate holds exactly
// one of them. The two Ümlaut teams never share a debate.
TEST(RoundOneDraw, InstitutionsAreSpreadAndCaseDoesNotSplitThem) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Tournament tournament;
        addDrawTeam(tournament, 0, 0, "Oxford");
        addDrawTeam(tournament, 0, 0, "OXFORD");
        addDrawTeam(tournament, 0, 0, "oxford");
        for (int i = 0; i < 7; ++i)
            addDrawTeam(tournament, 0, 0, "Elsewhere " + std::to_string(i));
        for (int i = 0; i < 2; ++i)
            addDrawTeam(tournament, 0, 0, "Ümlaut");
        addSelectedVenues(tournament, 3);
        RandomSource random;
        random.Seed(seed);
        ASSERT_TRUE(drawRoundOne(tournament, random, 3, true));
        expectCompleteDraw(tournament, 3);
        for (const auto& debate : tournament.debates) {
            int oxford = 0;
            int umlaut = 0;
            for (const Team* team : debate.teams) {
                oxford += team->home[0].str() == "Oxford" || team->home[0].str() == "OXFORD" ||
                          team->home[0].str() == "oxford";
                umlaut += team->home[0].str() == "Ümlaut";
            }
            EXPECT_EQ(oxford, 1);
            EXPECT_LE(umlaut, 1);
        }
    }
}

TEST(RoundOneDraw, ASecondGroupFillsTheLevelBeforeDoublingUp) {
    // Groups of 4 and 3 over six debates: the first four debates of the larger group, the next two
    // teams into the two debates left on level 0, the third anywhere.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Tournament tournament;
        std::vector<Team*> second;
        // The groups have falling speaker points: Big on 100 to 97, Middle on 90 to 88 and the 17
        // single teams below, 24 teams for 6 debates.
        for (int i = 0; i < 4; ++i)
            addDrawTeam(tournament, 0, 100 - i, "Big");
        for (int i = 0; i < 3; ++i)
            second.push_back(&addDrawTeam(tournament, 0, 90 - i, "Middle"));
        for (int i = 0; i < 17; ++i)
            addDrawTeam(tournament, 0, 50 - i, "Own " + std::to_string(i));
        addSelectedVenues(tournament, 6);
        RandomSource random;
        random.Seed(seed);
        ASSERT_TRUE(drawRoundOne(tournament, random, 6, true));
        expectCompleteDraw(tournament, 6);
        std::set<int> bigDebates;
        for (int d = 0; d < 6; ++d)
            if (institutionsByDebate(tournament)[static_cast<std::size_t>(d)].count("Big"))
                bigDebates.insert(d);
        ASSERT_EQ(bigDebates.size(), 4u);
        // The group is dealt from its lowest team up: the last two dealt are its two best.
        const int first = debateOf(tournament, *second[2]);
        const int secondDebate = debateOf(tournament, *second[1]);
        EXPECT_FALSE(bigDebates.count(first));
        EXPECT_FALSE(bigDebates.count(secondDebate));
        EXPECT_NE(first, secondDebate);
    }
}

// With avoidance on and all eight teams from one institution, avoidance cannot be met, yet both
// debates must still be filled.
TEST(RoundOneDraw, OneInstitutionFillsEveryDebate) {
    Tournament tournament;
    for (int i = 0; i < 8; ++i)
        addDrawTeam(tournament, 0, 0, "Only");
    addSelectedVenues(tournament, 2);
    RandomSource random;
    random.Seed(7);
    ASSERT_TRUE(drawRoundOne(tournament, random, 2, true));
    expectCompleteDraw(tournament, 2);
}

// Four hundred teams from 200 institutions, two teams each, over 100 debates. No debate may hold
// two teams of one institution.
TEST(RoundOneDraw, MoreInstitutionsThanTheOldGroupLimit) {
    Tournament tournament;
    for (int i = 0; i < 400; ++i)
        addDrawTeam(tournament, 0, 0, "Institution " + std::to_string(i % 200));
    addSelectedVenues(tournament, 100);
    RandomSource random;
    random.Seed(3);
    ASSERT_TRUE(drawRoundOne(tournament, random, 100, true));
    expectCompleteDraw(tournament, 100);
    for (const auto& institutions : institutionsByDebate(tournament))
        for (const std::string& institution : institutions)
            EXPECT_EQ(institutions.count(institution), 1u) << institution;
}

// Venues 1 and 3 are deselected, so the six debates must take the remaining venues in table order,
// ids 0, 2, 4, 5, 6 and 7, for whatever seed.
TEST(RoundOneDraw, SameSeedSameDrawAndVenuesInTableOrder) {
    auto draw = [](uint32_t seed) {
        Tournament tournament;
        for (int i = 0; i < 24; ++i)
            addDrawTeam(tournament, 0, i, "Institution " + std::to_string(i % 5));
        addSelectedVenues(tournament, 8);
        tournament.venues[1].selected = false;
        tournament.venues[3].selected = false;
        RandomSource random;
        random.Seed(seed);
        EXPECT_TRUE(drawRoundOne(tournament, random, 6, true));
        std::vector<int> venues;
        for (const Debate& debate : tournament.debates)
            venues.push_back(debate.venue->id);
        EXPECT_EQ(venues, (std::vector<int>{0, 2, 4, 5, 6, 7}));
        return drawnIdents(tournament);
    };
    // Each call builds a fresh tournament, so equal seeds must give equal seatings and seeds 99
    // and 100 different ones.
    EXPECT_EQ(draw(99), draw(99));
    EXPECT_NE(draw(99), draw(100));
}

TEST(RoundOneDraw, RefusesCountsThatDoNotFitAndChangesNothing) {
    Tournament tournament;
    for (int i = 0; i < 9; ++i)
        addDrawTeam(tournament, 0, i);
    addSelectedVenues(tournament, 2);
    tournament.motion = "kept";
    RandomSource random;
    random.Seed(1);
    // Nine active teams cannot fill two debates of four, so this is refused.
    EXPECT_FALSE(drawRoundOne(tournament, random, 2, false)); // 9 active teams
    tournament.team(8).active = false;
    EXPECT_FALSE(drawRoundOne(tournament, random, 3, false)); // 8 teams for 3 debates
    tournament.venues[1].selected = false;
    EXPECT_FALSE(drawRoundOne(tournament, random, 2, false)); // one venue for 2 debates
    // The motion is untouched and the random state is still 1 after three refusals, so no refused
    // call changed the tournament or drew a number.
    EXPECT_EQ(tournament.motion, "kept");
    EXPECT_EQ(random.state(), 1u);
    tournament.venues[1].selected = true;
    EXPECT_TRUE(drawRoundOne(tournament, random, 2, false));
    expectCompleteDraw(tournament, 2);
    // Team 8 is inactive, so the accepted draw seats the other eight and leaves it with no
    // position.
    EXPECT_EQ(tournament.team(8).currentPosition, -1);
}

} // namespace
} // namespace palavrine
