/*
 * Turns the core's draw flag table into command line options and picks out the flags that were
 * given. Both functions apply the same filter, so with allocation set they keep only the rows
 * marked for allocate, in table order.
 */
#include "draw_flag_options.h"

namespace palavrine::cli {

std::vector<OptionSyntax> drawFlagOptions(bool allocation) {
    std::vector<OptionSyntax> options;
    for (const DrawFlag& flag : drawFlags())
        if (!allocation || flag.allocation)
            options.push_back(
                {std::string(flag.name), std::string(flag.valueName), std::string(flag.help), false});
    return options;
}

std::vector<GivenDrawFlag> givenDrawFlags(const ParsedArguments& arguments, bool allocation) {
    std::vector<GivenDrawFlag> given;
    for (const DrawFlag& flag : drawFlags())
        if ((!allocation || flag.allocation) && arguments.has(std::string(flag.name)))
            given.push_back({&flag, arguments.value(std::string(flag.name))});
    return given;
}

} // namespace palavrine::cli
