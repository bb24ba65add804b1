/*
 * Prints each problem of a republication under the command's name and returns whether it did
 * everything; draw edits still succeed either way.
 */
#include "round_pages_report.h"

#include "cli_command.h"

#include "tabroom/advance_round.h"
#include "tabroom/round_commands.h"

#include <ostream>

namespace palavrine::cli {

bool printRepublishReport(const RepublishReport& report, CliContext& context, const std::string& command) {
    for (const std::string& problem : republishProblems(report))
        context.err << "palavrine-cli " << command << ": " << problem << "\n";
    return report.complete();
}

} // namespace palavrine::cli
