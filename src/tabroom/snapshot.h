#pragma once

namespace palavrine {

struct Tournament;
class Prompter;

// A hidden copy of the current round as it is in memory ("Data/teams%i-%s.$$$" with results, and the
// adjudicators, venues and, when drawn, debates "$$$" files), so that other rounds can be loaded and
// the pending state brought back. A stale debates copy is removed when the round is not drawn.
// True when every write succeeded; a failed write does not stop the others.
[[nodiscard]] bool saveSnapshot(Tournament& tournament);

// Reloads the round from the snapshot and deletes its files; the totals are rebuilt from the earlier
// rounds, and the teams and venues end as they were saved, pending edits included. False when a
// snapshot file could not be read; the round is then left as far as it was read.
[[nodiscard]] bool restoreSnapshot(Tournament& tournament, Prompter& prompter);

} // namespace palavrine
