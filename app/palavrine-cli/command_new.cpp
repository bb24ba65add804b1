// palavrine-cli new: creates a tournament folder the way File > New does, with the settings dialog's
// entries (name, venues, WUDC rules) taken from options and checked by the dialog's rules before
// anything is created.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/tournament.h"
#include "tabroom/new_tournament.h"

#include <ostream>

namespace palavrine::cli {

namespace {

int runNew(const ParsedArguments& arguments, CliContext& context) {
    NewTournamentEntries entries;
    // Without --name, entries.name keeps its default, and newTournamentWithEntries decides the
    // name.
    if (arguments.has("--name"))
        entries.name = arguments.value("--name");
    entries.wudcRules = !arguments.has("--no-wudc");
    // --venue may be repeated. values() keeps the given order, which becomes the venue order.
    entries.venues = arguments.values("--venue");
    // The entries are checked before anything is created, so a bad venue name leaves the folder as
    // it was.
    if (const std::string problem = newTournamentEntriesProblem(entries); !problem.empty())
        return usageError(newCommand().syntax, context.err, problem);

    Tournament tournament;
    const bool created = newTournamentWithEntries(
        tournament, arguments.positionals[0], entries, context.prompter,
        [&context](const std::vector<TemplateCopy>& copies) { context.err << initialisationText(copies); });
    // Only success or failure is returned. No refusal text is printed here.
    return created ? kExitSuccess : kExitFailure;
}

} // namespace

CliCommand newCommand() {
    CliCommand command;
    command.syntax.name = "new";
    command.syntax.summary = "create a tournament in an empty folder";
    command.syntax.arguments = {"PATH.trm"};
    // The final true, set only for --venue, marks the option that runNew reads with values().
    command.syntax.options = {
        {"--name", "NAME", "tournament name (default: the file's name without extension)", false},
        {"--venue", "NAME", "add a venue, in order; \"[SN] NAME\" marks a special-needs venue", true},
        {"--no-wudc", "", "do not apply strict WUDC-compatible settings", false},
    };
    command.syntax.description =
        "Creates the settings file PATH.trm, the 'Data' folder with the files of round 1\n"
        "of the branch 'main', and copies the templates into the folder. The folder must\n"
        "not hold a tournament yet. Venue names have at most 31 characters.\n";
    command.run = runNew;
    return command;
}

} // namespace palavrine::cli
