/*
 * Tests the placement of adjudicators onto the debates of a drawn round and the helpers it rests
 * on. balanceAdjudicators is checked on counts alone, pairCheck on a hand-built debate, and
 * sortPanels on one panel. The remaining tests run allocateAdjudicators through allocate, which
 * seeds a fresh RandomSource so that a seed fixes the result. A debate counts as relevant when a
 * team in it can still break, and panels() lists each debate's seats by position so tests can
 * check sizes, positions and class order. The last test draws three hundred random rounds and
 * checks at every report that a conflict was taken only when no conflict-free seat of its kind was
 * open.
 */
#include "adjudication/allocation.h"

#include "adjudication/allocation_balance.h"
#include "adjudication/pair_check.h"
#include "adjudication/panel_order.h"
#include "draw/break_estimate.h"
#include "drawn_round.h"
#include "model/tournament.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace palavrine {
namespace {

// Null team seats are skipped; one team that can still break makes the whole debate relevant.
bool isRelevant(const Tournament& tournament, const Debate& debate) {
    return std::any_of(debate.teams.begin(), debate.teams.end(), [&](const Team* team) {
        return team != nullptr && canStillBreak(tournament, team->rankPoints);
    });
}

// Panel of every debate, as (position, class) in position order.
std::vector<std::vector<std::pair<int, int>>> panels(const Tournament& tournament) {
    // Indexed by debate, so debates without adjudicators keep an empty panel and unplaced
    // adjudicators are left out; sorting the pairs orders by position first, putting position 0 at
    // panel[0].
    std::vector<std::vector<std::pair<int, int>>> result(tournament.debates.size());
    for (const auto& judge : tournament.adjudicators)
        if (judge->assignedDebate != nullptr)
            result[static_cast<std::size_t>(debateOf(tournament, *judge))].push_back(
                {judge->panelPosition, judge->adjudicatorClass});
    for (auto& panel : result)
        std::sort(panel.begin(), panel.end());
    return result;
}

void allocate(Tournament& tournament, uint32_t seed, bool allowLocal = false,
              const AllocationProgress& progress = {}) {
    // A fresh source per call makes two calls with one seed draw the same numbers.
    RandomSource random;
    random.Seed(seed);
    allocateAdjudicators(tournament, allowLocal, progress, random);
}

TEST(BalanceAdjudicators, EvensOutAdjudicatorsPerDebateBeyondTheTolerance) {
    struct Row {
        int relevantAdjudicators, noBreakAdjudicators, relevantDebates, noBreakDebates, moveUp, moveDown;
    };
    // Moves round down: in the second row 50 / 20 is 2.5, and two adjudicators move up.
    const std::vector<Row> rows = {
        {10, 14, 10, 10, 0, 0},  // 1.4 - 0.4 is not above 1.0
        {10, 15, 10, 10, 2, 0},  // (150 - 100) / 20
        {14, 10, 10, 10, 0, 0},  // 1.0 + 0.4 is not below 1.4
        {30, 10, 10, 10, 0, 10}, // (300 - 100) / 20
        {5, 12, 5, 0, 12, 0},    // no no-break debate: everyone moves up
        {12, 5, 0, 5, 0, 0},     // no relevant debate: nothing moves
        {0, 0, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.relevantAdjudicators << " " << row.noBreakAdjudicators << " "
                                          << row.relevantDebates << " " << row.noBreakDebates);
        const AllocationBalance balance = balanceAdjudicators(
            row.relevantAdjudicators, row.noBreakAdjudicators, row.relevantDebates, row.noBreakDebates);
        EXPECT_EQ(balance.moveUp, row.moveUp);
        EXPECT_EQ(balance.moveDown, row.moveDown);
    }
}

TEST(PairCheck, ConflictsByTeamOrInstitutionAndCountsMeetings) {
    Tournament tournament;
    // One relevant debate; its fourth seat is emptied below, so pairCheck must skip a null team.
    drawRound(tournament, 1, 0);
    Debate& debate = tournament.debates[0];
    debate.teams[0]->home[0].assignUtf8("North");
    debate.teams[1]->home[0].assignUtf8("West");
    debate.teams[1]->home[1].assignUtf8("X");
    debate.teams[3] = nullptr;
    // Meetings go to id 0, the id plain, the first adjudicator added, is expected to have: two
    // with team 0 and one with team 2 give repeatMax 2, the most with one team, and repeatTotal 3.
    tournament.addMeeting(debate.teams[0]->ident, 0);
    tournament.addMeeting(debate.teams[0]->ident, 0);
    tournament.addMeeting(debate.teams[2]->ident, 0);

    Adjudicator& plain = addJudge(tournament, 5);
    PairCheck check = pairCheck(tournament, debate, plain);
    EXPECT_TRUE(check.conflictFree); // an empty institution meets the teams' empty second homes
    EXPECT_EQ(check.repeatMax, 2);
    EXPECT_EQ(check.repeatTotal, 3);

    // The adjudicator's own home matches a team's second home as well as its first.
    EXPECT_FALSE(pairCheck(tournament, debate, addJudge(tournament, 5, "X")).conflictFree);
    EXPECT_FALSE(pairCheck(tournament, debate, addJudge(tournament, 5, "North")).conflictFree);
    // Homes compare with case, so "north" does not clash with "North".
    EXPECT_TRUE(pairCheck(tournament, debate, addJudge(tournament, 5, "north")).conflictFree);
    Adjudicator& named = addJudge(tournament, 5);
    // Any of the four teamconflict slots can name a team by ident.
    named.teamconflict[3] = debate.teams[2]->ident;
    EXPECT_FALSE(pairCheck(tournament, debate, named).conflictFree);
}

TEST(AllocateAdjudicators, TwelveChairsOnTenDebatesThenClassSevenFillsTheSecondLevel) {
    Tournament tournament;
    // Ten relevant debates take twelve adjudicators of class 8 or 9 and eight of class 7, twenty
    // placements in all.
    drawRound(tournament, 10, 0);
    for (int i = 0; i < 12; ++i)
        addJudge(tournament, i % 2 == 0 ? 9 : 8);
    for (int i = 0; i < 8; ++i)
        addJudge(tournament, 7);

    std::vector<int> reported;
    std::vector<int> sizesAfterChairs;
    // One report per placement; after the twelfth, the sizes show that all twelve stronger
    // adjudicators went in before any class 7, as ten panels of one plus two second seats.
    allocate(tournament, 11, false, [&](int percent) {
        reported.push_back(percent);
        if (reported.size() == 12)
            for (const auto& panel : panels(tournament))
                sizesAfterChairs.push_back(static_cast<int>(panel.size()));
    });

    std::sort(sizesAfterChairs.begin(), sizesAfterChairs.end());
    EXPECT_EQ(sizesAfterChairs, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2}));
    for (const auto& panel : panels(tournament)) {
        ASSERT_EQ(panel.size(), 2u);
        EXPECT_GE(panel[0].second, 8);
    }
    // Twenty reports, the first at 5 percent (1 of 20) and the last at 100.
    ASSERT_EQ(reported.size(), 20u);
    EXPECT_EQ(reported.front(), 5);
    EXPECT_EQ(reported.back(), 100);
}

TEST(AllocateAdjudicators, AvoidsConflictsWhileAConflictFreeDebateIsLeft) {
    for (bool allowLocal : {false, true}) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(::testing::Message() << "allowLocal " << allowLocal << " seed " << seed);
            Tournament tournament;
            // Debate 1 clashes through the team's second home and debate 0 through the team
            // conflict below, so debate 2 is the only seat free of conflict whatever the seed or
            // allowLocal.
            drawRound(tournament, 3, 0);
            tournament.debates[1].teams[2]->home[1].assignUtf8("Home");
            Adjudicator& judge = addJudge(tournament, 9, "Home");
            judge.teamconflict[0] = tournament.debates[0].teams[3]->ident;
            allocate(tournament, seed, allowLocal);
            EXPECT_EQ(debateOf(tournament, judge), 2);
            // repeatMax 0 means conflict-free with no earlier meetings; a conflict would read -1.
            EXPECT_EQ(judge.repeatMax, 0);
        }
    }
}

TEST(AllocateAdjudicators, SettlesTheAdjudicatorWithFewestOptionsFirstOnEveryLevel) {
    // Two of four chairs cannot judge the first debate: one of them must sit in the second debate on
    // each level, or the last one is forced into a conflict.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Tournament tournament;
        drawRound(tournament, 2, 0);
        // Even-indexed chairs clash with debate 0 and can sit cleanly only in debate 1; with two
        // debates each level holds two seats.
        for (int i = 0; i < 4; ++i) {
            Adjudicator& judge = addJudge(tournament, 9);
            if (i % 2 == 0)
                judge.teamconflict[0] = tournament.debates[0].teams[1]->ident;
        }
        // Even seeds run with allowLocal and odd seeds without.
        allocate(tournament, seed, seed % 2 == 0);
        for (const auto& judge : tournament.adjudicators)
            EXPECT_EQ(judge->repeatMax, 0) << judge->name.view();
    }
}

TEST(AllocateAdjudicators, TakesAConflictOnlyWhenEveryDebateIsInConflict) {
    Tournament tournament;
    drawRound(tournament, 2, 0);
    Adjudicator& judge = addJudge(tournament, 6);
    // Unused slots hold -1; the two named teams put both debates in conflict.
    judge.teamconflict = {tournament.debates[0].teams[0]->ident, tournament.debates[1].teams[1]->ident, -1,
                          -1};
    allocate(tournament, 3, true);
    EXPECT_NE(judge.assignedDebate, nullptr);
    // Placed anyway, as chair, with -1 in both repeat figures marking the conflict.
    EXPECT_EQ(judge.panelPosition, 0);
    EXPECT_EQ(judge.repeatMax, -1);
    EXPECT_EQ(judge.repeatTotal, -1);
}

TEST(AllocateAdjudicators, EveryDebateRelevantSendsEveryNoBreakAdjudicatorUp) {
    Tournament tournament;
    drawRound(tournament, 3, 0);
    // Nine adjudicators on three debates that are all relevant, so the no-break pool has nowhere
    // else to go.
    for (int adjudicatorClass : {9, 9, 9, 4, 4, 3, 2, 2, 1})
        addJudge(tournament, adjudicatorClass);
    allocate(tournament, 5);
    for (const auto& judge : tournament.adjudicators)
        EXPECT_NE(judge->assignedDebate, nullptr) << judge->name.view();
    const Adjudicator& trainee = *tournament.adjudicators.back();
    // Trainees come last on the relevant debates: after every moved-up adjudicator.
    EXPECT_EQ(
        trainee.panelPosition,
        static_cast<int>(panels(tournament)[static_cast<std::size_t>(debateOf(tournament, trainee))].size()) -
            1);
}

TEST(AllocateAdjudicators, MovingUpNeverTakesInactiveAdjudicators) {
    // Four relevant debates without relevant adjudicators: two no-break adjudicators should move up,
    // but both chairs must stay for the two no-break debates and only one panelist exists.
    Tournament tournament;
    drawRound(tournament, 4, 2);
    // Class 0 adjudicators are inactive and must stay unplaced with position -1.
    for (int adjudicatorClass : {4, 4, 3, 0, 0})
        addJudge(tournament, adjudicatorClass);
    allocate(tournament, 9);
    for (const auto& judge : tournament.adjudicators) {
        if (judge->adjudicatorClass == 0) {
            EXPECT_EQ(judge->assignedDebate, nullptr);
            EXPECT_EQ(judge->panelPosition, -1);
        } else {
            ASSERT_NE(judge->assignedDebate, nullptr);
            // Only the class-3 panelist moves up to a relevant debate; both class-4 chairs stay on
            // the no-break debates.
            EXPECT_EQ(isRelevant(tournament, *judge->assignedDebate), judge->adjudicatorClass == 3);
        }
    }
}

TEST(AllocateAdjudicators, MovingChairsDownStillPlacesTheFirstOfTheClassOrder) {
    // Eight class-7 chairs and no panelists for two relevant and two no-break debates: four go down.
    Tournament tournament;
    drawRound(tournament, 2, 2);
    for (int i = 0; i < 8; ++i)
        addJudge(tournament, 7);
    // The same tournament is allocated again for each seed, so each run must set every placement
    // anew, and each of the four debates must still end with two.
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        allocate(tournament, seed);
        for (const auto& panel : panels(tournament))
            EXPECT_EQ(panel.size(), 2u);
    }
}

TEST(AllocateAdjudicators, APoolWithoutDebatesOfItsKindGoesToTheOther) {
    Tournament tournament;
    drawRound(tournament, 0, 2);
    // Only no-break debates exist, yet every adjudicator, from class 9 down to class 1, must be
    // placed.
    tournament.relevantDebates = 0;
    for (int adjudicatorClass : {9, 6, 1})
        addJudge(tournament, adjudicatorClass);
    allocate(tournament, 2);
    for (const auto& judge : tournament.adjudicators)
        EXPECT_NE(judge->assignedDebate, nullptr);

    Tournament empty;
    drawRound(empty, 0, 0);
    addJudge(empty, 9);
    // With no debates at all the adjudicator stays unplaced.
    allocate(empty, 2);
    EXPECT_EQ(empty.adjudicators[0]->assignedDebate, nullptr);
}

TEST(SortPanels, OrdersEachPanelByClassKeepingItsPositionsAndEqualClassOrder) {
    Tournament tournament;
    drawRound(tournament, 2, 0);
    // Each pair is (class, position) on debate 1. Sorting by class keeps the positions {0, 1, 2,
    // 4} and hands them out in class order: class 9 takes 0, class 7 takes 1, the first class 3
    // added takes 2 and the second takes 4.
    const std::vector<std::pair<int, int>> seats = {{3, 0}, {7, 1}, {3, 4}, {9, 2}};
    for (const auto& [adjudicatorClass, position] : seats) {
        Adjudicator& judge = addJudge(tournament, adjudicatorClass);
        judge.assignedDebate = &tournament.debates[1];
        judge.panelPosition = position;
    }
    addJudge(tournament, 9); // unassigned: stays so
    sortPanels(tournament);
    std::vector<int> positions;
    for (const auto& judge : tournament.adjudicators)
        positions.push_back(judge->panelPosition);
    EXPECT_EQ(positions, (std::vector<int>{2, 1, 4, 0, -1}));
}

// Random rounds of every shape: few or many adjudicators, relevant and no-break debates in any mix,
// institutions and team conflicts that often clash, earlier meetings.
void drawRandomRound(Tournament& tournament, RandomSource& shape) {
    // One to fourteen debates, of which anywhere from none to all are relevant.
    const int debates = 1 + static_cast<int>(shape.Below(14));
    const int relevant = static_cast<int>(shape.Below(static_cast<uint32_t>(debates + 1)));
    drawRound(tournament, relevant, debates - relevant);
    const char* institutions[] = {"Aldgate", "Bow", "Camden", "Dalston", "Euston"};
    // About a third of teams get an institution in their first or second home.
    for (auto& team : tournament.teams)
        if (shape.Below(3) == 0)
            team->home[shape.Below(2)].assignUtf8(institutions[shape.Below(5)]);
    // Zero to four adjudicators per debate, of class 0 to 9, so inactive adjudicators occur.
    const int judges = static_cast<int>(shape.Below(static_cast<uint32_t>(debates * 4 + 1)));
    for (int i = 0; i < judges; ++i) {
        Adjudicator& judge = addJudge(tournament, static_cast<int>(shape.Below(10)));
        if (shape.Below(2) == 0)
            judge.home[shape.Below(4)].assignUtf8(institutions[shape.Below(5)]);
        // Team conflicts and meetings name an ident below four times the debate count.
        if (shape.Below(3) == 0)
            judge.teamconflict[shape.Below(4)] =
                static_cast<int32_t>(shape.Below(static_cast<uint32_t>(debates * 4)));
        for (int met = static_cast<int>(shape.Below(4)); met > 0; --met)
            tournament.addMeeting(static_cast<int32_t>(shape.Below(static_cast<uint32_t>(debates * 4))),
                                  judge.id);
    }
}

// Called after every placement: the newest placement is a conflict only if no conflict-free debate of
// its kind was still waiting for an adjudicator at that panel level.
void checkNewestPlacement(const Tournament& tournament, std::vector<bool>& seen) {
    // seen keeps each adjudicator from being checked twice, so each report looks only at
    // placements made since the last one.
    for (std::size_t a = 0; a < tournament.adjudicators.size(); ++a) {
        const Adjudicator& judge = *tournament.adjudicators[a];
        if (judge.assignedDebate == nullptr || seen[a])
            continue;
        seen[a] = true;
        if (pairCheck(tournament, *judge.assignedDebate, judge).conflictFree)
            continue;
        const bool relevant = isRelevant(tournament, *judge.assignedDebate);
        // Panels are read once per conflicted adjudicator, as they stand at this report.
        const auto current = panels(tournament);
        for (std::size_t d = 0; d < tournament.debates.size(); ++d) {
            const Debate& other = tournament.debates[d];
            // Only debates of the same kind that the adjudicator could sit in cleanly count as
            // alternatives.
            if (&other == judge.assignedDebate || isRelevant(tournament, other) != relevant ||
                !pairCheck(tournament, other, judge).conflictFree)
                continue;
            // A debate is open if no one holds the judge's panel position there yet; such a debate
            // means the conflict was avoidable.
            const bool open = std::none_of(current[d].begin(), current[d].end(), [&](const auto& seat) {
                return seat.first == judge.panelPosition;
            });
            EXPECT_FALSE(open) << judge.name.view() << " in conflict while debate " << d << " was open";
        }
    }
}

TEST(AllocateAdjudicators, RandomRoundsKeepEveryPanelWhole) {
    for (uint32_t round = 1; round <= 300; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        RandomSource shape;
        shape.Seed(round);
        Tournament tournament;
        drawRandomRound(tournament, shape);
        // Even rounds run with allowLocal and odd rounds without.
        const bool allowLocal = round % 2 == 0;
        std::vector<bool> seen(tournament.adjudicators.size(), false);
        allocate(tournament, round, allowLocal, [&](int) { checkNewestPlacement(tournament, seen); });

        for (const auto& judge : tournament.adjudicators) {
            if (judge->adjudicatorClass == 0) {
                EXPECT_EQ(judge->assignedDebate, nullptr);
                continue;
            }
            ASSERT_NE(judge->assignedDebate, nullptr) << judge->name.view();
            const PairCheck check = pairCheck(tournament, *judge->assignedDebate, *judge);
            // Placed adjudicators store pairCheck's figures, or -1 in both when the seat is a
            // conflict.
            EXPECT_EQ(judge->repeatMax, check.conflictFree ? check.repeatMax : -1);
            EXPECT_EQ(judge->repeatTotal, check.conflictFree ? check.repeatTotal : -1);
        }
        for (const auto& panel : panels(tournament)) {
            for (std::size_t p = 0; p < panel.size(); ++p) {
                // Positions run 0, 1, 2 and so on without gaps, and class never rises with
                // position.
                EXPECT_EQ(panel[p].first, static_cast<int>(p));
                if (p > 0) {
                    EXPECT_LE(panel[p].second, panel[p - 1].second);
                }
            }
        }

        // The same seed gives the same panels.
        std::vector<std::pair<int, int>> first;
        for (const auto& judge : tournament.adjudicators)
            first.push_back({debateOf(tournament, *judge), judge->panelPosition});
        // Runs again, without a report, on the round already allocated: matching the first run
        // shows that earlier placements do not sway a new one.
        allocate(tournament, round, allowLocal);
        for (std::size_t a = 0; a < first.size(); ++a) {
            EXPECT_EQ(debateOf(tournament, *tournament.adjudicators[a]), first[a].first);
            EXPECT_EQ(tournament.adjudicators[a]->panelPosition, first[a].second);
        }
    }
}

} // namespace
} // namespace palavrine
