/*
 * Edits a round's panels one adjudicator at a time (move, exchange, remove, replace) and answers
 * questions about a debate's panel. A panel is read by collecting every adjudicator whose
 * assignedDebate points at the debate, ordered by panelPosition. Moves shift the members behind a
 * leaving or joining adjudicator so positions stay gap-free. After each placement change, the pair
 * figures are recomputed through pairCheck.
 */
#include "adjudication/panel_moves.h"

#include "adjudication/pair_check.h"
#include "model/tournament.h"

#include <algorithm>

namespace palavrine {
namespace {

bool isAdjudicator(const Tournament& tournament, int index) {
    return index >= 0 && index < tournament.adjudicatorCount();
}

const Adjudicator& adjudicatorAt(const Tournament& tournament, int index) {
    return *tournament.adjudicators[static_cast<std::size_t>(index)];
}

Adjudicator& adjudicatorAt(Tournament& tournament, int index) {
    return *tournament.adjudicators[static_cast<std::size_t>(index)];
}

// Gives -1 for an unplaced adjudicator or a pointer outside this round's debates.
int debateOf(const Tournament& tournament, int adjudicator) {
    return debateIndexOf(tournament, adjudicatorAt(tournament, adjudicator).assignedDebate);
}

// Moves every member of the debate's panel at or after `from` by `step` places.
void shiftPanel(Tournament& tournament, int debate, int32_t from, int step) {
    for (int index : panelOf(tournament, debate)) {
        Adjudicator& member = adjudicatorAt(tournament, index);
        if (member.panelPosition >= from)
            member.panelPosition += step;
    }
}

void leavePanel(Tournament& tournament, int adjudicator) {
    Adjudicator& leaving = adjudicatorAt(tournament, adjudicator);
    const int debate = debateOf(tournament, adjudicator);
    // The position is saved before the reset so the members behind it can close the gap. Leaving
    // position 1 of 0,1,2,3 turns 2 and 3 into 1 and 2.
    const int32_t position = leaving.panelPosition;
    // Cleared before shifting, so panelOf no longer finds the leaving member and its position is
    // not shifted along.
    leaving.assignedDebate = nullptr;
    leaving.panelPosition = -1;
    if (debate >= 0)
        shiftPanel(tournament, debate, position + 1, -1);
}

} // namespace

std::string shortClassLabel(int adjudicatorClass) {
    if (adjudicatorClass == 0)
        return "i";
    if (adjudicatorClass == 1)
        return "T";
    return std::to_string(adjudicatorClass);
}

int debateIndexOf(const Tournament& tournament, const Debate* debate) {
    const std::less<const Debate*> before; // a total order even for pointers outside the round
    const Debate* first = tournament.debates.data();
    // The range is half-open: the address one past the last debate counts as outside.
    if (debate == nullptr || before(debate, first) || !before(debate, first + tournament.debates.size()))
        return -1;
    return static_cast<int>(debate - first);
}

std::vector<int> panelOf(const Tournament& tournament, int debate) {
    std::vector<int> panel;
    if (debate < 0 || debate >= tournament.debateCount())
        return panel;
    const Debate* wanted = &tournament.debates[static_cast<std::size_t>(debate)];
    for (int index = 0; index < tournament.adjudicatorCount(); ++index)
        if (adjudicatorAt(tournament, index).assignedDebate == wanted)
            panel.push_back(index);
    // A stable sort keeps index order among members with equal positions.
    std::stable_sort(panel.begin(), panel.end(), [&](int a, int b) {
        return adjudicatorAt(tournament, a).panelPosition < adjudicatorAt(tournament, b).panelPosition;
    });
    return panel;
}

bool isConflictFree(const Tournament& tournament, int adjudicator, int debate) {
    // Invalid indexes give false, the same answer as a conflict.
    if (!isAdjudicator(tournament, adjudicator) || debate < 0 || debate >= tournament.debateCount())
        return false;
    return pairCheck(tournament, tournament.debates[static_cast<std::size_t>(debate)],
                     adjudicatorAt(tournament, adjudicator))
        .conflictFree;
}

void refreshPairFigures(Tournament& tournament, Adjudicator& adjudicator) {
    // An unplaced adjudicator keeps its earlier figures.
    if (debateIndexOf(tournament, adjudicator.assignedDebate) < 0)
        return;
    const PairCheck check = pairCheck(tournament, *adjudicator.assignedDebate, adjudicator);
    adjudicator.repeatMax = check.repeatMax;
    adjudicator.repeatTotal = check.repeatTotal;
}

int insertionPosition(const Tournament& tournament, int debate, int adjudicatorClass) {
    int position = 0;
    // Returns the position after the last member of equal or higher class, stopping at the first
    // class 0 member; an empty panel gives 0. For classes 8, 6, 5 at positions 0, 1, 2, a joining
    // class 6 gets 2 and a class 9 gets 0.
    for (int index : panelOf(tournament, debate)) {
        const Adjudicator& member = adjudicatorAt(tournament, index);
        if (member.adjudicatorClass == 0 || member.adjudicatorClass < adjudicatorClass)
            break;
        position = member.panelPosition + 1;
    }
    return position;
}

bool canExchangeAdjudicators(const Tournament& tournament, int first, int second, bool avoidCollisions) {
    if (!isAdjudicator(tournament, first) || !isAdjudicator(tournament, second) || first == second)
        return false;
    const int firstDebate = debateOf(tournament, first);
    const int secondDebate = debateOf(tournament, second);
    if (firstDebate < 0 || secondDebate < 0)
        return false;
    // With avoidCollisions false, only the placement of both is checked; exchangeAdjudicators
    // calls it that way, so it can make conflicting exchanges.
    return !avoidCollisions || (isConflictFree(tournament, first, secondDebate) &&
                                isConflictFree(tournament, second, firstDebate));
}

bool exchangeAdjudicators(Tournament& tournament, int first, int second) {
    if (!canExchangeAdjudicators(tournament, first, second, false))
        return false;
    Adjudicator& a = adjudicatorAt(tournament, first);
    Adjudicator& b = adjudicatorAt(tournament, second);
    std::swap(a.assignedDebate, b.assignedDebate);
    // Positions travel with the debates, so each panel keeps its order without any shifting.
    std::swap(a.panelPosition, b.panelPosition);
    refreshPairFigures(tournament, a);
    refreshPairFigures(tournament, b);
    return true;
}

bool canMoveAdjudicator(const Tournament& tournament, int adjudicator, int debate, bool avoidCollisions) {
    if (!isAdjudicator(tournament, adjudicator) || debate < 0 || debate >= tournament.debateCount())
        return false;
    return !avoidCollisions || isConflictFree(tournament, adjudicator, debate);
}

bool moveAdjudicator(Tournament& tournament, int adjudicator, int debate) {
    if (!canMoveAdjudicator(tournament, adjudicator, debate, false))
        return false;
    // Leaving first closes the gap in the old panel. A move within the same debate then computes
    // its new position without the mover.
    leavePanel(tournament, adjudicator);
    Adjudicator& joining = adjudicatorAt(tournament, adjudicator);
    const int position = insertionPosition(tournament, debate, joining.adjudicatorClass);
    // Members at or after the chosen position move down one place to free it.
    shiftPanel(tournament, debate, position, 1);
    joining.assignedDebate = &tournament.debates[static_cast<std::size_t>(debate)];
    joining.panelPosition = position;
    refreshPairFigures(tournament, joining);
    return true;
}

bool removeAdjudicator(Tournament& tournament, int adjudicator) {
    if (!isAdjudicator(tournament, adjudicator) || debateOf(tournament, adjudicator) < 0)
        return false;
    leavePanel(tournament, adjudicator);
    return true;
}

bool replaceAdjudicator(Tournament& tournament, int placed, int unplaced) {
    // The replacement must be unplaced, so it takes over the seat and position directly and no
    // member shifts.
    if (!isAdjudicator(tournament, placed) || !isAdjudicator(tournament, unplaced) ||
        debateOf(tournament, placed) < 0 || debateOf(tournament, unplaced) >= 0)
        return false;
    Adjudicator& leaving = adjudicatorAt(tournament, placed);
    Adjudicator& joining = adjudicatorAt(tournament, unplaced);
    joining.assignedDebate = leaving.assignedDebate;
    joining.panelPosition = leaving.panelPosition;
    leaving.assignedDebate = nullptr;
    leaving.panelPosition = -1;
    refreshPairFigures(tournament, joining);
    return true;
}

int chairRepeats(const Tournament& tournament, int debate) {
    const std::vector<int> panel = panelOf(tournament, debate);
    // The chair is the first member by panelPosition; a debate with no panel gives -1.
    return panel.empty() ? -1 : adjudicatorAt(tournament, panel.front()).repeatTotal;
}

std::vector<AttributeCount> panelAttributes(const Tournament& tournament, int debate) {
    std::vector<AttributeCount> counts;
    for (int index : panelOf(tournament, debate)) {
        for (const auto& attribute : adjudicatorAt(tournament, index).attrib) {
            if (attribute.empty())
                continue;
            // Counts each non-empty attribute text over the panel in first-seen order; a member
            // listing the same text twice counts twice.
            auto found = std::find_if(counts.begin(), counts.end(), [&](const AttributeCount& count) {
                return count.text == attribute.view();
            });
            if (found == counts.end())
                counts.push_back({attribute.str(), 1});
            else
                ++found->count;
        }
    }
    return counts;
}

int sharedAttributes(const Tournament& tournament, int debate) {
    int largest = 0;
    // Example: attributes A and B on one member and A on another give A 2 and B 1, so the result
    // is 2. An empty panel gives 0.
    for (const AttributeCount& count : panelAttributes(tournament, debate))
        largest = std::max(largest, count.count);
    return largest;
}

} // namespace palavrine
