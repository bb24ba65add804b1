/*
 * Opens the drawn round, prints refusals under the command's name, and saves a changed round.
 * Commands call open first, then either refuse or saveAndPrint depending on whether their change
 * succeeded.
 */
#include "draw_edit_session.h"

#include "cli_command.h"
#include "cli_prompter.h"
#include "draw_listing.h"
#include "round_pages_report.h"

#include "model/tournament.h"
#include "tabroom/advance_round.h"
#include "tabroom/round_commands.h"

#include <ostream>

namespace palavrine::cli {

bool DrawEditSession::open(const std::string& path) {
    const CommandOutcome opened = openDrawnRound(m_tournament, path, m_context.prompter, true);
    if (!opened)
        refuse(opened);
    // Returns the done flag, so callers only learn success or failure; the refusal has already
    // been printed.
    return opened.done;
}

int DrawEditSession::refuse(const CommandOutcome& outcome, const std::string& hint) {
    CommandOutcome shown = outcome;
    // The hint is appended with no separator, so it must bring its own leading space or
    // punctuation.
    shown.reason += hint;
    return printRefusal(shown, m_context, m_command);
}

int DrawEditSession::saveAndPrint() {
    RepublishReport pages;
    if (const CommandOutcome saved = saveChangedRound(m_tournament, m_context.prompter, pages); !saved)
        return refuse(saved);
    // As after the draw editor's OK on existing debates; the change itself is saved either way.
    printRepublishReport(pages, m_context, m_command);
    printDraw(m_context.out, m_tournament);
    return kExitSuccess;
}

} // namespace palavrine::cli
