#pragma once

namespace palavrine {

struct Tournament;
class Prompter;

// OK of the import review: writes the confirmed lists as the current round's files (writeImport),
// resets `imported` and loads the round again. False when the import is not allowed, a write failed
// (both reported) or the round could not be loaded; a refused import loads nothing.
bool acceptImport(Tournament& tournament, Tournament& imported, Prompter& prompter);

} // namespace palavrine
