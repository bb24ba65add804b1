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

int conflictCount(const Tournament& tournament) {
    int conflicts = 0;
    for (const auto& judge : tournament.adjudicators)
        if (judge->assignedDebate != nullptr &&
            !pairCheck(tournament, *judge->assignedDebate, *judge).conflictFree)
            ++conflicts;
    return conflicts;
}

// Forty teams in ten debates, thirty adjudicators of every active class, twelve institutions sending
// both, and a few earlier meetings: a tournament where the placements often run out of conflict-free
// debates on the last panel level.
void drawTwelveInstitutionRound(Tournament& tournament, uint32_t seed) {
    RandomSource shape;
    shape.Seed(seed);
    drawRound(tournament, 6, 4);
    auto institution = [&] { return "College " + std::to_string(shape.Below(12)); };
    for (auto& team : tournament.teams)
        team->home[0].assignUtf8(institution());
    for (int i = 0; i < 30; ++i) {
        Adjudicator& judge = addJudge(tournament, 1 + static_cast<int>(shape.Below(9)), institution());
        for (int met = static_cast<int>(shape.Below(3)); met > 0; --met)
            tournament.addMeeting(tournament.team(static_cast<int>(shape.Below(40))).ident, judge.id);
    }
}

TEST(RepairConflicts, OneExchangeEachClearsTheConflictsOfMidSizedRounds) {
    int roundsWithConflictsPlaced = 0;
    int roundsWithConflictsLeft = 0;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        Tournament tournament;
        drawTwelveInstitutionRound(tournament, seed);
        // The last progress report comes after the last placement, before the panels are mended.
        int placedInConflict = 0;
        std::vector<int> placedDebates;
        RandomSource random;
        random.Seed(seed);
        allocateAdjudicators(
            tournament, false,
            [&](int) {
                placedInConflict = conflictCount(tournament);
                placedDebates.clear();
                for (const auto& judge : tournament.adjudicators)
                    placedDebates.push_back(debateOf(tournament, *judge));
            },
            random);
        roundsWithConflictsPlaced += placedInConflict > 0;
        roundsWithConflictsLeft += conflictCount(tournament) > 0;
        for (std::size_t a = 0; a < placedDebates.size(); ++a) {
            const Adjudicator& judge = *tournament.adjudicators[a];
            ASSERT_NE(judge.assignedDebate, nullptr);
            if (placedInConflict == 0) {
                EXPECT_EQ(debateOf(tournament, judge), placedDebates[a])
                    << "a round without conflicts changed";
            }
            const PairCheck check = pairCheck(tournament, *judge.assignedDebate, judge);
            EXPECT_EQ(judge.repeatMax, check.conflictFree ? check.repeatMax : -1);
            EXPECT_EQ(judge.repeatTotal, check.conflictFree ? check.repeatTotal : -1);
        }
    }
    EXPECT_GE(roundsWithConflictsPlaced, 60); // 72 of the 100 rounds

    EXPECT_EQ(roundsWithConflictsLeft, 0);
}

TEST(RepairConflicts, KeepsAConflictNoExchangeCanMend) {
    // Both chairs' debates hold a team of the first chair's institutions: wherever it sits, the
    // conflict stays, marked for the draw editor.
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        Tournament tournament;
        drawRound(tournament, 2, 0);
        tournament.debates[0].teams[2]->home[0].assignUtf8("North");
        tournament.debates[1].teams[0]->home[1].assignUtf8("South");
        Adjudicator& torn = addJudge(tournament, 9, "North");
        torn.home[1].assignUtf8("South");
        Adjudicator& free = addJudge(tournament, 9);
        RandomSource random;
        random.Seed(seed);
        allocateAdjudicators(tournament, false, {}, random);
        ASSERT_NE(torn.assignedDebate, nullptr);
        EXPECT_EQ(torn.repeatMax, -1);
        EXPECT_EQ(torn.repeatTotal, -1);
        EXPECT_NE(debateOf(tournament, free), debateOf(tournament, torn));
        EXPECT_EQ(free.repeatMax, 0);
    }
}

TEST(RepairConflicts, ChoosesNearestClassThenSamePositionThenFewestMeetingsThenClassOrder) {
    // A class-6 panelist (position 1) of debate 0 shares an institution with a team there; candidate i
    // sits in debate i + 1.
    struct Candidate {
        int adjudicatorClass;
        int position;
        const char* home;         // "North" is in conflict in debate 0
        int judgeMeetingsThere;   // the conflicted panelist's earlier meetings with this debate's team
        int ownMeetingsInDebate0; // the candidate's earlier meetings with debate 0's team
    };
    struct Row {
        const char* what;
        std::vector<Candidate> candidates;
        int chosen; // -1: no exchange
    };
    const std::vector<Row> rows = {
        {"nearest class before same position", {{9, 1, "", 0, 0}, {6, 0, "", 0, 0}}, 1},
        {"same position between equal class gaps", {{7, 0, "", 0, 0}, {5, 1, "", 0, 0}}, 1},
        {"fewest meetings in the larger new pair", {{6, 1, "", 2, 0}, {6, 1, "", 0, 1}}, 1},
        {"class order between equals", {{5, 1, "", 0, 0}, {7, 1, "", 0, 0}}, 1},
        {"list order within a class", {{6, 1, "", 0, 0}, {6, 1, "", 0, 0}}, 0},
        {"a partner in conflict in debate 0 is none", {{6, 1, "North", 0, 0}, {2, 3, "", 0, 0}}, 1},
        {"no partner at all", {{6, 1, "North", 0, 0}}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Tournament tournament;
        drawRound(tournament, static_cast<int>(row.candidates.size()) + 1, 0);
        Debate& first = tournament.debates[0];
        first.teams[0]->home[0].assignUtf8("North");
        Adjudicator& judge = addJudge(tournament, 6, "North");
        judge.assignedDebate = &first;
        judge.panelPosition = 1;
        judge.repeatMax = judge.repeatTotal = -1;
        std::vector<Adjudicator*> candidates;
        for (std::size_t i = 0; i < row.candidates.size(); ++i) {
            const Candidate& seat = row.candidates[i];
            Debate& debate = tournament.debates[i + 1];
            Adjudicator& candidate = addJudge(tournament, seat.adjudicatorClass, seat.home);
            candidate.assignedDebate = &debate;
            candidate.panelPosition = seat.position;
            candidate.repeatMax = candidate.repeatTotal = 0;
            for (int m = 0; m < seat.judgeMeetingsThere; ++m)
                tournament.addMeeting(debate.teams[1]->ident, judge.id);
            for (int m = 0; m < seat.ownMeetingsInDebate0; ++m)
                tournament.addMeeting(first.teams[1]->ident, candidate.id);
            candidates.push_back(&candidate);
        }
        tournament.sortOrderByClass();
        PairTable pairs;
        pairs.build(tournament);

        EXPECT_EQ(repairConflicts(tournament, pairs), row.chosen < 0 ? 0 : 1);
        if (row.chosen < 0) {
            EXPECT_EQ(debateOf(tournament, judge), 0);
            EXPECT_EQ(judge.repeatMax, -1);
            continue;
        }
        const Candidate& seat = row.candidates[static_cast<std::size_t>(row.chosen)];
        const Adjudicator& partner = *candidates[static_cast<std::size_t>(row.chosen)];
        EXPECT_EQ(debateOf(tournament, judge), row.chosen + 1);
        EXPECT_EQ(judge.panelPosition, seat.position);
        EXPECT_EQ(judge.repeatMax, seat.judgeMeetingsThere);
        EXPECT_EQ(judge.repeatTotal, seat.judgeMeetingsThere);
        EXPECT_EQ(debateOf(tournament, partner), 0);
        EXPECT_EQ(partner.panelPosition, 1);
        EXPECT_EQ(partner.repeatMax, seat.ownMeetingsInDebate0);
    }
}

} // namespace
} // namespace palavrine
