#include "round_pages_report.h"

#include "cli_command.h"
#include "cli_prompter.h"

#include "tabroom/advance_round.h"

#include <ostream>

namespace palavrine::cli {

bool republishRoundPages(Tournament& tournament, CliContext& context, const std::string& command) {
    RepublishReport report;
    countLaterRounds(tournament, context.prompter, &report);
    return printRepublishReport(report, context, command);
}

bool printRepublishReport(const RepublishReport& report, CliContext& context, const std::string& command) {
    const std::string prefix = "palavrine-cli " + command + ": ";
    if (!report.roundsRead)
        context.err << prefix << "the round pages could not be rebuilt: "
                    << (report.unreadFile.empty() ? std::string("a round of the branch")
                                                  : "'" + report.unreadFile + "'")
                    << " could not be read\n";
    for (const std::string& page : report.unwrittenPages)
        context.err << prefix << "could not write '" << page << "'\n";
    return report.complete();
}

} // namespace palavrine::cli
