// palavrine-cli break: the main window's break parameters.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/tournament.h"
#include "tabroom/break_parameters.h"
#include "tabroom/settings_commands.h"

#include <climits>
#include <optional>
#include <ostream>

namespace palavrine::cli {

namespace {

// The option's number when it was given; false for a value that is not a whole number.
bool optionalNumber(const ParsedArguments& arguments, const std::string& option, std::optional<int>& number) {
    // An absent option returns true and leaves `number` empty, so setBreakParameters receives
    // nullopt for it. Only 0..INT_MAX is checked here; the narrower ranges in the help are not.
    if (!arguments.has(option))
        return true;
    long long value = 0;
    if (!parseWhole(arguments.value(option), 0, INT_MAX, value))
        return false;
    number = static_cast<int>(value);
    return true;
}

int runBreak(const ParsedArguments& arguments, CliContext& context) {
    std::optional<int> rounds;
    std::optional<int> size;
    // Both values are checked before the tournament is opened, so a malformed number is a usage
    // error and nothing is written.
    if (!optionalNumber(arguments, "--rounds", rounds))
        return usageError(breakCommand().syntax, context.err, "--rounds takes a whole number");
    if (!optionalNumber(arguments, "--size", size))
        return usageError(breakCommand().syntax, context.err, "--size takes a whole number");
    Tournament tournament;
    // The tournament is opened from the path inside setBreakParameters, which also prompts through
    // the CLI prompter.
    const CommandOutcome stored =
        setBreakParameters(tournament, arguments.positionals[0], rounds, size, context.prompter);
    if (!stored)
        return printRefusal(stored, context, "break");
    // The break is printed after storing, so it shows the values just set. Without options, this
    // is all the command does.
    context.out << breakParametersText(tournament);
    return kExitSuccess;
}

} // namespace

CliCommand breakCommand() {
    CliCommand command;
    command.syntax.name = "break";
    command.syntax.summary = "set the break parameters and show the breakpoint estimate";
    command.syntax.arguments = {"PATH.trm"};
    command.syntax.options = {
        {"--rounds", "N", "the break comes after N qualification rounds (1 to 99)", false},
        {"--size", "S", "S teams break: 4, 8, 16, 32 or 64", false},
    };
    command.syntax.description =
        "Stores the parameters given as the main window's break controls do, and rewrites the\n"
        "settings file when one changed; N cannot be below the rounds already completed. Then\n"
        "prints the break, the breakpoint estimate and the relevant debates (\"n/a\" when they\n"
        "cannot be computed, as when more teams break than the tournament has). Without\n"
        "options it only prints them.\n";
    command.run = runBreak;
    return command;
}

} // namespace palavrine::cli
