/*
 * Command-line counterparts of the branch, round, break and venue dialogs. Each public command
 * opens the tournament at `path` itself, with openTournamentToChange or with openTournament for
 * Changing or Reading. It then checks the request against what the dialog would offer, returning a
 * refused CommandOutcome with a reason before anything is stored. Branch and round moves end in
 * keepPosition, which writes the settings file so the new position outlives the process. Venue
 * changes are staged on a SettingsForm by changeVenueList, then applied and saved as the dialog's
 * OK does.
 */
#include "tabroom/settings_commands.h"

#include "model/tournament.h"
#include "store/codepage.h"
#include "store/settings_file.h"
#include "tabroom/break_parameters.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/lifecycle.h"
#include "tabroom/name_rules.h"
#include "tabroom/round_commands.h"
#include "tabroom/rounds.h"
#include "tabroom/settings_form.h"
#include "tabroom/status_report.h"

#include <algorithm>

namespace palavrine {

namespace {

// Writes only the settings file. A Cancel in the retry prompt gives a refusal without text, since
// the prompter has already spoken.
CommandOutcome keepPosition(Tournament& tournament, Prompter& prompter) {
    return writeDataFileWithRetry(prompter, tournament.fileName, [&] { return writeSettings(tournament); })
               ? CommandOutcome::success()
               : CommandOutcome::refused();
}

// Converts each ANSI name to UTF-8 and puts ", " between them: {"main", "b2"} gives "main, b2",
// and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& texts) {
    std::string result;
    for (const std::string& text : texts)
        result += (result.empty() ? "" : ", ") + utf8FromAnsi(text);
    return result;
}

// A 1-based place of the venue list; empty when there is a venue there.
std::string placeProblem(const SettingsForm& form, int place) {
    // The place is 1-based. With 3 venues, places 1 to 3 pass, and 0 or 4 give "there is no venue
    // 4; the list has 3".
    const auto count = static_cast<int>(form.venues().size());
    if (place >= 1 && place <= count)
        return {};
    return "there is no venue " + std::to_string(place) + "; the list has " + std::to_string(count);
}

// The changes made on the dialog's form, as a user would make them; empty when all could be.
std::string changeVenueList(SettingsForm& form, const VenueChanges& changes) {
    // Rename keeps the size and order of the list, so the place checked for removal still means
    // the list as it stood. Add only appends at the end.
    if (changes.rename) {
        const auto& [place, name] = *changes.rename;
        if (std::string problem = placeProblem(form, place); !problem.empty())
            return problem;
        // The name is converted to ANSI before the rule check, so venueNameProblem sees the bytes
        // the form will store. setSelectedName then cleans them.
        const std::string ansi = ansiFromUtf8(name);
        if (std::string problem = venueNameProblem(ansi); !problem.empty())
            return problem;
        // The form's selection is 0-based.
        form.select(place - 1);
        form.setSelectedName(ansi);
    }
    if (changes.remove) {
        if (std::string problem = placeProblem(form, *changes.remove); !problem.empty())
            return problem;
        form.select(*changes.remove - 1);
        // removeVenue checks the form's enabled rule: a selection, no completed rounds, nothing
        // drawn, and the latest round.
        if (!form.removeVenue())
            return "a venue can be removed only before the first round is drawn";
    }
    if (changes.add) {
        const std::string ansi = ansiFromUtf8(*changes.add);
        if (std::string problem = venueNameProblem(ansi); !problem.empty())
            return problem;
        // The capacity is checked against the size the list would have after adding.
        if (std::string problem = venueCountProblem(form.venues().size() + 1); !problem.empty())
            return problem;
        // addVenue appends "unnamed" and selects it, so the next two calls set the new line, not
        // the renamed one.
        if (!form.addVenue())
            return "venues can be added only in the latest round of the branch";
        form.setSelectedName(ansi);
        form.setSelectedSpecial(changes.addSpecialNeeds);
    }
    return {};
}

} // namespace

CommandOutcome startBranchAndStay(Tournament& tournament, const std::string& path, const std::string& name,
                                  Prompter& prompter) {
    if (CommandOutcome opened = openTournamentToChange(tournament, path, prompter); !opened)
        return opened;
    // startBranch tells its own refusals through the prompter, so the outcome carries no text.
    if (!startBranch(tournament, ansiFromUtf8(name), prompter))
        return CommandOutcome::refused();
    return keepPosition(tournament, prompter);
}

CommandOutcome selectRoundAndStay(Tournament& tournament, const std::string& path, int rounds,
                                  const std::string& branch, Prompter& prompter) {
    // Only the writer's lock: moving away from a round that did not read whole must stay possible.
    std::string refusal;
    if (!openTournament(tournament, path, prompter, OpenFor::Changing, &refusal))
        return CommandOutcome::refused(refusal);
    // The offered counts are the ones the dialog lists. The message uses the last entry as the
    // highest.
    const std::vector<int> offered = availableRounds(tournament);
    if (offered.empty())
        return CommandOutcome::refused("the tournament has no round files");
    // With offered {0, 1, 2, 3} and rounds 5, the refusal reads "there are round files for 0 to 3
    // completed rounds".
    if (std::find(offered.begin(), offered.end(), rounds) == offered.end())
        return CommandOutcome::refused("there are round files for 0 to " + std::to_string(offered.back()) +
                                       " completed rounds");
    const std::string ansi = ansiFromUtf8(branch);
    // Branch names are compared as ANSI bytes. joined converts them back to UTF-8 for the message.
    const std::vector<std::string> branches = branchesOfRound(tournament, rounds);
    if (std::find(branches.begin(), branches.end(), ansi) == branches.end())
        return CommandOutcome::refused("after " + std::to_string(rounds) +
                                       " completed rounds there is no branch '" + branch +
                                       "' (there are: " + joined(branches) + ")");
    if (!chooseRound(tournament, rounds, ansi, prompter))
        return CommandOutcome::refused();
    return keepPosition(tournament, prompter);
}

CommandOutcome setBreakParameters(Tournament& tournament, const std::string& path,
                                  std::optional<int> breakRounds, std::optional<int> breakSize,
                                  Prompter& prompter) {
    if (CommandOutcome opened = openTournamentToChange(tournament, path, prompter); !opened)
        return opened;
    // Both values are checked before either is stored, so a bad breakSize also keeps a valid
    // breakRounds from being saved.
    if (breakRounds)
        if (std::string problem = breakRoundsProblem(tournament, *breakRounds); !problem.empty())
            return CommandOutcome::refused(problem);
    if (breakSize)
        if (std::string problem = breakSizeProblem(*breakSize); !problem.empty())
            return CommandOutcome::refused(problem);
    // If changeBreakRounds fails, changeBreakSize is not called, and the outcome is
    // kBreakParametersNotSaved.
    const bool saved = (!breakRounds || changeBreakRounds(tournament, *breakRounds)) &&
                       (!breakSize || changeBreakSize(tournament, *breakSize));
    return saved ? CommandOutcome::success() : CommandOutcome::refused(kBreakParametersNotSaved);
}

CommandOutcome changeVenues(Tournament& tournament, const std::string& path, const VenueChanges& changes,
                            Prompter& prompter) {
    // Only listing the venues reads, and never waits for a writer.
    if (!changes.any()) {
        // With no changes the tournament is only opened for reading. Success lets the caller list
        // the venues with venueListText.
        std::string refusal;
        return openTournament(tournament, path, prompter, OpenFor::Reading, &refusal)
                   ? CommandOutcome::success()
                   : CommandOutcome::refused(refusal);
    }
    if (CommandOutcome opened = openTournamentToChange(tournament, path, prompter); !opened)
        return opened;
    // The form is filled from the freshly opened tournament, so its enabled rules follow the round
    // as it is on disk.
    SettingsForm form(tournament);
    if (std::string problem = changeVenueList(form, changes); !problem.empty())
        return CommandOutcome::refused(problem);
    // apply checks every venue name, not just the changed ones, and tells any problem through the
    // prompter. The save runs only after apply has stored the form.
    if (!form.apply(tournament, prompter) || !saveVenuesAndSettings(tournament, prompter))
        return CommandOutcome::refused();
    return CommandOutcome::success();
}

// Each line is converted to UTF-8 and ends with "\n", so an empty list gives an empty string.
std::string venueListText(const Tournament& tournament) {
    std::string text;
    for (const std::string& line : SettingsForm(tournament).lines())
        text += utf8FromAnsi(line) + "\n";
    return text;
}

} // namespace palavrine
