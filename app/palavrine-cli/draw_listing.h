#pragma once

#include <iosfwd>

namespace palavrine {
struct Tournament;
}

namespace palavrine::cli {

inline constexpr const char* kDrawListingHelp =
    "Prints one line per debate: the venue, then the teams on Opening Government, Opening\n"
    "Opposition, Closing Government and Closing Opposition, then the panel, chair first,\n"
    "all separated by tabs. A pulled-up team is marked with a trailing '^'; an empty\n"
    "place shows '-'.\n";

// The draw of the tournament's current round, as kDrawListingHelp describes it, in UTF-8.
void printDraw(std::ostream& out, const Tournament& tournament);

} // namespace palavrine::cli
