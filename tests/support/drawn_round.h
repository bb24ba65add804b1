#pragma once

#include "model/tournament.h"

#include <string>

namespace palavrine::test {

// Round 4 of "Spring Open" drawn in memory: `debates` debates in rooms "Room 1", "Room 2"...; the team
// on position p of debate d is "Team <4d+p+1>" with speakers "Speaker <4d+p+1>a" and "...b"; each
// debate has a chair "Chair <d+1>" and a wing "Wing <d+1>", the wing listed first.
inline void drawRound(Tournament& tournament, int debates) {
    tournament.name = "Spring Open";
    tournament.branch.assignBytes("main");
    tournament.teamSize = 2;
    tournament.teamsPerDebate = kPositions;
    for (int v = 0; v < debates; ++v) {
        tournament.setVenue(v, "Room " + std::to_string(v + 1), false);
        tournament.venues[static_cast<std::size_t>(v)].selected = true;
    }
    tournament.roundsDone = 3;
    tournament.motion = "This House would ban homework";
    tournament.createDebates(debates);
    for (int d = 0; d < debates; ++d) {
        Debate& debate = tournament.debates[static_cast<std::size_t>(d)];
        Venue& venue = tournament.venues[static_cast<std::size_t>(d)];
        debate.teamsPerDebate = kPositions;
        debate.teamSize = 2;
        debate.venue = &venue;
        venue.debate = &debate;
        for (int p = 0; p < kPositions; ++p) {
            const std::string number = std::to_string(4 * d + p + 1);
            Team* team =
                tournament.addTeam("Team " + number, "Speaker " + number + "a", "Speaker " + number + "b");
            team->currentPosition = p;
            debate.teams[static_cast<std::size_t>(p)] = team;
        }
        for (const char* role : {"Wing ", "Chair "}) {
            Adjudicator* adjudicator = tournament.addAdjudicator();
            adjudicator->name.assignUtf8(role + std::to_string(d + 1));
            adjudicator->assignedDebate = &debate;
            adjudicator->panelPosition = role[0] == 'C' ? 0 : 1;
        }
    }
}

} // namespace palavrine::test
