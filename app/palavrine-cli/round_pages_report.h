#pragma once

// The round pages after a command changed a round: rebuilt as the windows rebuild them, with what
// could not be done printed, since a terminal has no other way to learn of it.

#include <string>

namespace palavrine {
struct RepublishReport;
struct Tournament;
} // namespace palavrine

namespace palavrine::cli {

struct CliContext;

// Republishes the pages of every round of the branch (countLaterRounds) and prints each file that
// could not be read or written as "palavrine-cli COMMAND: ...". True when every page was rebuilt.
bool republishRoundPages(Tournament& tournament, CliContext& context, const std::string& command);

// Prints what a republication could not do, as above; true when it did everything.
bool printRepublishReport(const RepublishReport& report, CliContext& context, const std::string& command);

} // namespace palavrine::cli
