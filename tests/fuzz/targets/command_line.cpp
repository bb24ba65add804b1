// The words of a command line (one a line) as the arguments of every command; for `draw` and
// `allocate`, the round creation flags are applied to the fixture's drawn round 4 as the commands
// apply them. Nothing is run: a command line may name any folder.
#include "fuzz_support.h"

#include "cli_command.h"
#include "draw_flag_options.h"
#include "model/tournament.h"

using namespace palavrine;
using namespace palavrine::cli;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::vector<std::string> words;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    for (const CliCommand& command : cliCommands()) {
        ParsedArguments parsed;
        std::string error;
        if (parseArguments(command.syntax, words, parsed, error) != ParseOutcome::Run)
            continue;
        for (const auto& [option, values] : parsed.options)
            for (const std::string& value : values) {
                long long number = 0;
                uint32_t seed = 0;
                (void)parseWhole(value, 0, 4096, number);
                (void)parseSeed(value, seed);
            }
        const bool allocation = command.syntax.name == "allocate";
        if (!allocation && command.syntax.name != "draw")
            continue;
        const std::vector<GivenDrawFlag> flags = givenDrawFlags(parsed, allocation);
        if (flags.empty() || !drawFlagValueProblem(flags).empty())
            continue;
        Tournament tournament;
        fuzz::openFixture(tournament);
        (void)applyDrawFlags(tournament, flags, allocation);
    }
    return 0;
}
