#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace palavrine::cli {

// Runs the command line `args` (the words after the program name) and returns the exit status:
// 0 success, 1 the operation failed, 2 usage error. Data goes to `out`, messages to `err`.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::istream& in);

} // namespace palavrine::cli
