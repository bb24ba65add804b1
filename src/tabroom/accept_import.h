#pragma once

namespace palavrine {

struct Tournament;
class Prompter;

// OK of the import review: writes the confirmed lists as the current round's files (writeImport) as
// one journaled change, resets `imported` and loads the round again. False when the round may not be
// written (requireWritableRound) or the import is not allowed, when a write failed (all reported; no
// file is changed then) or the round could not be loaded; a refused import loads nothing.
[[nodiscard]] bool acceptImport(Tournament& tournament, Tournament& imported, Prompter& prompter);

} // namespace palavrine
