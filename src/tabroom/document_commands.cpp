/*
 * Command-line forms of the round's document commands. Each one first opens the tournament at the
 * given path and returns that refusal unchanged. It then calls the same publishing or history
 * routine the windows use. It converts the resulting file names from the ANSI code page to UTF-8
 * for the caller. Refusals without a reason stand for failures the Prompter has already shown.
 */
#include "tabroom/document_commands.h"

#include "model/tournament.h"
#include "publish/round_slides.h"
#include "publish/rtf_documents.h"
#include "store/codepage.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_commands.h"
#include "tabroom/round_documents.h"
#include "tabroom/round_lookup.h"
#include "tabroom/team_history.h"

#include <sstream>

namespace palavrine {

CommandOutcome roundDocumentsCommand(Tournament& tournament, const std::string& path, Prompter& prompter,
                                     std::vector<std::string>& written) {
    if (CommandOutcome opened = openDrawnRound(tournament, path, prompter, true); !opened)
        return opened;
    // The refusal carries no reason, because publishRoundDocuments has already told of its
    // failures.
    if (!publishRoundDocuments(tournament, prompter))
        return CommandOutcome::refused();
    const int round = tournament.roundsDone + 1;
    const std::string branch = tournament.branch.str();
    // The names are taken for round roundsDone + 1 on the tournament's branch and converted to
    // UTF-8. `written` is only filled on success.
    written = {utf8FromAnsi(ballotSheetsFile(round, branch)), utf8FromAnsi(roundOverviewFile(round, branch))};
    return CommandOutcome::success();
}

CommandOutcome roundSlidesCommand(Tournament& tournament, const std::string& path, Prompter& prompter,
                                  std::string& written) {
    if (CommandOutcome opened = openDrawnRound(tournament, path, prompter, true); !opened)
        return opened;
    if (!makeRoundSlides(tournament, prompter, {}))
        return CommandOutcome::refused();
    // As with the documents, the slides file is named for the round after the completed rounds.
    written = utf8FromAnsi(roundSlidesFile(tournament.roundsDone + 1, tournament.branch.view()));
    return CommandOutcome::success();
}

CommandOutcome teamHistoryCommand(Tournament& tournament, const std::string& path, const std::string& team,
                                  Prompter& prompter, std::string& report) {
    // A writer: the history puts the round aside in files of its own while it walks the branch.
    if (CommandOutcome opened = openTournamentToChange(tournament, path, prompter); !opened)
        return opened;
    std::string reason;
    // A negative index means no match; findTeamNamed then supplies the reason text.
    const int index = findTeamNamed(tournament, team, reason);
    if (index < 0)
        return CommandOutcome::refused(reason);
    std::ostringstream text;
    // Whatever history text was produced is kept in `report`, even when the history stops early.
    const bool complete = WriteTeamHistory(tournament, tournament.team(index).ident, text, prompter);
    report = text.str();
    return complete ? CommandOutcome::success()
                    : CommandOutcome::refused("the history could not be completed");
}

} // namespace palavrine
