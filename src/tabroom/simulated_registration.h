#pragma once

// The registration of a simulated tournament: invented institutions, teams, speakers, adjudicators and
// venues, made from a seed so that a run can be repeated exactly.

#include <string>
#include <utility>
#include <vector>

namespace palavrine {

class RandomSource;
struct SimulationSize;

struct SimulatedRegistration {
    std::vector<std::string> venues; // in order; "[SN] " marks a special-needs venue
    std::string teamText;            // the import text of the teams, one line each
    std::string adjudicatorText;     // the import text of the adjudicators
    // (adjudicator id, team ident) of each team an adjudicator must not judge; the ids are the import's,
    // the place of the line in its text.
    std::vector<std::pair<int, int>> conflicts;
};

// Every team belongs to one of the institutions, in turn, so each institution has several teams;
// adjudicators come from the same institutions, some from two. A few teams and adjudicators need
// special-needs venues, every eighth venue is one, some teams speak English as a second language, and
// about one adjudicator in eight has a conflict with a team. Classes run from 1 to 9. Every name is
// unique and ASCII.
SimulatedRegistration simulatedRegistration(const SimulationSize& size, RandomSource& random);

} // namespace palavrine
