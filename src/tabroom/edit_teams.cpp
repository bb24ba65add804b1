// The main window's "Edit teams" around the team editor, and the command line's changes made through
// the same editor rules.
#include "tabroom/edit_teams.h"

#include "draw/standings.h"
#include "model/prompter.h"
#include "model/tournament.h"
#include "store/atomic_file.h"
#include "store/journaled_change.h"
#include "store/paths.h"
#include "store/teams_file.h"
#include "tabroom/advance_round.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/registration_pages.h"
#include "tabroom/round_documents.h"
#include "tabroom/round_loading.h"
#include "tabroom/teams_form.h"
#include "tabroom/writable_round.h"

namespace palavrine {

namespace {

// Writes the teams file of the round being prepared inside a journaled change, then republishes
// what depends on it. False when the round is no longer writable or a write or commit was
// cancelled; editTeams then reloads the round.
bool saveEditedTeams(Tournament& tournament, Prompter& prompter, RepublishReport* report) {
    // Checked again: the editor may have been open for a long time.
    if (!ensureWritableRound(tournament, prompter))
        return false;
    {
        // The braces end the change's scope before sorting and publishing, so pages are only
        // written after the teams file was committed.
        JournaledChange change(tournament.folder);
        // The round being prepared is one past the finished ones: with 3 rounds done, round 4's
        // teams file is written.
        const std::string path = teamsPath(tournament.roundsDone + 1, tournament.branch.view());
        if (!writeDataFileWithRetry(
                prompter, path,
                [&] { return writeTeams(tournament, path, tournament.teamCount(), false); }) ||
            !commitWithRetry(change, prompter))
            return false;
    }
    SortTeams(tournament, true);
    publishRegistrationPages(tournament, prompter, false, kTeamsOverviewPage | kInstitutionsPage);
    // The round's ballots and overview exist only once it is drawn, so they are republished only
    // then.
    if (tournament.isDrawn())
        publishRoundDocuments(tournament, prompter);
    // The status message is shown only when countLaterRounds found at least one later round.
    if (countLaterRounds(tournament, prompter, report) > 0)
        prompter.tell(kStatusTitle, kRoundOverviewsUpdatedMessage);
    return true;
}

// Exact match on the Name column, first row wins; -1 when none matches, which callers take as not
// found.
int rowNamed(const TeamsForm& form, const std::string& name) {
    for (int row = 0; row < form.rowCount(); ++row)
        if (form.cell(row, TeamColumn::Name) == name)
            return row;
    return -1;
}

CommandOutcome notFound(const std::string& name) {
    return CommandOutcome::refused("no team is named '" + name + "'");
}

// Every text is checked before the form is touched, so a text refusal leaves the form as it
// opened; a refusal from form.addTeam carries no reason.
CommandOutcome addTeam(TeamsForm& form, const TeamChange& change) {
    if (std::string problem = teamTextProblem(change.name, "team name"); !problem.empty())
        return CommandOutcome::refused(problem);
    if (std::string problem = teamTextProblem(change.institution, "institution"); !problem.empty())
        return CommandOutcome::refused(problem);
    for (const std::string& speaker : change.speakers)
        if (std::string problem = teamTextProblem(speaker, "speaker name"); !problem.empty())
            return CommandOutcome::refused(problem);
    if (!form.addTeam())
        return CommandOutcome::refused();
    form.setName(change.name);
    if (!change.institution.empty())
        form.typeInstitution(0, change.institution, true);
    // Speakers fill member slots 0, 1, ... in the order given; slots beyond the list are left as
    // the form made them.
    for (std::size_t index = 0; index < change.speakers.size(); ++index) {
        form.selectMember(static_cast<int>(index));
        form.setMemberName(change.speakers[index]);
    }
    return CommandOutcome::success();
}

CommandOutcome applyChange(TeamsForm& form, const TeamChange& change) {
    if (change.kind == TeamChange::Kind::Add)
        return addTeam(form, change);
    const int row = rowNamed(form, change.name);
    if (row < 0)
        return notFound(change.name);
    // The row is selected first because the actions below work on the selection, not on a row
    // number.
    form.select({row});
    switch (change.kind) {
    case TeamChange::Kind::Rename:
        if (std::string problem = teamTextProblem(change.newName, "team name"); !problem.empty())
            return CommandOutcome::refused(problem);
        form.setName(change.newName);
        break;
    case TeamChange::Kind::Activate:
    case TeamChange::Kind::Deactivate: {
        const bool activate = change.kind == TeamChange::Kind::Activate;
        // The round's permission is checked before the team's state, so a round that forbids
        // activation reports that even for a team already in the asked state.
        if (!form.activationEnabled())
            return CommandOutcome::refused(kActivationNotAllowed);
        // Deactivate on an inactive team: activate is false, rowActive is false, they match, so it
        // is refused as "already inactive".
        if (form.rowActive(row) == activate)
            return CommandOutcome::refused("the team '" + change.name + "' is already " +
                                           (activate ? "active" : "inactive"));
        form.toggleActivation();
        break;
    }
    case TeamChange::Kind::Remove:
        if (!form.removeSelected())
            return CommandOutcome::refused(kRemoveTeamsNotAllowed);
        break;
    // Add returned above; the case only keeps the switch covering every kind.
    case TeamChange::Kind::Add:
        break;
    }
    return CommandOutcome::success();
}

} // namespace

EditTeamsOutcome editTeams(Tournament& tournament, Prompter& prompter, const std::function<bool()>& editor,
                           RepublishReport* report) {
    if (!ensureWritableRound(tournament, prompter))
        return EditTeamsOutcome::Declined;
    const std::string debates = debatesPath(tournament.roundsDone + 1, tournament.branch.view());
    // The caution is asked only when the debates file of the round being prepared exists; Cancel
    // returns before the editor opens.
    if (fileExists(tournament.resolve(debates)) && !prompter.askOkCancel(kAlertTitle, kEditTeamsCaution))
        return EditTeamsOutcome::Declined;
    if (!editor()) {
        // A round that does not read is told, and stays read-only.
        (void)loadRound(tournament, false, prompter);
        return EditTeamsOutcome::Cancelled;
    }
    if (!saveEditedTeams(tournament, prompter, report)) {
        // What is in memory must not pass for what is stored: the next command would build on it.
        (void)loadRound(tournament, false, prompter);
        return EditTeamsOutcome::NotSaved;
    }
    return EditTeamsOutcome::Saved;
}

CommandOutcome changeTeams(Tournament& tournament, const TeamChange& change, Prompter& prompter,
                           RepublishReport* report) {
    // Stays a reason-less refusal when editTeams declines before the editor runs.
    CommandOutcome applied = CommandOutcome::refused();
    const EditTeamsOutcome outcome = editTeams(
        tournament, prompter,
        [&] {
            TeamsForm form(tournament, prompter);
            applied = applyChange(form, change);
            // The editor's OK is asked only after the change succeeded; a failed change returns
            // false and counts as cancelled.
            return applied.done && form.confirm();
        },
        report);
    switch (outcome) {
    case EditTeamsOutcome::Saved:
        return CommandOutcome::success();
    case EditTeamsOutcome::Cancelled:
        // Cancelled after a successful change means the OK itself refused and already told why;
        // otherwise the change's own reason is passed on.
        return applied.done ? CommandOutcome::refused() : applied;
    case EditTeamsOutcome::Declined:
    case EditTeamsOutcome::NotSaved:
        break;
    }
    return CommandOutcome::refused("nothing was changed");
}

std::string teamListText(Tournament& tournament) {
    // A silent prompter lets the form be built for reading without asking or telling anyone.
    SilentPrompter silent;
    const TeamsForm form(tournament, silent);
    std::string text;
    for (int column = 0; column < kTeamColumnCount; ++column)
        text += std::string(column ? "\t" : "") + kTeamColumnCaptions[column];
    text += "\n";
    for (int row = 0; row < form.rowCount(); ++row) {
        for (int column = 0; column < kTeamColumnCount; ++column)
            text += (column ? "\t" : "") + form.cell(row, static_cast<TeamColumn>(column));
        text += "\n";
    }
    return text;
}

} // namespace palavrine
