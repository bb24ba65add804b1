/*
 * Table-driven test of seatSpecialNeedsInVenues. Each row builds a drawn round, marks venues
 * special, gives debate position 3 a special-needs team and seats adjudicators at a debate and
 * panel position. It then runs the function and checks which venue each debate holds and where
 * each adjudicator sits. For "special teams in round order" ("--S", "TT-"), debate 0 takes special
 * venue 2, debate 2 gets venue 0 and debate 1 keeps venue 1.
 */
#include "adjudication/accessible_seating.h"

#include "drawn_round.h"
#include "model/tournament.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace palavrine {
namespace {

struct Seat {
    int debate, position, adjudicatorClass;
    bool special = false;
    // Gives the adjudicator the home "Home", which is the institution of debate 0's first team.
    bool conflictsInDebate0 = false;
};

struct Row {
    const char* what;
    std::string venues; // per debate at first, venue d: 'S' special-needs
    std::string teams;  // per debate: 'T' holds a special-needs team
    std::vector<Seat> seats;
    // Per debate, the index in tournament.venues it holds afterwards.
    std::vector<int> venuesAfter;
    // In the order of seats. For "a special adjudicator changes places with one of its class", the
    // special class-5 judge moves to (1, 1), the class-5 judge there moves to (0, 1), and the
    // class-6 judge stays.
    std::vector<std::pair<int, int>> seatsAfter; // (debate, position) per adjudicator
};

TEST(SeatSpecialNeedsInVenues, BringsTeamsThenAdjudicatorsIntoSpecialVenues) {
    const std::vector<Row> rows = {
        {"no special venue: nothing moves",
         "--",
         "T-",
         {{1, 0, 5, true}, {0, 0, 5}},
         {0, 1},
         {{1, 0}, {0, 0}}},
        {"a special team takes the special venue", "-S", "T-", {}, {1, 0}, {}},
        {"a seated team keeps its venue, the next takes a free one", "S-S", "TT-", {}, {0, 2, 1}, {}},
        {"special venues all taken by special teams", "--S", "TTT", {}, {0, 1, 2}, {}},
        {"special teams in round order", "--S", "TT-", {}, {2, 1, 0}, {}},
        {"a venue without special adjudicators goes first",
         "-SS",
         "T--",
         {{1, 0, 5, true}},
         {2, 1, 0},
         {{1, 0}}},
        {"a special adjudicator changes places with one of its class",
         "-S",
         "--",
         {{0, 1, 5, true}, {1, 0, 6}, {1, 1, 5}},
         {0, 1},
         {{1, 1}, {1, 0}, {0, 1}}},
        {"the same panel position first",
         "-S",
         "--",
         {{0, 2, 5, true}, {1, 1, 5}, {1, 2, 5}},
         {0, 1},
         {{1, 2}, {1, 1}, {0, 2}}},
        {"neither another class nor another special adjudicator changes places",
         "-S",
         "--",
         {{0, 0, 5, true}, {1, 0, 6}, {1, 1, 5, true}},
         {0, 1},
         {{0, 0}, {1, 0}, {1, 1}}},
        {"no exchange into a conflict",
         "-S",
         "--",
         {{0, 0, 5, true}, {1, 0, 5, false, true}},
         {0, 1},
         {{0, 0}, {1, 0}}},
        {"the venue moves, then the adjudicator follows",
         "-S-",
         "T--",
         {{1, 0, 5, true}, {0, 0, 5}},
         {1, 0, 2},
         {{0, 0}, {1, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Tournament tournament;
        const int debates = static_cast<int>(row.venues.size());
        drawRound(tournament, debates, 0);
        // The institution the conflicting judges share.
        tournament.debates[0].teams[0]->home[0].assignUtf8("Home");
        for (int d = 0; d < debates; ++d) {
            const auto at = static_cast<std::size_t>(d);
            tournament.setVenue(d, "Room " + std::to_string(d), row.venues[at] == 'S');
            Debate& debate = tournament.debates[at];
            // Linked both ways, as the check below expects the link to stay two-way after venues
            // move.
            debate.venue = &tournament.venues[at];
            debate.venue->debate = &debate;
            debate.teams[3]->special = row.teams[at] == 'T';
        }
        for (const Seat& seat : row.seats) {
            Adjudicator& judge =
                addJudge(tournament, seat.adjudicatorClass, seat.conflictsInDebate0 ? "Home" : "");
            judge.special = seat.special;
            judge.assignedDebate = &tournament.debates[static_cast<std::size_t>(seat.debate)];
            judge.panelPosition = seat.position;
        }

        seatSpecialNeedsInVenues(tournament);

        for (int d = 0; d < debates; ++d) {
            const Debate& debate = tournament.debates[static_cast<std::size_t>(d)];
            // The pointer difference is the venue's index in tournament.venues.
            EXPECT_EQ(debate.venue - tournament.venues.data(), row.venuesAfter[static_cast<std::size_t>(d)])
                << d;
            EXPECT_EQ(debate.venue->debate, &debate);
        }
        for (std::size_t a = 0; a < row.seats.size(); ++a) {
            // Adjudicators are read in the order the seats added them.
            const Adjudicator& judge = *tournament.adjudicators[a];
            EXPECT_EQ(std::make_pair(debateOf(tournament, judge), static_cast<int>(judge.panelPosition)),
                      row.seatsAfter[a])
                << a;
        }
    }
}

} // namespace
} // namespace palavrine
