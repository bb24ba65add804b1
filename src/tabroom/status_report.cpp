/*
 * Renders the main window's state as five "label value" lines for the status command. The
 * tournament name and position are converted from the ANSI code page to UTF-8; the other values
 * are used as they are.
 */
#include "tabroom/status_report.h"

#include "model/tournament.h"
#include "store/codepage.h"
#include "tabroom/main_window_state.h"
#include "tabroom/status_text.h"

namespace palavrine {

namespace {

// Builds "label value\n"; ("Active teams:", "12") gives "Active teams: 12\n".
std::string line(const char* label, const std::string& value) {
    return std::string(label) + " " + value + "\n";
}

} // namespace

std::string statusReport(const MainWindowState& state) {
    return line(kTournamentNameLabel, utf8FromAnsi(state.tournamentName)) +
           line(kActiveTeamsLabel, state.activeTeams) +
           line(kCurrentPositionLabel, utf8FromAnsi(state.status)) +
           line(kBreakpointEstimateLabel, state.breakpointEstimate) +
           line(kRelevantDebatesLabel, state.relevantDebates);
}

std::string currentPositionLine(const Tournament& tournament) {
    return line(kCurrentPositionLabel, utf8FromAnsi(roundStatusText(tournament)));
}

// The debates are not part of this check.
bool roundReadCompletely(const Tournament& tournament) {
    return tournament.teamsLoaded && tournament.adjudicatorsLoaded && tournament.venuesLoaded;
}

} // namespace palavrine
