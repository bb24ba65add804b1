#include "serve/draw_snapshot.h"

#include "adjudication/panel_moves.h"
#include "model/prompter.h"
#include "model/tournament.h"
#include "store/atomic_file.h"
#include "store/codepage.h"
#include "store/journaled_change.h"
#include "tabroom/lifecycle.h"

namespace palavrine {

namespace {

ServedTeam servedTeam(const Team& team) {
    ServedTeam served;
    served.name = team.name.str();
    for (const Member& member : team.members)
        if (!member.name.empty())
            served.speakers.push_back(member.name.str());
    return served;
}

} // namespace

DrawSnapshot snapshotOf(const Tournament& tournament) {
    DrawSnapshot snapshot;
    snapshot.tournament = utf8FromAnsi(tournament.name);
    snapshot.round = tournament.roundsDone + 1;
    snapshot.branch = utf8FromAnsi(tournament.branch.view());
    snapshot.motion = utf8FromAnsi(tournament.motion);
    for (std::size_t p = 0; p < kPositions; ++p)
        snapshot.positions[p] = utf8FromAnsi(tournament.positionNames[p].view());
    snapshot.drawn = tournament.isDrawn();
    // A debates file that ends inside a debate still reads, but leaves the draw marked as not loaded,
    // which the main window reports as a problem: half a draw is not shown.
    snapshot.readWhole = tournament.unreadFile.empty() && (!snapshot.drawn || tournament.debatesLoaded);
    if (!snapshot.drawn || !snapshot.readWhole)
        return snapshot;
    for (int index = 0; index < tournament.debateCount(); ++index) {
        const Debate& debate = tournament.debates[static_cast<std::size_t>(index)];
        ServedDebate served;
        if (debate.venue)
            served.venue = utf8FromAnsi(debate.venue->name.view());
        for (std::size_t p = 0; p < kPositions; ++p)
            if (debate.teams[p])
                served.teams[p] = servedTeam(*debate.teams[p]);
        for (int adjudicator : panelOf(tournament, index))
            served.adjudicators.push_back(
                tournament.adjudicators[static_cast<std::size_t>(adjudicator)]->name.str());
        snapshot.debates.push_back(std::move(served));
    }
    return snapshot;
}

bool readDrawSnapshot(const std::string& settingsPath, DrawSnapshot& snapshot) {
    Tournament tournament;
    SilentPrompter silent;
    if (!openTournament(tournament, settingsPath, silent, OpenFor::Watching))
        return false;
    // A change with a journal is putting its files in place (or was cut short and waits for the writer):
    // what was read may be half old, half new.
    if (tournament.unreadFile.empty() && pathExists(tournament.resolve(kJournalFile)))
        tournament.unreadFile = kJournalFile;
    snapshot = snapshotOf(tournament);
    return true;
}

} // namespace palavrine
