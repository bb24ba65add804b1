/*
 * Prints one tab-separated line per debate of the current round: venue, teams, then panel. Missing
 * venues and empty team places print "-", and pulled-up teams end with "^".
 */
#include "draw_listing.h"

#include "adjudication/panel_moves.h"
#include "model/tournament.h"
#include "store/codepage.h"

#include <ostream>

namespace palavrine::cli {

void printDraw(std::ostream& out, const Tournament& tournament) {
    for (int index = 0; index < tournament.debateCount(); ++index) {
        const Debate& debate = tournament.debates[static_cast<std::size_t>(index)];
        // Venue names are converted from the ANSI codepage to UTF-8, while team and adjudicator
        // names are written as they are stored.
        out << (debate.venue ? utf8FromAnsi(debate.venue->name.view()) : "-");
        for (const Team* team : debate.teams) {
            out << "\t";
            if (team == nullptr)
                out << "-";
            else
                out << team->name.view() << (team->pulledUp ? "^" : "");
        }
        // panelOf yields indexes into tournament.adjudicators for the debate at this index.
        for (int adjudicator : panelOf(tournament, index))
            out << "\t" << tournament.adjudicators[static_cast<std::size_t>(adjudicator)]->name.view();
        out << "\n";
    }
}

} // namespace palavrine::cli
