#pragma once

// What a republication of the round pages could not do, printed, since a terminal has no other way to
// learn of it.

#include <string>

namespace palavrine {
struct RepublishReport;
} // namespace palavrine

namespace palavrine::cli {

struct CliContext;

// Prints each file that could not be read or written as "palavrine-cli COMMAND: ..."; true when the
// republication did everything.
bool printRepublishReport(const RepublishReport& report, CliContext& context, const std::string& command);

} // namespace palavrine::cli
