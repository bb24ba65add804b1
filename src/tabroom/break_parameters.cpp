// The break parameters of the main window as plain commands: store, re-estimate, save.
#include "tabroom/break_parameters.h"

#include "draw/break_estimate.h"
#include "model/tournament.h"
#include "store/settings_file.h"
#include "tabroom/status_report.h"
#include "tabroom/status_text.h"

#include <algorithm>
#include <iterator>

namespace palavrine {

namespace {

// Runs for a new value or to bring a missing estimate back; the settings file is rewritten only when
// the value really changed, and only while a tournament is open (there is no file otherwise). A
// tournament read while another process was its writer, or whose round did not read whole, keeps
// the value in memory only (false).
bool changeBreakParameter(Tournament& tournament, int32_t Tournament::*field, int value) {
    const bool changed = tournament.*field != value;
    if (!changed && tournament.breakpointEstimate != -1)
        return true;
    tournament.*field = value;
    updateBreakEstimate(tournament);
    if (!changed || tournament.fileName.empty())
        return true;
    if ((tournament.readWithoutLock && !tournament.writerLock) || !tournament.unreadFile.empty())
        return false;
    return writeSettings(tournament);
}

} // namespace

bool changeBreakRounds(Tournament& tournament, int breakRounds) {
    return changeBreakParameter(tournament, &Tournament::breakRounds, breakRounds);
}

bool changeBreakSize(Tournament& tournament, int breakSize) {
    return changeBreakParameter(tournament, &Tournament::breakSize, breakSize);
}

bool settleBreakParametersAfterOpen(Tournament& tournament) {
    if (tournament.breakRounds >= tournament.roundsDone || tournament.knockout)
        return changeBreakSize(tournament, tournament.breakSize);
    return changeBreakRounds(tournament, tournament.roundsDone);
}

std::string breakRoundsProblem(const Tournament& tournament, long long breakRounds) {
    if (breakRounds < 1 || breakRounds > kMostBreakRounds)
        return "the break comes after 1 to " + std::to_string(kMostBreakRounds) + " qualification rounds";
    if (breakRounds < tournament.roundsDone)
        return "the break cannot come before the " + std::to_string(tournament.roundsDone) +
               " rounds already completed";
    return {};
}

std::string breakSizeProblem(long long breakSize) {
    if (std::find(std::begin(kBreakSizes), std::end(kBreakSizes), breakSize) != std::end(kBreakSizes))
        return {};
    return "the break size is one of 4, 8, 16, 32 and 64 teams";
}

std::string breakParametersText(const Tournament& tournament) {
    return "Knockout rounds: " + std::to_string(tournament.breakSize) + " teams after " +
           std::to_string(tournament.breakRounds) + " completed qualification rounds\n" +
           kBreakpointEstimateLabel + " " + breakValueText(tournament.breakpointEstimate) + "\n" +
           kRelevantDebatesLabel + " " + breakValueText(tournament.relevantDebates) + "\n";
}

} // namespace palavrine
