#pragma once

#include <cstdint>
#include <iosfwd>

namespace palavrine {

struct Tournament;
class Prompter;

// "Show selected team's debates": every debate the team with `teamIdent` has had in the finished
// rounds of the current branch, written to `report`. The round in memory, unsaved edits included, is
// kept aside while the other rounds are loaded and is brought back at the end. False when it could
// not be kept aside, or when a round could not be loaded (the text written so far stays).
[[nodiscard]] bool WriteTeamHistory(Tournament& tournament, int32_t teamIdent, std::ostream& report,
                                    Prompter& prompter);

} // namespace palavrine
