#pragma once

namespace palavrine {

struct Tournament;
struct TabData;
class Prompter;

// The tab data of the current branch as it stands after the last finished round, rebuilt from the
// round files in the order the published pages use. Before the first finished round, or without
// teams, `data` is left with no teams and no rounds. The current round is loaded again afterwards.
// False when a round file cannot be read.
[[nodiscard]] bool readFinishedTabs(Tournament& tournament, Prompter& prompter, TabData& data);

} // namespace palavrine
