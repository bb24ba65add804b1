// palavrine-cli venues: the venue list of "Venues + Settings".
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/records.h"
#include "model/tournament.h"
#include "tabroom/settings_commands.h"

#include <ostream>

namespace palavrine::cli {

namespace {

// A place in the venue list, 1-based.
bool parsePlace(const std::string& text, int& place) {
    long long value = 0;
    // The bounds are 1 and kMaxVenues, so a place that is not a whole number or is 0 or negative
    // never reaches the venue list.
    if (!parseWhole(text, 1, kMaxVenues, value))
        return false;
    place = static_cast<int>(value);
    return true;
}

int runVenues(const ParsedArguments& arguments, CliContext& context) {
    const CommandSyntax syntax = venuesCommand().syntax;
    const std::string placeProblem = "INDEX is the venue's number in the list, from 1 to 128";
    VenueChanges changes;
    if (arguments.has("--rename")) {
        // --rename takes two values, as its option row declares, so words[0] is INDEX and words[1]
        // is NAME.
        const std::vector<std::string> words = arguments.values("--rename");
        int place = 0;
        if (!parsePlace(words[0], place))
            return usageError(syntax, context.err, placeProblem);
        changes.rename.emplace(place, words[1]);
    }
    // emplace() creates the optional's int and hands it to parsePlace to fill; on a bad INDEX the
    // usage error returns before changes is used.
    if (arguments.has("--remove") && !parsePlace(arguments.value("--remove"), changes.remove.emplace()))
        return usageError(syntax, context.err, placeProblem);
    if (arguments.has("--add"))
        changes.add = arguments.value("--add");
    // --special only marks the venue that --add brings, so without --add it is a usage error
    // rather than ignored.
    changes.addSpecialNeeds = arguments.has("--special");
    if (changes.addSpecialNeeds && !changes.add)
        return usageError(syntax, context.err, "--special marks the venue that --add adds");

    Tournament tournament;
    // The tournament is opened by changeVenues from the path, so with no options the changes are
    // empty and the run only lists the venues.
    const CommandOutcome changed =
        changeVenues(tournament, arguments.positionals[0], changes, context.prompter);
    if (!changed)
        return printRefusal(changed, context, "venues");
    // Printed only after a successful change, so the list shows the venues as saved.
    context.out << venueListText(tournament);
    return kExitSuccess;
}

} // namespace

CliCommand venuesCommand() {
    CliCommand command;
    command.syntax.name = "venues";
    command.syntax.summary = "list, add, rename or remove venues";
    command.syntax.arguments = {"PATH.trm"};
    command.syntax.options = {
        {"--add", "NAME", "add a venue at the end of the list", false},
        {"--special", "", "the added venue is a special-needs venue", false},
        {"--rename", "INDEX NAME", "give the venue at place INDEX the name NAME", false, 2},
        {"--remove", "INDEX", "remove the venue at place INDEX", false},
    };
    command.syntax.description =
        "Changes the venue list as the \"Tournament settings\" dialog does and saves it as its OK\n"
        "does: the settings file and the current round's venues file, and when the round is drawn\n"
        "its ballot sheets and round overview. INDEX is the number the list shows; --rename and\n"
        "--remove both count in the list as it was, and --add comes last. A name has at most 31\n"
        "characters and cannot be blank; venues are added only in the latest round of a branch\n"
        "and removed only before the first round is drawn. Prints the list, \"[SN]\" marking a\n"
        "special-needs venue; without options it only prints it.\n";
    command.run = runVenues;
    return command;
}

} // namespace palavrine::cli
