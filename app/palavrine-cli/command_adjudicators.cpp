// palavrine-cli adjudicators: the adjudicator editor's list, and its changes made by name and saved as
// the editor's OK saves them.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/tournament.h"
#include "tabroom/adjudicator_editor.h"
#include "tabroom/edit_adjudicators.h"
#include "tabroom/lifecycle.h"

#include <ostream>

namespace palavrine::cli {

namespace {

// Used both as the syntax name and as the prefix of printed refusals.
constexpr const char* kCommand = "adjudicators";
constexpr const char* kClassProblem = "the class is a whole number from 0 to 9";

// Classes run from 0 to 9; anything else leaves `adjudicatorClass` untouched and returns false.
bool parseClass(const std::string& text, int& adjudicatorClass) {
    long long value = 0;
    if (!parseWhole(text, 0, 9, value))
        return false;
    adjudicatorClass = static_cast<int>(value);
    return true;
}

// The one change asked for, checked against the command line's rules; empty `change` for a listing.
struct Change {
    // The change option chosen, or empty when only a listing is asked for.
    std::string option;
    // The usage reason when the command line breaks a rule; empty when it is acceptable.
    std::string problem;
};

// Counts the change options given. --class alongside --add is the new adjudicator's class, not a
// change of its own. "--add Ann --class 7" counts 1 with option "--add", while "--special A
// --remove B" counts 2 and is refused. With several changes, `option` holds the last one in list
// order.
Change changeAsked(const ParsedArguments& arguments) {
    const bool adding = arguments.has("--add");
    int changes = 0;
    std::string option;
    for (const char* name : {"--add", "--class", "--conflict", "--special", "--remove"})
        if (arguments.has(name) && !(adding && std::string(name) == "--class")) {
            ++changes;
            option = name;
        }
    // --class and --conflict take the adjudicator's name as the option value and their second
    // value as the second positional. "--class Ann 0" gives positionals [T.trm, "0"].
    const bool takesSecondValue = option == "--class" || option == "--conflict";
    if (changes > 1)
        return {option, "give one change at a time"};
    if (arguments.has("--institution") && !adding)
        return {option, "--institution goes with --add"};
    if (takesSecondValue && arguments.positionals.size() < 2)
        return {option, option == "--class" ? "--class NAME needs the class after the name"
                                            : "--conflict NAME needs the team after the name"};
    // The optional second positional is accepted only for --class and --conflict, including when
    // nothing is changed.
    if (!takesSecondValue && arguments.positionals.size() > 1)
        return {option, "unexpected argument '" + arguments.positionals[1] + "'"};
    return {option, {}};
}

// Sends the one change to its named editor operation. --add without --class uses
// kNewAdjudicatorClass, and --institution falls back to kUnnamedAdjudicatorHome.
CommandOutcome applyChange(Tournament& tournament, const std::string& option,
                           const ParsedArguments& arguments, std::string& usageProblem) {
    const std::string second = arguments.positionals.size() > 1 ? arguments.positionals[1] : std::string();
    int adjudicatorClass = kNewAdjudicatorClass;
    if (option == "--add") {
        if (arguments.has("--class") && !parseClass(arguments.value("--class"), adjudicatorClass))
            usageProblem = kClassProblem;
        else
            return addAdjudicatorNamed(tournament, arguments.value("--add"),
                                       arguments.value("--institution", kUnnamedAdjudicatorHome),
                                       adjudicatorClass);
    } else if (option == "--class") {
        if (!parseClass(second, adjudicatorClass))
            usageProblem = kClassProblem;
        else
            return setAdjudicatorClassNamed(tournament, arguments.value("--class"), adjudicatorClass);
    } else if (option == "--conflict") {
        return addTeamConflictNamed(tournament, arguments.value("--conflict"), second);
    } else if (option == "--special") {
        return markSpecialNeedsNamed(tournament, arguments.value("--special"));
    } else if (option == "--remove") {
        return removeAdjudicatorNamed(tournament, arguments.value("--remove"));
    }
    // Reached when a class fails to parse. The caller reads `usageProblem` before this outcome, so
    // the result becomes a usage error.
    return CommandOutcome::refused();
}

// Checks the command line before opening the file, so a usage error reads nothing. A change needs
// the adjudicators file loaded; a plain listing does not.
int runAdjudicators(const ParsedArguments& arguments, CliContext& context) {
    const Change change = changeAsked(arguments);
    if (!change.problem.empty())
        return usageError(adjudicatorsCommand().syntax, context.err, change.problem);
    Tournament tournament;
    if (!openTournament(tournament, arguments.positionals[0], context.prompter))
        return kExitFailure;
    if (!change.option.empty()) {
        if (!tournament.adjudicatorsLoaded)
            return printRefusal(CommandOutcome::refused(unreadAdjudicatorsMessage(tournament)), context,
                                kCommand);
        std::string usageProblem;
        const CommandOutcome changed = applyChange(tournament, change.option, arguments, usageProblem);
        if (!usageProblem.empty())
            return usageError(adjudicatorsCommand().syntax, context.err, usageProblem);
        if (!changed)
            return printRefusal(changed, context, kCommand);
        // A failed save is reported as a refusal with exit status 1, after the change has been
        // made in memory only.
        if (!saveAdjudicators(tournament, context.prompter, false))
            return printRefusal(CommandOutcome::refused("the adjudicators were not saved"), context,
                                kCommand);
    }
    // The list is built after the save, so it shows the change just made.
    const AdjudicatorEditor editor(tournament);
    context.out << adjudicatorListText(editor);
    return kExitSuccess;
}

} // namespace

CliCommand adjudicatorsCommand() {
    CliCommand command;
    command.syntax.name = kCommand;
    command.syntax.summary = "list the adjudicators, or add, rank, mark or remove one";
    // PATH.trm is required; the second word is the optional class or team, as optionalArguments is
    // 1.
    command.syntax.arguments = {"PATH.trm", "C|TEAM"};
    command.syntax.optionalArguments = 1;
    command.syntax.options = {
        {"--add", "NAME", "add an adjudicator (with --institution and --class C; class 5 if not given)",
         false},
        {"--institution", "I", "the new adjudicator's institution (unnamed_a if not given)", false},
        {"--class", "NAME", "with the class C after it: the adjudicator's class (0 takes it off its panel)",
         false},
        {"--conflict", "NAME", "with a team name after it: the adjudicator must not judge that team", false},
        {"--special", "NAME", "mark the adjudicator as a special-needs person", false},
        {"--remove", "NAME", "remove the adjudicator (only before the first round is completed)", false},
    };
    command.syntax.description =
        "Without a change, prints the adjudicators of the current round as the adjudicator editor\n"
        "lists them: number, name, institutions, SN (Y for special needs), class and attributes,\n"
        "tab-separated after a header line.\n"
        "\n"
        "With one change, makes it under the editor's rules, saves as the editor's OK does (the\n"
        "adjudicators file, with a drawn round its debates file, the registration pages and the\n"
        "round's ballots and overview) and prints the list. Two adjudicators never share a name.\n"
        "\n"
        "Examples:\n"
        "  palavrine-cli adjudicators T.trm --add \"Ann Lee\" --institution Northfield --class 7\n"
        "  palavrine-cli adjudicators T.trm --class \"Ann Lee\" 0\n"
        "  palavrine-cli adjudicators T.trm --conflict \"Ann Lee\" \"Northfield A\"\n";
    command.run = runAdjudicators;
    return command;
}

} // namespace palavrine::cli
