#pragma once

// The round creation options of `draw` and `allocate`: the rows of the core's option table as command
// line options, and the ones given.

#include "cli_options.h"

#include "tabroom/draw_option_table.h"

#include <vector>

namespace palavrine::cli {

// The table's flags (with `allocation`, only those of `allocate`), in table order.
std::vector<OptionSyntax> drawFlagOptions(bool allocation);
// The table's flags that were given, with their values.
std::vector<GivenDrawFlag> givenDrawFlags(const ParsedArguments& arguments, bool allocation);

} // namespace palavrine::cli
