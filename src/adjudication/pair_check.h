#pragma once

#include <cstdint>

namespace palavrine {

struct Adjudicator;
struct Debate;
struct Team;
struct Tournament;

// How an adjudicator fits a debate: a conflict (a team the adjudicator must not judge, or a shared
// institution) and how often the adjudicator has judged the debate's teams before.
struct PairCheck {
    bool conflictFree = true;
    int32_t repeatMax = 0;   // most earlier meetings with any one of the teams
    int32_t repeatTotal = 0; // earlier meetings summed over the teams
};

PairCheck pairCheck(const Tournament& tournament, const Debate& debate, const Adjudicator& adjudicator);

// Whether the adjudicator must not judge this team: a named team conflict or a shared institution.
// An empty institution on either side never matches.
bool conflictsWithTeam(const Adjudicator& adjudicator, const Team& team);

} // namespace palavrine
