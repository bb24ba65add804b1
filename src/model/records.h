#pragma once

#include "model/fixed_text.h"

#include <array>
#include <cstdint>
#include <vector>

namespace palavrine {

constexpr int kMaxTeams = 512;
constexpr int kMaxAdjudicators = 512;
constexpr int kMaxVenues = 128;
constexpr int kPositions = 4;         // teams per debate in British Parliamentary
constexpr int kMaxTeamSize = 4;       // columns of speaker points kept per position
constexpr int kHistorySize = 16;      // ring of past positions
constexpr int kNoDebatePosition = -2; // history entry of a round in which a team had no debate

struct Debate;
struct Venue;

struct Member {
    FixedText<64> name;
    int32_t points = 0;
    int32_t rounds = 0;
};

struct Team {
    std::vector<Member> members;
    FixedText<64> name;
    std::array<FixedText<64>, 2> home{};
    std::array<int32_t, kHistorySize> positionHistory{-1, -1, -1, -1, -1, -1, -1, -1,
                                                      -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t currentPosition = -1;
    double rankPoints = 0;
    int32_t speakerPoints = 0;
    int32_t historyHead = 0;
    int32_t pullups = 0;
    int32_t ident = 0;
    bool esl = false;
    bool active = true;
    bool pulledUp = false;
    bool special = false;

    // Writes p at the head, advances the head and keeps the slot at the head empty.
    void appendPosition(int32_t p);
    void clearPositionHistory();
    // Past positions, oldest first; empty slots skipped, rounds without a debate kept as -2.
    std::vector<int32_t> positionsInOrder() const;
};

struct Adjudicator {
    FixedText<128> name;
    std::array<FixedText<128>, 4> home{};
    std::array<FixedText<128>, 4> attrib{};
    bool special = false;
    int32_t adjudicatorClass = 0; // "class" in the files; a keyword in C++
    int32_t id = 0;
    int32_t repeatMax = 0;
    int32_t repeatTotal = 0;
    std::array<int32_t, 4> teamconflict{-1, -1, -1, -1};
    Debate* assignedDebate = nullptr;
    int32_t panelPosition = -1;
};

// Bytes of UTF-8 text a team, member or institution field holds, and an adjudicator's name, institution
// or attribute field: inputs stop here and imports report what they had to cut.
inline constexpr std::size_t kTeamTextLimit = decltype(Team::name)::capacity;
inline constexpr std::size_t kAdjudicatorTextLimit = decltype(Adjudicator::name)::capacity;

// Venue names longer than this are refused: by the venue table, its file and every input.
constexpr int kVenueNameLimit = 31;

struct Venue {
    FixedText<64> name;
    int32_t id = 0;
    Debate* debate = nullptr;
    bool selected = false;
    bool specialNeeds = false;
};

struct Debate {
    int32_t teamsPerDebate = 0;
    int32_t teamSize = 0;
    std::array<Team*, kPositions> teams{};
    std::array<double, kPositions> roundRankPoints{};
    std::array<int32_t, kPositions> ranks{};
    std::array<int32_t, kPositions> teamPoints{};
    std::array<std::array<int32_t, kMaxTeamSize>, kPositions> speakerPoints{};
    std::array<bool, kPositions> substituted{};
    Venue* venue = nullptr;

    // A rank of 1 to 4 is worth 3 to 0 rank points in the round.
    void setRankPointsFromRanks() {
        for (std::size_t p = 0; p < kPositions; ++p)
            roundRankPoints[p] = 4.0 - ranks[p];
    }
};

} // namespace palavrine
