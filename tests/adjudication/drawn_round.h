#pragma once

// Rounds built by hand for the adjudication tests.

#include "model/tournament.h"

#include <string>
#include <string_view>

namespace palavrine {

// A drawn round: the first `relevant` debates hold teams that can still break, the others teams that
// cannot. Teams have no institution unless a test gives them one.
inline void drawRound(Tournament& tournament, int relevant, int noBreak) {
    tournament.teamSize = 2;
    tournament.teamsPerDebate = kPositions;
    tournament.roundsDone = 3;
    tournament.breakRounds = 3;
    tournament.breakpointEstimate = 6;
    tournament.relevantDebates = relevant;
    tournament.createDebates(relevant + noBreak);
    for (int d = 0; d < relevant + noBreak; ++d) {
        for (int p = 0; p < kPositions; ++p) {
            Team* team = tournament.addTeam("team " + std::to_string(tournament.teamCount()), "a", "b");
            team->rankPoints = d < relevant ? 7 : 2;
            tournament.debates[static_cast<std::size_t>(d)].teams[static_cast<std::size_t>(p)] = team;
        }
    }
}

inline Adjudicator& addJudge(Tournament& tournament, int adjudicatorClass, std::string_view home = {}) {
    Adjudicator& judge = *tournament.addAdjudicator();
    judge.name.assignUtf8("judge " + std::to_string(judge.id));
    judge.adjudicatorClass = adjudicatorClass;
    judge.home[0].assignUtf8(home);
    return judge;
}

inline int debateOf(const Tournament& tournament, const Adjudicator& judge) {
    return judge.assignedDebate == nullptr
               ? -1
               : static_cast<int>(judge.assignedDebate - tournament.debates.data());
}

} // namespace palavrine
