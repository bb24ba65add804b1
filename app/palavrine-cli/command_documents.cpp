// palavrine-cli documents, slides and history: the round's ballots and overview, its slides, and a
// team's history.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/tournament.h"
#include "tabroom/document_commands.h"

#include <ostream>

namespace palavrine::cli {

namespace {

// Builds an empty Tournament and leaves loading and writing to roundDocumentsCommand, with
// PATH.trm as the first positional. On success it prints each written path on its own line, in the
// order the command returned them. On refusal, printRefusal reports it under the name "documents"
// and supplies the exit status.
int runDocuments(const ParsedArguments& arguments, CliContext& context) {
    Tournament tournament;
    std::vector<std::string> written;
    // written can hold more than one path: the ballot sheets and the round overview that the
    // description names.
    const CommandOutcome outcome =
        roundDocumentsCommand(tournament, arguments.positionals[0], context.prompter, written);
    if (!outcome)
        return printRefusal(outcome, context, "documents");
    for (const std::string& file : written)
        context.out << file << "\n";
    return kExitSuccess;
}

// Follows the same steps as runDocuments, but roundSlidesCommand hands back a single path, which
// is printed with a newline.
int runSlides(const ParsedArguments& arguments, CliContext& context) {
    Tournament tournament;
    std::string written;
    const CommandOutcome outcome =
        roundSlidesCommand(tournament, arguments.positionals[0], context.prompter, written);
    if (!outcome)
        return printRefusal(outcome, context, "slides");
    context.out << written << "\n";
    return kExitSuccess;
}

// Takes PATH.trm and TEAM as the first and second positionals, in the order historyCommand
// declares them.
int runHistory(const ParsedArguments& arguments, CliContext& context) {
    Tournament tournament;
    std::string report;
    const CommandOutcome outcome = teamHistoryCommand(tournament, arguments.positionals[0],
                                                      arguments.positionals[1], context.prompter, report);
    // What was made before a round failed to load is still worth seeing.
    context.out << report;
    // Exits with success only when the outcome holds. Otherwise printRefusal supplies the status,
    // after the partial report above has been printed.
    return outcome ? kExitSuccess : printRefusal(outcome, context, "history");
}

} // namespace

// Builds the command's syntax and binds runDocuments as its handler. It takes one positional
// argument and no options.
CliCommand documentsCommand() {
    CliCommand command;
    command.syntax.name = "documents";
    command.syntax.summary = "write the drawn round's ballot sheets and round overview";
    command.syntax.arguments = {"PATH.trm"};
    command.syntax.description =
        "Writes 'Ballot sheets N.rtf' (a page per debate) from the template 'generic ballot.rtf'\n"
        "and 'Round overview N.rtf' from 'round overview.rtf' into the folder of the drawn\n"
        "current round N, as every command that changes the draw does, and prints their paths.\n"
        "Edit the templates in the tournament folder to change what is printed.\n";
    command.run = runDocuments;
    return command;
}

// Built like documentsCommand: one positional argument, no options, and runSlides as the handler.
CliCommand slidesCommand() {
    CliCommand command;
    command.syntax.name = "slides";
    command.syntax.summary = "make the drawn round's presentation";
    command.syntax.arguments = {"PATH.trm"};
    command.syntax.description =
        "Makes 'Round N.pptx' in the folder of the drawn current round N from the tournament's\n"
        "'round presentation template.pptx', as \"Create round slides\" does: the title slide\n"
        "with the round, the debate slide repeated for the draw, and the motion. Prints its path.\n";
    command.run = runSlides;
    return command;
}

// The two arguments listed here are the ones runHistory reads as positionals[0] and
// positionals[1].
CliCommand historyCommand() {
    CliCommand command;
    command.syntax.name = "history";
    command.syntax.summary = "show every debate a team has had";
    command.syntax.arguments = {"PATH.trm", "TEAM"};
    command.syntax.description =
        "Prints, for each finished round of the current branch in which the team debated, the\n"
        "four teams of its debate with their rank points before and in that round, every\n"
        "speaker's points and the panel. The tournament's files stay as they are.\n";
    command.run = runHistory;
    return command;
}

} // namespace palavrine::cli
