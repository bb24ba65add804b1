#pragma once

namespace palavrine {

struct Debate;
struct Tournament;

// The two debates exchange their venues; each venue follows its debate and stays selected.
void exchangeDebateVenues(Debate& first, Debate& second);

// After the allocation, brings special-needs teams and adjudicators into the round's special-needs
// venues. First venues change debates, so that debates holding a special-needs team get the special
// venues before any other debate keeps one. Then each special-needs adjudicator judging elsewhere changes
// places with an adjudicator of the same class, not special-needs, from a special venue's debate, when
// each of the two would judge free of conflict there; panel order by class is kept. Teams, panels' sizes
// and everything else stay. Deterministic; changes nothing when no debate has a special venue.
void seatSpecialNeedsInVenues(Tournament& tournament);

} // namespace palavrine
