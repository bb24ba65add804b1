#pragma once

#include "cli_options.h"

#include <iosfwd>
#include <vector>

namespace palavrine {
struct CommandOutcome;
struct ImportComparison;
} // namespace palavrine

namespace palavrine::cli {

class CliPrompter;

enum ExitStatus { kExitSuccess = 0, kExitFailure = 1, kExitUsage = 2 };

// What a running subcommand may use: data goes to `out`, every message to `err`.
struct CliContext {
    std::ostream& out;
    std::ostream& err;
    std::istream& in;
    bool assumeYes = false;
    CliPrompter& prompter;
};

// A subcommand: its arguments and help, and the function that runs it once they have been parsed.
struct CliCommand {
    CommandSyntax syntax;
    int (*run)(const ParsedArguments& arguments, CliContext& context) = nullptr;
};

// Prints "palavrine-cli NAME: reason" and the hint to the command's help; returns kExitUsage.
int usageError(const CommandSyntax& syntax, std::ostream& err, const std::string& reason);
// Prints "palavrine-cli COMMAND: reason" for a refusal with a reason (one without has been told through
// the prompter); returns kExitFailure.
int printRefusal(const CommandOutcome& outcome, CliContext& context, const std::string& command);

// The import review, a line a name: "Added: NAME", or "Added team: NAME" when `kind` is given.
void printImportComparison(std::ostream& out, const ImportComparison& comparison, const char* kind = nullptr);

// The whole text of FILE, or of `in` when FILE is "-"; false when it cannot be read.
bool readInputText(const std::string& file, std::istream& in, std::string& text);

// The commands, in the order the program's help lists them.
const std::vector<CliCommand>& cliCommands();

CliCommand newCommand();
CliCommand statusCommand();
CliCommand importTeamsCommand();
CliCommand importAdjudicatorsCommand();
CliCommand teamsCommand();
CliCommand adjudicatorsCommand();
CliCommand resultsCommand();
CliCommand allocateCommand();
CliCommand drawCommand();
CliCommand showDrawCommand();
CliCommand swapTeamsCommand();
CliCommand moveAdjudicatorCommand();
CliCommand swapVenuesCommand();
CliCommand tabCommand();
CliCommand publishCommand();
CliCommand documentsCommand();
CliCommand slidesCommand();
CliCommand historyCommand();
CliCommand branchCommand();
CliCommand selectRoundCommand();
CliCommand breakCommand();
CliCommand venuesCommand();
CliCommand exportArchiveCommand();
CliCommand importArchiveCommand();
CliCommand serveCommand();
CliCommand simulateCommand();

} // namespace palavrine::cli
