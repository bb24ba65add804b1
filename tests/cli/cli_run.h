#pragma once

#include "cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace palavrine::cli::test {

// One in-process run of the command line: exit status and what went to each stream.
struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline CommandRun runCommand(const std::vector<std::string>& args, const std::string& input = {}) {
    std::ostringstream out;
    std::ostringstream err;
    std::istringstream in(input);
    CommandRun result;
    result.status = runCli(args, out, err, in);
    result.out = out.str();
    result.err = err.str();
    return result;
}

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace palavrine::cli::test
