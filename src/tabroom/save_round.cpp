/*
 * Confirms a drawn round in storage. The motion is first flattened to one line and refused when
 * blank, and the round is checked with ensureWritableRound before anything changes. The
 * JournaledChange is constructed before the first write, so the settings file and the five
 * per-round files fall inside one change. Each write goes through writeDataFileWithRetry, and the
 * && chain stops at the first false, so commitWithRetry runs only after every file was written.
 */
#include "tabroom/save_round.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "store/adjudicators_file.h"
#include "store/debates_file.h"
#include "store/journaled_change.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "store/teams_file.h"
#include "store/venues_file.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/name_rules.h"
#include "tabroom/writable_round.h"

#include <algorithm>

namespace palavrine {
namespace {

// Replaces each byte below 0x20 with a blank and keeps the length, so "a\r\nb" becomes "a  b". The
// cast to unsigned char leaves DEL and ANSI bytes from 0x80 up untouched.
std::string oneLineMotion(const std::string& motion) {
    std::string line = motion;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return line;
}

} // namespace

bool saveDrawnRound(Tournament& tournament, const std::string& motion, Prompter& prompter) {
    // The check runs on the flattened text, so a motion made only of line breaks or tabs is
    // refused as well.
    const std::string line = oneLineMotion(motion);
    // The debates file keeps the motion after leading blanks are skipped: a blank one would read back empty.
    if (isBlank(line)) {
        prompter.tell(kAlertTitle, kMotionMissing);
        return false;
    }
    if (!ensureWritableRound(tournament, prompter))
        return false;
    // The motion is stored on the tournament before the writes because writeSettings and
    // writeDebates take it from there.
    tournament.motion = line;
    // The settings and the round's files land together or not at all.
    JournaledChange change(tournament.folder);
    if (!writeDataFileWithRetry(prompter, tournament.fileName, [&] { return writeSettings(tournament); }))
        return false;

    // The files are those of the round being drawn, the one after the completed rounds: with
    // roundsDone 3 they are round 4's files.
    const int round = tournament.roundsDone + 1;
    const std::string_view branch = tournament.branch.view();
    const std::string teams = teamsPath(round, branch);
    const std::string adjudicators = adjudicatorsPath(round, branch);
    const std::string venues = venuesPath(round, branch);
    const std::string debates = debatesPath(round, branch);
    const std::string exportFile = debatesExportPath(round, branch);
    // The order of the chain is the order of the writes. A Cancel on, say, the venues file means
    // the debates file, the export and the commit are never attempted.
    return writeDataFileWithRetry(
               prompter, teams,
               [&] { return writeTeams(tournament, teams, tournament.teamCount(), false); }) &&
           writeDataFileWithRetry(prompter, adjudicators,
                                  [&] { return writeAdjudicators(tournament, adjudicators); }) &&
           writeDataFileWithRetry(prompter, venues, [&] { return writeRoundVenues(tournament); }) &&
           writeDataFileWithRetry(prompter, debates, [&] { return writeDebates(tournament, debates); }) &&
           writeDataFileWithRetry(prompter, exportFile,
                                  [&] { return exportDebates(tournament, exportFile); }) &&
           commitWithRetry(change, prompter);
}

} // namespace palavrine
