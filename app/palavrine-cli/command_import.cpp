// palavrine-cli import-teams / import-adjudicators: replaces the registration of the current round
// (before the first draw) from tab-separated text. The review is printed; its questions are answered
// by --yes, as every other question of the command line, so without it nothing is written.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/tournament.h"
#include "registration/import_comparison.h"
#include "tabroom/accept_import.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_commands.h"

#include <ostream>

namespace palavrine::cli {

// Writes one line per item, group by group in the fixed order Unchanged, Changed, Removed, Added.
// A non-null kind is inserted after the label, giving lines such as "Added team: NAME".
void printImportComparison(std::ostream& out, const ImportComparison& comparison, const char* kind) {
    // The groups hold pointers to the comparison's vectors, so no list is copied.
    const std::pair<const char*, const std::vector<ImportItem>*> groups[] = {
        {"Unchanged", &comparison.unchanged},
        {"Changed", &comparison.changed},
        {"Removed", &comparison.removed},
        {"Added", &comparison.added},
    };
    for (const auto& [label, items] : groups)
        for (const ImportItem& item : *items)
            out << label << (kind ? std::string(" ") + kind : std::string()) << ": " << item.name << "\n";
}

namespace {

// Reads FILE before opening the tournament, so an unreadable file leaves the tournament files
// alone. Refusals are reported directly, with a "palavrine-cli: " prefix and kExitFailure, rather
// than through printRefusal.
int runImport(ImportKind kind, const ParsedArguments& arguments, CliContext& context) {
    const std::string& file = arguments.positionals[1];
    std::string text;
    // context.in is passed so that readInputText can take the text from standard input when FILE
    // is '-'.
    if (!readInputText(file, context.in, text)) {
        context.err << "palavrine-cli: could not read '" << file << "'\n";
        return kExitFailure;
    }
    Tournament tournament;
    if (const CommandOutcome opened =
            openTournamentToChange(tournament, arguments.positionals[0], context.prompter);
        !opened) {
        // A refusal with an empty reason prints nothing but still exits with failure.
        if (!opened.reason.empty())
            context.err << "palavrine-cli: " << opened.reason << "\n";
        return kExitFailure;
    }
    ImportComparison comparison;
    std::vector<std::string> warnings;
    // context.prompter fills both prompter parameters of importRegistration.
    const CommandOutcome imported = importRegistration(tournament, kind, text, file, context.prompter,
                                                       context.prompter, comparison, &warnings);
    // Warnings and the comparison are printed whether or not the import was accepted, so the
    // review is shown even when nothing is written.
    for (const std::string& warning : warnings)
        context.err << "warning: " << warning << "\n";
    printImportComparison(context.out, comparison);
    // As when opening, only a non-empty reason is printed. The exit status depends only on the
    // outcome.
    if (!imported && !imported.reason.empty())
        context.err << "palavrine-cli: " << imported.reason << "\n";
    return imported ? kExitSuccess : kExitFailure;
}

int runImportTeams(const ParsedArguments& arguments, CliContext& context) {
    return runImport(ImportKind::Teams, arguments, context);
}

int runImportAdjudicators(const ParsedArguments& arguments, CliContext& context) {
    return runImport(ImportKind::Adjudicators, arguments, context);
}

// Shared by both import commands. It sets the syntax but not run, which each caller binds to its
// own handler. lineFormat is appended after a blank line of the description.
CliCommand importCommand(const char* name, const char* summary, const char* lineFormat) {
    CliCommand command;
    command.syntax.name = name;
    command.syntax.summary = summary;
    command.syntax.arguments = {"PATH.trm", "FILE"};
    command.syntax.description =
        std::string("Reads FILE (tab-separated text in the ANSI code page; '-' reads standard input),\n"
                    "prints how it differs from the registered list (Unchanged, Changed, Removed,\n"
                    "Added) and, with --yes, writes it as the list of the current round. Records of\n"
                    "the same name keep their identity and what the text cannot hold. Refused once a\n"
                    "round has been completed or drawn, and for a list that names a record twice.\n"
                    "Fields cut to their size and classes that could not be read are warned about.\n\n") +
        lineFormat;
    return command;
}

} // namespace

// Binds runImportTeams, which passes ImportKind::Teams to runImport.
CliCommand importTeamsCommand() {
    CliCommand command =
        importCommand("import-teams", "replace the teams from tab-separated text",
                      "One team per line: name, speaker 1, speaker 2, institution, special needs (y),\n"
                      "second language (y), active (n makes the team inactive).\n");
    command.run = runImportTeams;
    return command;
}

// Binds runImportAdjudicators, which passes ImportKind::Adjudicators to runImport.
CliCommand importAdjudicatorsCommand() {
    CliCommand command =
        importCommand("import-adjudicators", "replace the adjudicators from tab-separated text",
                      "One adjudicator per line: name, institution, second institution, class, special\n"
                      "needs (y). A single digit in the third field is the class (no second institution).\n");
    command.run = runImportAdjudicators;
    return command;
}

} // namespace palavrine::cli
