/*
 * Tests the step that mends adjudicator conflicts after placement, in which repairConflicts
 * exchanges an adjudicator sitting in a conflict with a partner from another debate. The first
 * test builds a hundred random rounds and lets allocateAdjudicators place and mend them. It reads
 * the state at the last progress report to see each round as placed, before mending. The second
 * builds each exchange by hand from a table of candidates and builds a PairTable after
 * sortOrderByClass. It then checks which candidate repairConflicts picks and how debates,
 * positions and repeat figures move with the exchange.
 */
#include "adjudication/allocation_repair.h"

#include "adjudication/allocation.h"
#include "adjudication/pair_check.h"
#include "adjudication/pair_table.h"
#include "drawn_round.h"
#include "model/tournament.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace palavrine {
namespace {

// Counts placed adjudicators whose pairCheck against their own debate fails; each bool adds as 0
// or 1, and unplaced adjudicators add nothing.
int conflictCount(const Tournament& tournament) {
    int conflicts = 0;
    for (const auto& judge : tournament.adjudicators)
        conflicts += judge->assignedDebate != nullptr &&
                     !pairCheck(tournament, *judge->assignedDebate, *judge).conflictFree;
    return conflicts;
}

TEST(RepairConflicts, OneExchangeEachClearsTheConflictsOfMidSizedRounds) {
    // Forty teams, thirty adjudicators of every active class and twelve institutions sending both: the
    // placements often run out of conflict-free debates on the last panel level.
    int roundsPlacedInConflict = 0;
    int roundsLeftInConflict = 0;
    // One RandomSource per seed drives both the setup draws and the allocation, so each seed gives
    // a fixed round and a fixed result.
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        Tournament tournament;
        RandomSource random;
        random.Seed(seed);
        // Ten debates, six of teams that can still break and four of teams that cannot;
        // team(Below(40)) below relies on the forty teams this makes.
        drawRound(tournament, 6, 4);
        // Draws one of twelve names, "College 0" to "College 11", so teams and adjudicators clash
        // often.
        auto institution = [&] { return "College " + std::to_string(random.Below(12)); };
        for (auto& team : tournament.teams)
            team->home[0].assignUtf8(institution());
        for (int i = 0; i < 30; ++i) {
            // Classes run from 1 to 9 because Below(9) gives 0 to 8, so every adjudicator takes
            // part.
            Adjudicator& judge = addJudge(tournament, 1 + static_cast<int>(random.Below(9)), institution());
            for (int met = static_cast<int>(random.Below(3)); met > 0; --met)
                tournament.addMeeting(tournament.team(static_cast<int>(random.Below(40))).ident, judge.id);
        }
        // The last progress report follows the last placement, before the panels are mended.
        int placedInConflict = 0;
        std::vector<int> placedDebates;
        allocateAdjudicators(
            tournament, false,
            [&](int) {
                // Each report overwrites these values, so after the call they hold the state at
                // the last report only.
                placedInConflict = conflictCount(tournament);
                // Cleared and refilled on every report, so it holds the debate index of every
                // adjudicator, in the order of tournament.adjudicators, as at the last report.
                placedDebates.clear();
                for (const auto& judge : tournament.adjudicators)
                    placedDebates.push_back(debateOf(tournament, *judge));
            },
            random);
        // A seed counts as placed in conflict if the last report saw at least one conflict;
        // requiring at least 60 such seeds makes sure the repair is really exercised.
        roundsPlacedInConflict += placedInConflict > 0;
        roundsLeftInConflict += conflictCount(tournament) > 0;
        // The placedInConflict == 0 clause runs the loop only for rounds placed without any
        // conflict: mending must leave every adjudicator of those rounds in the debate it had at
        // the last report.
        for (std::size_t a = 0; a < placedDebates.size() && placedInConflict == 0; ++a)
            EXPECT_EQ(debateOf(tournament, *tournament.adjudicators[a]), placedDebates[a]);
    }
    EXPECT_GE(roundsPlacedInConflict, 60); // 73 of the 100
    // Every round, whether placed in conflict or not, must end with no conflict left.
    EXPECT_EQ(roundsLeftInConflict, 0);
}

TEST(RepairConflicts, ChoosesNearestClassThenSamePositionThenFewestMeetingsThenClassOrder) {
    // A class-6 panelist (position 1) shares an institution with a team of debate 0; candidate i sits in
    // debate i + 1. With no partner at all the conflict stays, marked by repeatMax -1.
    struct Candidate {
        int adjudicatorClass, position;
        // Gives the candidate the institution "North", so it would clash with team 0 of debate 0
        // and cannot take the judge's seat.
        bool conflictsInDebate0;
        // judgeMeetingsThere is how often the judge met team 1 of the candidate's debate;
        // ownMeetingsInDebate0 is how often the candidate met team 1 of debate 0.
        int judgeMeetingsThere, ownMeetingsInDebate0;
    };
    struct Row {
        const char* what;
        std::vector<Candidate> candidates;
        int chosen; // -1: none
    };
    // In the first row the class-9 candidate shares position 1 but is three classes away while the
    // class-6 one is none away, so index 1 wins; in the third row the first exchange leaves a pair
    // with two meetings and the second at most one, so the second wins.
    const std::vector<Row> rows = {
        {"nearest class before same position", {{9, 1, false, 0, 0}, {6, 0, false, 0, 0}}, 1},
        {"same position between equal class gaps", {{7, 0, false, 0, 0}, {5, 1, false, 0, 0}}, 1},
        {"fewest meetings in the larger new pair", {{6, 1, false, 2, 0}, {6, 1, false, 0, 1}}, 1},
        {"class order between equals", {{5, 1, false, 0, 0}, {7, 1, false, 0, 0}}, 1},
        {"a partner in conflict in debate 0 is none", {{6, 1, true, 0, 0}, {2, 3, false, 0, 0}}, 1},
        {"no partner at all", {{6, 1, true, 0, 0}}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Tournament tournament;
        // One debate for the conflicted judge plus one per candidate, all of teams that can still
        // break.
        drawRound(tournament, static_cast<int>(row.candidates.size()) + 1, 0);
        Debate& first = tournament.debates[0];
        first.teams[0]->home[0].assignUtf8("North");
        Adjudicator& judge = addJudge(tournament, 6, "North");
        judge.assignedDebate = &first;
        judge.panelPosition = 1;
        // Both repeat figures start at -1, as for a seat taken in conflict.
        judge.repeatMax = judge.repeatTotal = -1;
        for (std::size_t i = 0; i < row.candidates.size(); ++i) {
            const Candidate& seat = row.candidates[i];
            Adjudicator& candidate =
                addJudge(tournament, seat.adjudicatorClass, seat.conflictsInDebate0 ? "North" : "");
            candidate.assignedDebate = &tournament.debates[i + 1];
            candidate.panelPosition = seat.position;
            // Candidates start conflict-free; their meetings are added just below.
            candidate.repeatMax = 0;
            for (int m = 0; m < seat.judgeMeetingsThere; ++m)
                tournament.addMeeting(tournament.debates[i + 1].teams[1]->ident, judge.id);
            for (int m = 0; m < seat.ownMeetingsInDebate0; ++m)
                tournament.addMeeting(first.teams[1]->ident, candidate.id);
        }
        // The table is built after sorting; the partner is read back below by insertion index,
        // with the judge at 0 and candidate i at i + 1.
        tournament.sortOrderByClass();
        PairTable pairs;
        pairs.build(tournament);

        // The return value is the number of exchanges made: one here, or none when no candidate
        // fits.
        EXPECT_EQ(repairConflicts(tournament, pairs), row.chosen < 0 ? 0 : 1);
        if (row.chosen < 0) {
            EXPECT_EQ(debateOf(tournament, judge), 0);
            EXPECT_EQ(judge.repeatMax, -1);
            continue;
        }
        const Candidate& seat = row.candidates[static_cast<std::size_t>(row.chosen)];
        const Adjudicator& partner = *tournament.adjudicators[static_cast<std::size_t>(row.chosen) + 1];
        EXPECT_EQ(debateOf(tournament, judge), row.chosen + 1);
        EXPECT_EQ(judge.panelPosition, seat.position);
        // After the exchange the judge carries the meetings of its new debate, and the partner
        // takes the judge's old position 1 with its own meetings in debate 0.
        EXPECT_EQ(judge.repeatTotal, seat.judgeMeetingsThere);
        EXPECT_EQ(debateOf(tournament, partner), 0);
        EXPECT_EQ(partner.panelPosition, 1);
        EXPECT_EQ(partner.repeatMax, seat.ownMeetingsInDebate0);
    }
}

} // namespace
} // namespace palavrine
