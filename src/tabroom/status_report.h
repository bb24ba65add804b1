#pragma once

// The main window's report of the open tournament as text, for the command line's `status`: the same
// labels and values as the window shows (mainWindowState).

#include <string>

namespace palavrine {

struct MainWindowState;
struct Tournament;

// Labels of the main window's report.
inline constexpr const char* kTournamentNameLabel = "Tournament name:";
inline constexpr const char* kActiveTeamsLabel = "Active teams:";
inline constexpr const char* kCurrentPositionLabel = "Current position:";
inline constexpr const char* kBreakpointEstimateLabel = "Breakpoint estimate:";
inline constexpr const char* kRelevantDebatesLabel = "Relevant debates:";

// One line per value, "LABEL VALUE", in UTF-8.
std::string statusReport(const MainWindowState& state);
// The "Current position:" line alone.
std::string currentPositionLine(const Tournament& tournament);

// The current round's teams, adjudicators and venues were read completely: what the report shows of
// them is the whole round.
bool roundReadCompletely(const Tournament& tournament);

} // namespace palavrine
