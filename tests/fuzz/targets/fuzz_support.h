#pragma once

// What the libFuzzer targets share: a scratch folder in memory, a copy of the three-rounds fixture to
// read rounds from, and prompters that answer for nobody.

#include "model/prompter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace palavrine {
struct Tournament;
}

namespace palavrine::fuzz {

// A folder of this process (on /dev/shm where there is one, so that an input written as a file costs
// no disk), removed at exit. With a trailing "/".
const std::string& scratchFolder();

// Writes `size` bytes as `relative` in the scratch folder (folders made as needed); returns the path.
std::string writeScratch(std::string_view relative, const uint8_t* data, std::size_t size);
std::string readFile(const std::string& path);

// A copy of tests/fixtures/three-rounds in the scratch folder, made once: round 4 is drawn, rounds 1-3
// have results. With a trailing "/".
const std::string& fixtureFolder();

// Opens the fixture as the program does (settings, round 4, totals of rounds 1-3); aborts when the
// untouched fixture does not open, since every later input would then test nothing.
void openFixture(Tournament& tournament);
// The fixture opened once, for targets that only read the round.
Tournament& openedFixture();
// The fixture as it stood before round 1 was drawn: its registered teams and adjudicators, so that
// an import is allowed.
const Tournament& registeredTournament();

// Stops the run with `what`: a property every input must keep was broken.
[[noreturn]] void fail(const char* what);

// Answers OK to every question, as the command line's --yes does, and forgets what it is told; never
// Retry, which would try a failed write for ever.
class OkPrompter : public Prompter {
  public:
    bool askOkCancel(const std::string&, const std::string&) override { return true; }
    bool askRetryCancel(const std::string&, const std::string&) override { return false; }
    void tell(const std::string&, const std::string&) override {}
};

} // namespace palavrine::fuzz
