/*
 * Checks SortTeams, which orders teams by rank points and then speaker points, treating rank
 * points as level within a small tolerance. It also checks that teams fully level keep their
 * relative order across repeated sorts. With its flag true, active teams go first; with it false,
 * points alone decide. sameBracket groups teams under a wider tolerance than the sort uses.
 */
#include "draw/standings.h"

#include "model/tournament.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace palavrine {
namespace {

// One row of standings; a team is active unless the row says otherwise.
struct Standing {
    std::string name;
    double rankPoints;
    int32_t speakerPoints;
    bool active = true;
};

// Team size is set to 2 before adding teams, and each team is added with empty second and third
// strings, then given its points and active flag.
void fill(Tournament& tournament, const std::vector<Standing>& standings) {
    tournament.teamSize = 2;
    for (const Standing& standing : standings) {
        Team* team = tournament.addTeam(standing.name, "", "");
        team->rankPoints = standing.rankPoints;
        team->speakerPoints = standing.speakerPoints;
        team->active = standing.active;
    }
}

std::vector<std::string> names(const Tournament& tournament) {
    std::vector<std::string> result;
    for (const auto& team : tournament.teams)
        result.push_back(team->name.str());
    return result;
}

TEST(SortTeams, OrdersByRankPointsThenSpeakerPoints) {
    Tournament tournament;
    fill(tournament, {{"low", 1, 300}, {"top", 6, 150}, {"second", 3, 160}, {"third", 3, 155}});
    SortTeams(tournament, true);
    EXPECT_EQ(names(tournament), (std::vector<std::string>{"top", "second", "third", "low"}));
}

TEST(SortTeams, RankPointsWithinTheToleranceAreLevel) {
    Tournament tournament;
    fill(tournament, {{"nearly six", 6.00005, 140}, {"six", 6.0, 150}, {"clearly more", 6.0002, 100}});
    SortTeams(tournament, true);
    // 6.00005 and 6.0 are level, so speaker points decide; 6.0002 is ahead of both.
    EXPECT_EQ(names(tournament), (std::vector<std::string>{"clearly more", "six", "nearly six"}));
}

TEST(SortTeams, EqualTeamsKeepTheirOrderOverRepeatedSorts) {
    Tournament tournament;
    // Four teams level on 3 and 200 must stay in the order d, a, c, b through five sorts that
    // alternate the active-first flag.
    fill(tournament, {{"d", 3, 200}, {"a", 3, 200}, {"top", 9, 0}, {"c", 3, 200}, {"b", 3, 200}});
    for (int i = 0; i < 5; ++i) {
        SortTeams(tournament, i % 2 == 0);
        EXPECT_EQ(names(tournament), (std::vector<std::string>{"top", "d", "a", "c", "b"}));
    }
}

TEST(SortTeams, CompetitorsFirstPutsInactiveTeamsLast) {
    Tournament tournament;
    // With the flag true, the one active team leads despite having no points. With it false, the
    // teams are ordered by points alone: 9, 1, then 0.
    fill(tournament, {{"resting", 9, 300, false}, {"playing", 0, 0}, {"resting too", 1, 10, false}});
    SortTeams(tournament, true);
    EXPECT_EQ(names(tournament), (std::vector<std::string>{"playing", "resting", "resting too"}));

    SortTeams(tournament, false);
    EXPECT_EQ(names(tournament), (std::vector<std::string>{"resting", "resting too", "playing"}));
}

// The tolerance makes "ahead of" cyclic here: x beats y and y beats z on speaker points, but z is
// clearly ahead of x on rank points. The neighbour passes still settle on one order.
TEST(SortTeams, SettlesOnCyclicTolerances) {
    Tournament tournament;
    // x and y differ by 0.00008, which is level, so x is ahead on 100 to 90 speaker points. y and
    // z are also level, so y is ahead on 90 to 80. z is 0.00016 above x, clearly ahead, which
    // gives the order z, x, y.
    fill(tournament, {{"x", 6.0, 100}, {"z", 6.00016, 80}, {"y", 6.00008, 90}});
    SortTeams(tournament, true);
    EXPECT_EQ(names(tournament), (std::vector<std::string>{"z", "x", "y"}));
}

TEST(SameBracket, UsesAWiderToleranceThanTheOrder) {
    Tournament tournament;
    fill(tournament, {{"lower", 4.0, 200}, {"higher", 4.0005, 100}, {"next bracket", 3.0, 300}});
    SortTeams(tournament, true);
    // 0.0005 apart: ordered by rank points, yet in one bracket.
    EXPECT_EQ(names(tournament), (std::vector<std::string>{"higher", "lower", "next bracket"}));
    EXPECT_TRUE(sameBracket(tournament.team(0), tournament.team(1)));
    EXPECT_FALSE(sameBracket(tournament.team(1), tournament.team(2)));

    // After sorting, team 0 is "higher". Raising it to 4.0011 puts it 0.0011 above "lower" on 4.0,
    // too far apart for one bracket, while 0.0005 was close enough.
    tournament.team(0).rankPoints = 4.0011;
    EXPECT_FALSE(sameBracket(tournament.team(0), tournament.team(1)));
}

} // namespace
} // namespace palavrine
