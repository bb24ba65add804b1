// The results text of the command line, entered into the fixture's drawn round 4 as "palavrine-cli
// results" does, and committed as with --yes when it has no problem.
#include "fuzz_support.h"

#include "model/tournament.h"
#include "results/results_text.h"
#include "results/round_results.h"

using namespace palavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Tournament tournament;
    fuzz::openFixture(tournament);
    if (readResultsText(tournament, std::string(reinterpret_cast<const char*>(data), size)).empty()) {
        fuzz::OkPrompter prompter;
        CommitRoundResults(tournament, prompter);
    }
    return 0;
}
