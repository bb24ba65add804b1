/*
 * Tests seatSpecialNeedsInVenues, which first brings debates with special-needs teams into special
 * venues and then moves special-needs adjudicators into the debates held there. Each table row
 * builds one debate per venue, with debate d first in venue d and linked both ways. It marks team
 * 3 of the listed debates special and seats adjudicators by hand. After the call it checks each
 * debate's venue index, the venue links and selection, and each adjudicator's debate and position.
 */
#include "adjudication/special_needs_venues.h"

#include "drawn_round.h"
#include "model/tournament.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace palavrine {
namespace {

struct Seat {
    int debate;
    int position;
    int adjudicatorClass;
    bool special;
    std::string home; // a team of debate d comes from "Home d"
};

struct Row {
    const char* what;
    std::vector<bool> specialVenues; // venue d hosts debate d at first
    // Debates whose team 3 has special needs.
    std::vector<int> specialTeamDebates;
    std::vector<Seat> seats;
    std::vector<int> venuesAfter;                // the venue of each debate
    std::vector<std::pair<int, int>> seatsAfter; // (debate, position) of each adjudicator
};

TEST(SeatSpecialNeedsInVenues, BringsTeamsThenAdjudicatorsIntoSpecialVenues) {
    // In "a venue is taken from a debate without special adjudicators first", debate 1 holds a
    // special adjudicator, so debate 0 exchanges venues with debate 2 instead, giving {2, 1, 0};
    // in "the same panel position first", the adjudicator at position 2 of debate 0 exchanges with
    // the class-5 one at position 2 of debate 1, not the one at 1.
    const std::vector<Row> rows = {
        {"no special venue: nothing moves",
         {false, false},
         {0},
         {{1, 0, 5, true, ""}, {0, 0, 5, false, ""}},
         {0, 1},
         {{1, 0}, {0, 0}}},
        {"a special team takes the special venue", {false, true}, {0}, {}, {1, 0}, {}},
        {"a seated team keeps its venue, the next takes a free one",
         {true, false, true},
         {0, 1},
         {},
         {0, 2, 1},
         {}},
        {"every special venue holds a special team already",
         {false, false, true},
         {0, 1, 2},
         {},
         {0, 1, 2},
         {}},
        {"first special teams in round order", {false, false, true}, {0, 1}, {}, {2, 1, 0}, {}},
        {"a venue is taken from a debate without special adjudicators first",
         {false, true, true},
         {0},
         {{1, 0, 5, true, ""}},
         {2, 1, 0},
         {{1, 0}}},
        {"a special adjudicator changes places with one of its class",
         {false, true},
         {},
         {{0, 1, 5, true, ""}, {1, 0, 6, false, ""}, {1, 1, 5, false, ""}},
         {0, 1},
         {{1, 1}, {1, 0}, {0, 1}}},
        {"the same panel position first",
         {false, true},
         {},
         {{0, 2, 5, true, ""}, {1, 1, 5, false, ""}, {1, 2, 5, false, ""}},
         {0, 1},
         {{1, 2}, {1, 1}, {0, 2}}},
        {"no adjudicator of the class: stays",
         {false, true},
         {},
         {{0, 0, 5, true, ""}, {1, 0, 6, false, ""}},
         {0, 1},
         {{0, 0}, {1, 0}}},
        {"an exchange into a conflict is none",
         {false, true},
         {},
         {{0, 0, 5, true, ""}, {1, 0, 5, false, "Home 0"}},
         {0, 1},
         {{0, 0}, {1, 0}}},
        {"a special adjudicator is not moved out for another",
         {false, true},
         {},
         {{0, 0, 5, true, ""}, {1, 0, 5, true, ""}},
         {0, 1},
         {{0, 0}, {1, 0}}},
        {"the venue moves first, then the adjudicator follows",
         {false, true, false},
         {0},
         {{1, 0, 5, true, ""}, {0, 0, 5, false, ""}},
         {1, 0, 2},
         {{0, 0}, {1, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Tournament tournament;
        const int debates = static_cast<int>(row.specialVenues.size());
        drawRound(tournament, debates, 0);
        for (int d = 0; d < debates; ++d) {
            // Each venue must be accepted before the debate is linked to it.
            ASSERT_TRUE(tournament.setVenue(d, "Room " + std::to_string(d), row.specialVenues[d]));
            Debate& debate = tournament.debates[static_cast<std::size_t>(d)];
            debate.venue = &tournament.venues[static_cast<std::size_t>(d)];
            // The venue points back at its debate and is selected, the state the checks below
            // expect to survive every move.
            debate.venue->debate = &debate;
            debate.venue->selected = true;
            // Team 0 of debate d comes from "Home d", so an adjudicator with that home clashes
            // with debate d.
            debate.teams[0]->home[0].assignUtf8("Home " + std::to_string(d));
        }
        for (int d : row.specialTeamDebates)
            tournament.debates[static_cast<std::size_t>(d)].teams[3]->special = true;
        for (const Seat& seat : row.seats) {
            Adjudicator& judge = addJudge(tournament, seat.adjudicatorClass, seat.home);
            judge.special = seat.special;
            judge.assignedDebate = &tournament.debates[static_cast<std::size_t>(seat.debate)];
            judge.panelPosition = seat.position;
        }

        seatSpecialNeedsInVenues(tournament);

        for (int d = 0; d < debates; ++d) {
            const Debate& debate = tournament.debates[static_cast<std::size_t>(d)];
            ASSERT_NE(debate.venue, nullptr);
            // Debates are compared by venue index, so an exchange of venues shows as swapped
            // numbers.
            EXPECT_EQ(debate.venue - tournament.venues.data(), row.venuesAfter[static_cast<std::size_t>(d)])
                << "debate " << d;
            EXPECT_EQ(debate.venue->debate, &debate);
            EXPECT_TRUE(debate.venue->selected);
        }
        // Only the hand-seated adjudicators are checked, in the order they were added.
        for (std::size_t a = 0; a < row.seats.size(); ++a) {
            const Adjudicator& judge = *tournament.adjudicators[a];
            EXPECT_EQ(std::make_pair(debateOf(tournament, judge), static_cast<int>(judge.panelPosition)),
                      row.seatsAfter[a])
                << "adjudicator " << a;
        }
    }
}

} // namespace
} // namespace palavrine
