// palavrine-cli export-archive / import-archive: tournament archives in the XML web tab systems read.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/tournament.h"
#include "tabroom/archive_export.h"
#include "tabroom/archive_import_review.h"

#include <ostream>

namespace palavrine::cli {

namespace {

// Only reads the tournament. On success, `written` is printed to `out`; a refusal prints its
// reason and exits with 1.
int runExportArchive(const ParsedArguments& arguments, CliContext& context) {
    Tournament tournament;
    std::string written;
    const CommandOutcome outcome = exportArchiveOf(tournament, arguments.positionals[0],
                                                   arguments.positionals[1], context.prompter, written);
    if (!outcome)
        return printRefusal(outcome, context, "export-archive");
    context.out << written << "\n";
    return kExitSuccess;
}

// The prompter answers both kinds of question the import asks, so the --yes policy decides them
// all.
int runImportArchive(const ParsedArguments& arguments, CliContext& context) {
    Tournament tournament;
    ArchiveComparison comparison;
    // The review's questions follow --yes: without it the differences are shown and nothing is written.
    const CommandOutcome outcome =
        importArchive(tournament, arguments.positionals[0], arguments.positionals[1], context.prompter,
                      context.prompter, comparison);
    // The comparison is printed even when the import was refused or cancelled, so the differences
    // are seen without --yes. Lines read, for example, "Added team: NAME", in the order teams,
    // adjudicators, venues.
    printImportComparison(context.out, comparison.teams, "team");
    printImportComparison(context.out, comparison.adjudicators, "adjudicator");
    printImportComparison(context.out, comparison.venues, "venue");
    // The exit status is chosen only after all three comparisons have been printed.
    return outcome ? kExitSuccess : printRefusal(outcome, context, "import-archive");
}

} // namespace

CliCommand exportArchiveCommand() {
    CliCommand command;
    command.syntax.name = "export-archive";
    command.syntax.summary = "write the tournament as an archive for web tab systems";
    // Both arguments are required: the tournament and the archive to write.
    command.syntax.arguments = {"PATH.trm", "OUT.xml"};
    command.syntax.description =
        "Writes OUT.xml, a tournament archive in the XML that web tab systems exchange: the\n"
        "finished rounds of the current branch with every debate, panel and ballot, and the teams,\n"
        "speakers, adjudicators, institutions, motions and venues. The tournament is only read.\n";
    command.run = runExportArchive;
    return command;
}

CliCommand importArchiveCommand() {
    CliCommand command;
    command.syntax.name = "import-archive";
    command.syntax.summary = "take the teams, adjudicators and venues of an archive";
    // Both arguments are required: the tournament and the archive to read.
    command.syntax.arguments = {"PATH.trm", "FILE.xml"};
    command.syntax.description =
        "Reads the teams with their speakers and institutions, the adjudicators (the class from\n"
        "the score) and the venues of a tournament archive, prints how they differ from the\n"
        "registered ones (Unchanged, Changed, Removed, Added) and, with --yes, writes them as the\n"
        "lists of the current round. Refused once a round has been completed or drawn, and for an\n"
        "archive that holds more than a tournament can (512 teams, 512 adjudicators, 128 venues)\n"
        "or a name longer than its field.\n";
    command.run = runImportArchive;
    return command;
}

} // namespace palavrine::cli
