#pragma once

// The draw editor's hand changes for a caller that names what it moves (the command line): teams,
// adjudicators and venues by their names in UTF-8. Each refuses with the reason the editor would have
// for refusing the drop, and changes nothing then; nothing is saved.

#include "tabroom/command_outcome.h"

#include <string_view>

namespace palavrine {

struct Tournament;

// The two teams change places and positions (exchangeTeams).
CommandOutcome exchangeTeamsNamed(Tournament& tournament, std::string_view first, std::string_view second);
// The adjudicator joins the panel of the debate in the venue (moveAdjudicator); with `avoidCollisions`
// refused when it is in conflict with a team of that debate (`collision` set).
CommandOutcome moveAdjudicatorNamed(Tournament& tournament, std::string_view adjudicator,
                                    std::string_view venue, bool avoidCollisions);
// Two debates exchange their venues; when only one of the venues hosts a debate, that debate moves to
// the other one.
CommandOutcome exchangeVenuesNamed(Tournament& tournament, std::string_view first, std::string_view second);

} // namespace palavrine
