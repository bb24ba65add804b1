#pragma once

// Builders shared by the draw tests: a tournament with numbered teams and venues, histories written
// oldest first, and a check that a draw seats every drawn team exactly once.
#include "model/tournament.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace palavrine::test {

inline Team& addDrawTeam(Tournament& tournament, double rankPoints = 0, int speakerPoints = 0,
                         const std::string& institution = "") {
    tournament.teamSize = 2;
    tournament.teamsPerDebate = kPositions;
    Team* team = tournament.addTeam("Team " + std::to_string(tournament.nextTeamId), "A", "B");
    team->rankPoints = rankPoints;
    team->speakerPoints = speakerPoints;
    team->home[0].assignUtf8(institution);
    return *team;
}

inline void addSelectedVenues(Tournament& tournament, int count) {
    for (int i = 0; i < count; ++i) {
        tournament.setVenue(tournament.venueCount, "Room " + std::to_string(tournament.venueCount), false);
        tournament.venues[static_cast<std::size_t>(tournament.venueCount - 1)].selected = true;
    }
}

inline void setHistory(Team& team, const std::vector<int>& oldestFirst) {
    team.clearPositionHistory();
    for (int position : oldestFirst)
        team.appendPosition(position);
}

// Every debate full, every team at most once, currentPosition matching its seat, venues distinct.
inline void expectCompleteDraw(const Tournament& tournament, int debateCount) {
    ASSERT_EQ(tournament.debateCount(), debateCount);
    std::set<const Team*> seated;
    std::set<const Venue*> venues;
    for (const Debate& debate : tournament.debates) {
        for (int position = 0; position < kPositions; ++position) {
            const Team* team = debate.teams[static_cast<std::size_t>(position)];
            ASSERT_NE(team, nullptr);
            EXPECT_TRUE(seated.insert(team).second) << team->name.str() << " seated twice";
            EXPECT_EQ(team->currentPosition, position);
        }
        ASSERT_NE(debate.venue, nullptr);
        EXPECT_EQ(debate.venue->debate, &debate);
        EXPECT_TRUE(venues.insert(debate.venue).second);
    }
    for (const auto& team : tournament.teams) {
        if (!seated.count(team.get())) {
            EXPECT_EQ(team->currentPosition, -1);
        }
    }
}

// The teams of each debate by ident, in position order.
inline std::vector<std::vector<int>> drawnIdents(const Tournament& tournament) {
    std::vector<std::vector<int>> result;
    for (const Debate& debate : tournament.debates) {
        std::vector<int> idents;
        for (const Team* team : debate.teams)
            idents.push_back(team ? team->ident : -1);
        idents.push_back(debate.venue ? debate.venue->id : -1);
        result.push_back(idents);
    }
    return result;
}

} // namespace palavrine::test
