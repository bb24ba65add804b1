#pragma once

#include <string>
#include <vector>

namespace palavrine {

struct Tournament;

// A results text: one line per drawn team, its fields separated by tabs: the team's name, its rank, the
// points of each speaker, and optionally "sub" when a substitute team debated in its place. Blank
// lines are skipped; lines end in LF or CR LF.
inline constexpr const char* kSubstituteMark = "sub";

// Something wrong with a results text: its line (from 1), or 0 for the text as a whole.
struct ResultsTextProblem {
    int line = 0;
    std::string message; // UTF-8
};

// Enters the results the text gives into the current round's debates, as typing them into the results
// window would (ranks and points as typed, team points as the speakers' sums), and returns every
// problem: a line that is not a team's result, a team that does not debate or comes twice, a
// substitute in a knockout round, and each drawn team without a line. Nothing is checked against the
// ranks or the points' range; the commit does that. Entries are made only from good lines, so the
// caller should store nothing while any problem is left.
std::vector<ResultsTextProblem> readResultsText(Tournament& tournament, const std::string& text);

} // namespace palavrine
