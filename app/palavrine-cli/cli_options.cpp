/*
 * Parses a subcommand's words against its CommandSyntax and renders that command's usage and help
 * from the same syntax. parseArguments first scans for --help, then walks the words once. Each
 * word becomes a positional or an option, looked up first in the command's own list and then in
 * the shared --yes/--help list. Finally it checks the number of positionals against the required
 * and total arguments. Because parsing and help read the same option lists, an option added to a
 * syntax is accepted and documented together. Whole-number option values are checked by
 * readWholeNumber.
 */
#include "cli_options.h"

#include "tabroom/draw_option_table.h"

#include <algorithm>

namespace palavrine::cli {

namespace {

// Built once on first use; every command's lookup and help append these after its own options.
const std::vector<OptionSyntax>& commonOptions() {
    static const std::vector<OptionSyntax> options = {
        {"--yes", "", "answer OK to every OK/Cancel question (without it: Cancel)", false},
        {"--help", "", "show this help", false},
    };
    return options;
}

// The command's own options are searched first, so a command listing its own --yes or --help would
// be found before the common entry.
const OptionSyntax* findOption(const CommandSyntax& syntax, const std::string& name) {
    for (const auto* list : {&syntax.options, &commonOptions()})
        for (const OptionSyntax& option : *list)
            if (option.name == name)
                return &option;
    return nullptr;
}

// A "--help" after "--" is a positional word. ["x", "--", "--help"] gives false, while ["--help",
// "--"] gives true.
bool asksForHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--")
            return false;
        if (arg == "--help")
            return true;
    }
    return false;
}

// A lone "-" is not an option and stays positional, which lets "-" name standard input. A
// single-dash word such as "-x" counts as an option and fails as unknown.
bool looksLikeOption(const std::string& word) {
    return word.size() > 1 && word[0] == '-';
}

std::string optionColumn(const OptionSyntax& option) {
    return option.valueName.empty() ? option.name : option.name + " " + option.valueName;
}

// optionalArguments is clamped to 0..arguments.size(). For {"PATH.trm", "C|TEAM"} with 1 optional,
// 1 is required; a negative count makes every argument required.
std::size_t requiredArguments(const CommandSyntax& syntax) {
    const auto optional = static_cast<std::size_t>(std::max(0, syntax.optionalArguments));
    return syntax.arguments.size() - std::min(syntax.arguments.size(), optional);
}

} // namespace

std::string ParsedArguments::value(const std::string& option, const std::string& fallback) const {
    const auto found = options.find(option);
    // For a flag this is the empty string. For an option of several words it is the last word,
    // e.g. NAME of "--rename INDEX NAME".
    return found == options.end() ? fallback : found->second.back();
}

std::vector<std::string> ParsedArguments::values(const std::string& option) const {
    const auto found = options.find(option);
    return found == options.end() ? std::vector<std::string>() : found->second;
}

ParseOutcome parseArguments(const CommandSyntax& syntax, const std::vector<std::string>& args,
                            ParsedArguments& parsed, std::string& error) {
    if (asksForHelp(args))
        return ParseOutcome::Help;
    bool onlyPositionals = false;
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::string& word = args[at];
        if (onlyPositionals || !looksLikeOption(word)) {
            parsed.positionals.push_back(word);
            continue;
        }
        if (word == "--") {
            onlyPositionals = true;
            continue;
        }
        // "--seed=5" splits into name "--seed" and value "5". Without '=', `equals` is npos and
        // substr keeps the whole word as the name.
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const OptionSyntax* option = findOption(syntax, name);
        if (!option) {
            error = "unknown option '" + name + "'";
            return ParseOutcome::UsageError;
        }
        std::vector<std::string> given;
        if (option->valueName.empty()) {
            if (equals != std::string::npos) {
                error = "option '" + name + "' takes no value";
                return ParseOutcome::UsageError;
            }
            // A flag stores one empty value so has() sees it and a second occurrence finds the
            // list non-empty.
            given.emplace_back();
        } else {
            // With valueCount 2, "--rename=3 Foo" takes "3" from the word and "Foo" from the next.
            // Only words starting with "--" stop the collection, so a value such as "-5" is still
            // taken.
            if (equals != std::string::npos)
                given.push_back(word.substr(equals + 1));
            // A following option is not taken as a value: "--name --no-wudc" misses its name.
            while (static_cast<int>(given.size()) < option->valueCount && at + 1 < args.size() &&
                   args[at + 1].rfind("--", 0) != 0)
                given.push_back(args[++at]);
            // Values stop at the end of the words or at a "--" word; fewer than valueCount is a
            // usage error naming the value.
            if (static_cast<int>(given.size()) < option->valueCount) {
                error = "option '" + name + "' needs a value (" + option->valueName + ")";
                return ParseOutcome::UsageError;
            }
        }
        // The entry is created here, after every check on the option has passed. --yes may repeat
        // because it is also a program option.
        auto& values = parsed.options[name];
        if (!values.empty() && !option->repeatable && name != "--yes") {
            error = "option '" + name + "' given more than once";
            return ParseOutcome::UsageError;
        }
        values.insert(values.end(), given.begin(), given.end());
    }
    // The error names the first absent argument. With zero positionals and required 1, it reads
    // "missing argument PATH.trm".
    const std::size_t required = requiredArguments(syntax);
    if (parsed.positionals.size() < required) {
        error = "missing argument " + syntax.arguments[parsed.positionals.size()];
        return ParseOutcome::UsageError;
    }
    // The first word past the last named argument is reported; a command with no arguments rejects
    // any positional.
    if (parsed.positionals.size() > syntax.arguments.size()) {
        error = "unexpected argument '" + parsed.positionals[syntax.arguments.size()] + "'";
        return ParseOutcome::UsageError;
    }
    return ParseOutcome::Run;
}

// Required arguments appear bare and optional ones in brackets; repeatable options get "...".
// --yes is added by hand, while --help is left out of the usage line.
std::string commandUsage(const CommandSyntax& syntax) {
    std::string usage = "Usage: palavrine-cli " + syntax.name;
    const std::size_t required = requiredArguments(syntax);
    for (std::size_t at = 0; at < syntax.arguments.size(); ++at)
        usage += at < required ? " " + syntax.arguments[at] : " [" + syntax.arguments[at] + "]";
    for (const OptionSyntax& option : syntax.options)
        usage += " [" + optionColumn(option) + "]" + (option.repeatable ? "..." : "");
    return usage + " [--yes]\n";
}

// The column width is taken over both option lists, so every help line lines up with a two-space
// gap after the widest column.
std::string commandHelp(const CommandSyntax& syntax) {
    std::string help = commandUsage(syntax) + "\n" + syntax.description;
    std::size_t width = 0;
    for (const auto* list : {&syntax.options, &commonOptions()})
        for (const OptionSyntax& option : *list)
            width = std::max(width, optionColumn(option).size());
    help += "\nOptions:\n";
    for (const auto* list : {&syntax.options, &commonOptions()})
        for (const OptionSyntax& option : *list) {
            const std::string column = optionColumn(option);
            help += "  " + column + std::string(width - column.size() + 2, ' ') + option.help + "\n";
        }
    return help;
}

bool parseWhole(const std::string& text, long long minimum, long long maximum, long long& value) {
    return readWholeNumber(text, minimum, maximum, value);
}

// The range 0..UINT32_MAX means the cast to uint32_t keeps the value unchanged.
bool parseSeed(const std::string& text, uint32_t& seed) {
    long long value = 0;
    if (!parseWhole(text, 0, UINT32_MAX, value))
        return false;
    seed = static_cast<uint32_t>(value);
    return true;
}

} // namespace palavrine::cli
