#include "draw_edit_session.h"

#include "cli_command.h"
#include "cli_prompter.h"
#include "draw_listing.h"
#include "round_pages_report.h"

#include "model/tournament.h"
#include "store/codepage.h"
#include "tabroom/lifecycle.h"
#include "tabroom/save_round.h"

#include <algorithm>
#include <ostream>

namespace palavrine::cli {

bool DrawEditSession::open(const std::string& path) {
    if (!openTournament(m_tournament, path, m_context.prompter))
        return false;
    const std::string round = "round " + std::to_string(m_tournament.roundsDone + 1) + " of branch '" +
                              utf8FromAnsi(m_tournament.branch.view()) + "'";
    if (!m_tournament.isDrawn()) {
        refuse(round + " has not been drawn");
        return false;
    }
    if (!m_tournament.teamsLoaded || !m_tournament.adjudicatorsLoaded || !m_tournament.venuesLoaded ||
        !m_tournament.debatesLoaded) {
        refuse(round + " could not be read completely; nothing was changed");
        return false;
    }
    return true;
}

int DrawEditSession::refuse(const std::string& reason) {
    m_context.err << "palavrine-cli " << m_command << ": " << reason << "\n";
    return kExitFailure;
}

int DrawEditSession::saveAndPrint() {
    if (!saveDrawnRound(m_tournament, m_tournament.motion, m_context.prompter))
        return kExitFailure;
    // As after the draw editor's OK on existing debates; the change itself is saved either way.
    republishRoundPages(m_tournament, m_context, m_command);
    printDraw(m_context.out, m_tournament);
    return kExitSuccess;
}

int DrawEditSession::findTeam(const std::string& name) {
    int index = -1;
    if (m_tournament.findTeamByName(name, index) == nullptr) {
        refuse("no team is named '" + name + "'");
        return -1;
    }
    return index;
}

int DrawEditSession::findAdjudicator(const std::string& name) {
    int index = -1;
    if (m_tournament.findAdjudicatorByName(name, index) == nullptr) {
        refuse("no adjudicator is named '" + name + "'");
        return -1;
    }
    return index;
}

int DrawEditSession::findVenue(const std::string& name) {
    const std::string ansi = ansiFromUtf8(name);
    const int venueCount = std::clamp(m_tournament.venueCount, 0, kMaxVenues);
    for (int index = 0; index < venueCount; ++index)
        if (m_tournament.venues[static_cast<std::size_t>(index)].name == ansi)
            return index;
    refuse("no venue is named '" + name + "'");
    return -1;
}

int DrawEditSession::debateOfVenue(int venue) const {
    const Venue* wanted = &m_tournament.venues[static_cast<std::size_t>(venue)];
    for (int debate = 0; debate < m_tournament.debateCount(); ++debate)
        if (m_tournament.debates[static_cast<std::size_t>(debate)].venue == wanted)
            return debate;
    return -1;
}

} // namespace palavrine::cli
