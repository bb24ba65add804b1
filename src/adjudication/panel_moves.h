#pragma once

// Hand changes to the panels of the current round: the moves the draw editor offers. Adjudicators and
// debates are named by their index in `tournament.adjudicators` and `tournament.debates`; a panel is
// the adjudicators whose `assignedDebate` is the debate, in `panelPosition` order (0 chairs).

#include <string>
#include <vector>

namespace palavrine {

struct Adjudicator;
struct Debate;
struct Tournament;

// "i" for inactive, "T" for trainee, the digit for classes 2..9.
std::string shortClassLabel(int adjudicatorClass);

// Index of the debate in the round, -1 for none or a pointer outside the round.
int debateIndexOf(const Tournament& tournament, const Debate* debate);

// The panel of a debate, as adjudicator indexes in position order (stable for equal positions).
std::vector<int> panelOf(const Tournament& tournament, int debate);

// Whether the adjudicator could judge the debate without a team conflict or a shared institution.
bool isConflictFree(const Tournament& tournament, int adjudicator, int debate);

// Stores fresh `repeatMax` and `repeatTotal` from the adjudicator's meetings with its debate's teams.
void refreshPairFigures(Tournament& tournament, Adjudicator& adjudicator);

// Where an adjudicator of this class joins a panel: just after the leading members of a non-zero class
// that is at least its own, so that a panel ordered from the best down stays so.
int insertionPosition(const Tournament& tournament, int debate, int adjudicatorClass);

// Dropping one placed adjudicator on another: with `avoidCollisions` each must be free of conflict in
// the other's debate. Never the same adjudicator, never an unplaced one.
bool canExchangeAdjudicators(const Tournament& tournament, int first, int second, bool avoidCollisions);
// The two exchange their debates and panel positions and get fresh figures. False (and nothing changes)
// unless canExchangeAdjudicators allows it without the collision rule.
bool exchangeAdjudicators(Tournament& tournament, int first, int second);

// Dropping a placed adjudicator on a debate: with `avoidCollisions` only where it is free of conflict.
bool canMoveAdjudicator(const Tournament& tournament, int adjudicator, int debate, bool avoidCollisions);
// The adjudicator leaves its panel (those after it move up) and joins the debate's panel at its
// insertion position (those from there move down). Also brings in an unplaced adjudicator.
bool moveAdjudicator(Tournament& tournament, int adjudicator, int debate);

// The adjudicator leaves its panel, which closes up behind it: no debate, panel position -1.
bool removeAdjudicator(Tournament& tournament, int adjudicator);
// An unplaced adjudicator takes the place of a placed one, which leaves without renumbering.
bool replaceAdjudicator(Tournament& tournament, int placed, int unplaced);

// "R": the chair's `repeatTotal`, -1 without a chair. "F": how many panel members share the most
// common free attribute, 0 for none.
int chairRepeats(const Tournament& tournament, int debate);
int sharedAttributes(const Tournament& tournament, int debate);

// Each distinct free attribute of the panel, in order of first appearance, with its count.
struct AttributeCount {
    std::string text; // UTF-8
    int count = 0;
};
std::vector<AttributeCount> panelAttributes(const Tournament& tournament, int debate);

} // namespace palavrine
