#pragma once

// The order in which the printed documents and the slides list a drawn round.

#include <string_view>
#include <vector>

namespace palavrine {

struct Tournament;
struct Venue;
struct Debate;
struct Adjudicator;

// The d-th venue in use and its debate; none past the end of the draw.
const Venue* venueInUse(Tournament& tournament, int d);
const Debate* debateInUse(Tournament& tournament, int d);

// The position (0..3) whose code "og", "oo", "cg" or "co" starts `code`; -1 when none does.
int positionOfCode(std::string_view code);

// The adjudicators on `debate`, in the order of `classOrder`; the documents sort it by venue first,
// so the chair comes first.
std::vector<const Adjudicator*> panelInClassOrder(const Tournament& tournament, const Debate* debate);

} // namespace palavrine
