#pragma once

#include <string>

namespace palavrine {

struct Debate;
struct Tournament;
class Prompter;
class RandomSource;

// Questions and messages of the results commit; the venue name goes in at the "%s".
inline constexpr const char* kRanksDisagreeQuestion =
    "Ranking and speaker points don't agree in venue '%s', accept?";
inline constexpr const char* kSpeakerPointsMessage = "Please check team %i, debater %i in venue '%s.'";
inline constexpr const char* kCheckRanksMessage = "Please check the ranks in venue '%s'.";

// Checks every speaker's points against minimum..maximum, team by team in position order. The
// first one outside fails at once and, when `buffer` is given, leaves the message naming the team,
// the speaker (both from 1) and the venue there. Otherwise every team's points become the sum of its
// speakers' points.
bool CheckSpeakerPoints(Debate& debate, std::string* buffer, int minimum, int maximum);

// Whether the four ranks are 1, 2, 3 and 4, each once.
bool ranksArePlaces(const Debate& debate);

// Random points in minimum..maximum-1 for every speaker of every debate of the round (the minimum when
// the bounds are equal), team points as their sums, and the ranks derived from them.
void RandomiseResults(Tournament& tournament, RandomSource& random);

// Adds one debate's result to its teams and their speakers. `advancing` is -1 in an ordinary round;
// in a knockout round the teams below the first `advancing` places of the team points order drop out,
// and substitutes count like everyone else.
void ApplyDebateResult(Debate& debate, int advancing);

// The results window's OK: blocks a debate whose ranks are not 1..4 once each, asks about every debate
// whose ranks disagree with its team points, blocks speaker points outside the range, then applies
// every debate and orders the teams. False, with nothing applied, when blocked or not accepted.
bool CommitRoundResults(Tournament& tournament, Prompter& prompter);

} // namespace palavrine
