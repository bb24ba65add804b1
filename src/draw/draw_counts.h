#pragma once

namespace palavrine {

struct Tournament;

// What a draw checks before it changes anything: the teams that take part and the venues chosen.
int activeTeamsOf(const Tournament& tournament);
int selectedVenuesOf(const Tournament& tournament);

} // namespace palavrine
