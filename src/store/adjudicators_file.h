#pragma once

#include <string>

namespace palavrine {

struct Tournament;
class Prompter;

[[nodiscard]] bool writeAdjudicators(const Tournament& tournament, const std::string& path);

// Replaces the adjudicator list from the file; parse errors are reported through `prompter`.
// Sets `adjudicatorsLoaded` to the result.
[[nodiscard]] bool readAdjudicators(Tournament& tournament, const std::string& path, Prompter& prompter);

} // namespace palavrine
