#pragma once

#include <cstdint>

#include <map>
#include <string>
#include <vector>

namespace palavrine::cli {

// One option of a command: "--name VALUE" (also "--name=VALUE") or a flag such as "--no-wudc".
struct OptionSyntax {
    std::string name;      // with the leading "--"
    std::string valueName; // empty for a flag
    std::string help;
    bool repeatable = false;
    int valueCount = 1; // words after the option when it takes a value ("--rename INDEX NAME": 2)
};

// What a command accepts, and the words of its help.
struct CommandSyntax {
    std::string name;
    std::string summary;                // one line for the program's list of commands
    std::vector<std::string> arguments; // names of the positional arguments, all required
    int optionalArguments = 0;          // except this many at the end, which may be left out
    std::vector<OptionSyntax> options;  // --yes and --help are added to every command
    std::string description;            // paragraphs for the command's help, each line ending in "\n"
};

struct ParsedArguments {
    std::vector<std::string> positionals;
    std::map<std::string, std::vector<std::string>> options; // a flag holds one empty value

    bool has(const std::string& option) const { return options.count(option) > 0; }
    // The option's (last) value, or `fallback` when it was not given. An option of several words
    // holds them in order.
    std::string value(const std::string& option, const std::string& fallback = {}) const;
    std::vector<std::string> values(const std::string& option) const;
};

enum class ParseOutcome { Run, Help, UsageError };

// Reads `args` (the words after the command name) against `syntax`. "--help" anywhere before "--" asks
// for help; after "--" every word is positional. A usage error leaves its reason in `error`.
ParseOutcome parseArguments(const CommandSyntax& syntax, const std::vector<std::string>& args,
                            ParsedArguments& parsed, std::string& error);

// "Usage: palavrine-cli NAME ARG... [--option VALUE]..." and the rest of the command's help.
// A whole number given as an option value: digits only, within [minimum, maximum].
bool parseWhole(const std::string& text, long long minimum, long long maximum, long long& value);
// A --seed value: a whole number from 0 to 4294967295.
bool parseSeed(const std::string& text, uint32_t& seed);
inline constexpr const char* kSeedProblem = "--seed takes a whole number from 0 to 4294967295";

std::string commandUsage(const CommandSyntax& syntax);
std::string commandHelp(const CommandSyntax& syntax);

} // namespace palavrine::cli
