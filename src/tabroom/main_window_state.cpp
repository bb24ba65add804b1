/*
 * Computes everything the main window shows and enables from the tournament, and keeps the "Recent
 * tournaments" list. mainWindowState builds a fresh MainWindowState on each call, so nothing
 * carries over between commands. While no tournament is open, the tournament entries stay disabled
 * and the break controls keep their struct defaults. The recent-list helpers take the list by
 * value and return the changed copy; withRecentTournament first calls withoutRecentTournament to
 * drop duplicates.
 */
#include "tabroom/main_window_state.h"

#include "model/tournament.h"
#include "store/codepage.h"
#include "tabroom/status_text.h"

#include <algorithm>

namespace palavrine {

namespace {

constexpr int kBreakRoundsLimit = 99;
constexpr int kBreakSizePositionLimit = 4;

// Break sizes are 8, 16, 32, ... teams; the control counts the doublings above 4.
int breakSizePosition(int breakSize) {
    // Counts doublings until the next size would exceed breakSize, stopping at the limit. For
    // example, 16 gives position 2 (16 >= 8, 16 >= 16, 16 < 32), shown as 4 << 2 = 16. Any value
    // below 8 gives 0, and 1000 stops at 4.
    int position = 0;
    while (position < kBreakSizePositionLimit && breakSize >= (8 << position))
        ++position;
    return position;
}

} // namespace

MainWindowState mainWindowState(const Tournament& tournament) {
    MainWindowState state;
    // An empty name is what marks "no tournament open".
    state.open = !tournament.name.empty();
    state.drawn = state.open && tournament.isDrawn();
    // The name is kept in the ANSI code page, so the title converts it to UTF-8 before adding the
    // program name.
    state.title = state.open ? utf8FromAnsi(tournament.name) + " \u2014 " + kProgramName : kProgramName;
    state.tournamentName = state.open ? tournament.name : kNoTournamentName;
    state.activeTeams = std::to_string(tournament.activeTeamCount);
    state.status = roundStatusText(tournament);
    state.breakpointEstimate = breakValueText(tournament.breakpointEstimate);
    state.relevantDebates = breakValueText(tournament.relevantDebates);

    // Every entry that needs an open tournament is set in one chain, so they can never disagree.
    state.teams = state.adjudicators = state.venuesSettings = state.createBranch = state.closeTournament =
        state.folders = state.createRound = state.selectRound = state.breakControls = state.open;
    state.assignAdjudicators = state.roundSlides = state.enterResults = state.drawn;

    if (state.open) {
        // The break rounds can never be set below the rounds already done. For example, roundsDone
        // 3 and breakRounds 1 give a minimum of 3 and a position of 3.
        state.breakRoundsMinimum = std::clamp(tournament.roundsDone, 0, kBreakRoundsLimit);
        state.breakRoundsPosition =
            std::clamp(tournament.breakRounds, state.breakRoundsMinimum, kBreakRoundsLimit);
        state.breakSizePosition = breakSizePosition(tournament.breakSize);
        state.breakSizeShown = 4 << state.breakSizePosition;
    }
    // This is reported only for a drawn round, so a closed tournament or an undrawn round never
    // warns.
    state.debatesProblem = state.drawn && !tournament.debatesLoaded;
    return state;
}

std::vector<std::string> withRecentTournament(std::vector<std::string> recent, const std::string& path) {
    // The path is removed before it is reinserted, so it appears once and moves to the top instead
    // of being duplicated.
    recent = withoutRecentTournament(std::move(recent), path);
    recent.insert(recent.begin(), path);
    // Trimming from the end drops the oldest entries.
    if (recent.size() > kRecentTournamentsLimit)
        recent.resize(kRecentTournamentsLimit);
    return recent;
}

std::vector<std::string> withoutRecentTournament(std::vector<std::string> recent, const std::string& path) {
    // std::erase removes every entry equal to the path, not just the first.
    std::erase(recent, path);
    return recent;
}

} // namespace palavrine
