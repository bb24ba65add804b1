// palavrine-cli teams: the team editor's list, and its changes one at a time.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/tournament.h"
#include "tabroom/command_outcome.h"
#include "tabroom/edit_teams.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_commands.h"

#include <ostream>

namespace palavrine::cli {

namespace {

// The options that each ask for one change. readChange counts them to allow only one, and runTeams
// uses them to tell a change from a plain listing.
const char* const kChangeOptions[] = {"--add", "--rename", "--activate", "--deactivate", "--remove"};

// Splits at every comma and keeps empty pieces: "A,B" gives {"A", "B"}, "A" gives {"A"}, and
// "A,,B" gives three names, which readChange then refuses as more than two.
std::vector<std::string> splitSpeakers(const std::string& text) {
    std::vector<std::string> speakers;
    std::size_t start = 0;
    // The loop has no condition and ends only through the return once find reports npos, so the
    // text after the last comma is always kept.
    for (std::size_t comma = text.find(',');; comma = text.find(',', start)) {
        speakers.push_back(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return speakers;
        start = comma + 1;
    }
}

// The change the options ask for; false with `problem` for a command line that asks for none or more.
bool readChange(const ParsedArguments& arguments, TeamChange& change, std::string& problem) {
    int given = 0;
    for (const char* option : kChangeOptions)
        given += arguments.has(option) ? 1 : 0;
    // A second positional is NEW, which only --rename uses.
    const bool hasNewName = arguments.positionals.size() > 1;
    if (given > 1) {
        problem = "one change at a time: --add, --rename, --activate, --deactivate or --remove";
        return false;
    }
    // Speakers and institution describe only a team being added; with any other change they are
    // refused here instead of being ignored.
    if ((arguments.has("--speakers") || arguments.has("--institution")) && !arguments.has("--add")) {
        problem = "--speakers and --institution go with --add";
        return false;
    }
    // Covers both directions: NEW without --rename is an unexpected argument, and --rename without
    // NEW lacks its new name.
    if (hasNewName != arguments.has("--rename")) {
        problem = hasNewName ? "unexpected argument '" + arguments.positionals[1] + "'"
                             : "--rename takes the team's name and its new name";
        return false;
    }
    // At this point exactly one change option is present, because runTeams calls this only when
    // something asks for a change, and a lone NEW or lone --speakers/--institution has already
    // failed above. The last branch can therefore only be --remove.
    if (arguments.has("--add")) {
        change.kind = TeamChange::Kind::Add;
        change.name = arguments.value("--add");
        change.institution = arguments.value("--institution");
        if (arguments.has("--speakers"))
            change.speakers = splitSpeakers(arguments.value("--speakers"));
        // Only more than two names is refused here; one name, or none when --speakers is absent,
        // is passed on to changeTeams.
        if (change.speakers.size() > 2) {
            problem = "--speakers takes two names separated by a comma";
            return false;
        }
    } else if (arguments.has("--rename")) {
        change.kind = TeamChange::Kind::Rename;
        change.name = arguments.value("--rename");
        change.newName = arguments.positionals[1];
    } else if (arguments.has("--activate")) {
        change.kind = TeamChange::Kind::Activate;
        change.name = arguments.value("--activate");
    } else if (arguments.has("--deactivate")) {
        change.kind = TeamChange::Kind::Deactivate;
        change.name = arguments.value("--deactivate");
    } else {
        change.kind = TeamChange::Kind::Remove;
        change.name = arguments.value("--remove");
    }
    return true;
}

int runTeams(const ParsedArguments& arguments, CliContext& context) {
    // NEW, --speakers and --institution also count as asking for a change, so readChange reports
    // their misuse instead of a listing silently ignoring them.
    bool changing =
        arguments.positionals.size() > 1 || arguments.has("--speakers") || arguments.has("--institution");
    for (const char* option : kChangeOptions)
        changing = changing || arguments.has(option);
    TeamChange change;
    std::string problem;
    // The options are checked before the tournament is opened, so misuse returns the usage status
    // without touching the file.
    if (changing && !readChange(arguments, change, problem))
        return usageError(teamsCommand().syntax, context.err, problem);
    Tournament tournament;
    if (!changing) {
        // Only listing: never waits for, nor stops, a writer.
        if (!openTournament(tournament, arguments.positionals[0], context.prompter, OpenFor::Reading))
            return kExitFailure;
    } else if (const CommandOutcome opened =
                   openTournamentToChange(tournament, arguments.positionals[0], context.prompter);
               !opened) {
        // A refused opening for change prints its reason under "teams"; the reading path above
        // returns the failure status without printing anything itself.
        return printRefusal(opened, context, "teams");
    }
    // Listing alone changes nothing; with a change, a refusal stops before the list is printed.
    if (changing) {
        if (const CommandOutcome changed = changeTeams(tournament, change, context.prompter); !changed)
            return printRefusal(changed, context, "teams");
    }
    // After a change the list reflects it, as the editor's list would after OK.
    context.out << teamListText(tournament);
    return kExitSuccess;
}

} // namespace

CliCommand teamsCommand() {
    CliCommand command;
    command.syntax.name = "teams";
    command.syntax.summary = "list the teams, or add, rename, (de)activate or remove one";
    command.syntax.arguments = {"PATH.trm", "NEW"};
    // Makes NEW optional, so plain listing and all changes except --rename run with only the path.
    command.syntax.optionalArguments = 1;
    command.syntax.options = {
        {"--add", "NAME", "add a team of this name (inactive when the round is drawn)", false},
        {"--speakers", "A,B", "the new team's two speakers", false},
        {"--institution", "I", "the new team's institution", false},
        {"--rename", "NAME", "rename the team NAME to NEW", false},
        {"--activate", "NAME", "let the team take part in the draw again", false},
        {"--deactivate", "NAME", "leave the team out of the draw", false},
        {"--remove", "NAME", "remove the team (only before the first round is drawn)", false},
    };
    command.syntax.description =
        "Lists the teams as the team editor shows them: a header line, then one tab-separated line per\n"
        "team (number, in brackets when inactive; name; institutions; SL and SN as Y; rank points;\n"
        "members), active teams first. With one change, makes it as the editor does and saves it as the\n"
        "editor's OK: the teams file of the current round, the registration pages and, when the round\n"
        "is drawn, its ballots and overview; then lists the teams. A round whose debates exist asks\n"
        "first (answered by --yes). Names are refused when a team already has them or when they are\n"
        "longer than 63 bytes; activation is refused once the round is drawn, removal once a round has\n"
        "been drawn or completed.\n";
    command.run = runTeams;
    return command;
}

} // namespace palavrine::cli
