#pragma once

// What the tab computation gathers from the round files: per team and speaker, per round, and the
// tournament-wide lists and counts. Plain data, so that the pages of a round can be rendered from it.
//
// Rounds are numbered from 1; every per-round vector is indexed by round - 1 and holds one entry for
// each round 1..roundCount. Positions are 0..3, or kNoDebatePosition in a round without a debate.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace palavrine {

struct TeamTabEntry {
    std::string name; // refreshed from every round in which the team debated
    int32_t ident = 0;
    std::vector<double> roundRankPoints;  // 0 without a result or when substituted
    std::vector<int32_t> roundTeamPoints; // 0 without a result or when substituted
    std::vector<int32_t> roundPositions;
    double totalRankPoints = 0;
    int32_t totalSpeakerPoints = 0;
    int32_t pullups = 0; // rounds with results in which the team was pulled up
    std::vector<std::string> speakerNames;
    std::vector<std::vector<int32_t>> speakerRoundPoints; // [speaker][round - 1]
    std::vector<int32_t> speakerTotals;
    // One adjudicator id for every debate in which that adjudicator sat with the team.
    std::vector<int32_t> judgedBy;
};

// How often each position (row) was ranked 1..4 (column rank - 1).
using PositionRankCounts = std::array<std::array<int32_t, 4>, 4>;

struct TabData {
    int roundCount = 0;     // rounds walked: the finished ones and the current one
    int roundsFinished = 0; // rounds whose debates file must hold results
    int roundsDrawn = 0;    // finished rounds, plus the current one when its debates file exists
    int teamSize = 0;
    std::vector<std::string> roundBranches; // branch each round's files were read from

    // In the order of the team list at the start of the computation.
    std::vector<TeamTabEntry> teams;
    std::unordered_map<int32_t, int> teamIndexByIdent;

    std::vector<std::string> motions;       // one per round read, in round order
    std::vector<double> roundSpeakerPoints; // the round just read
    std::vector<double> allSpeakerPoints;   // every round read so far
    PositionRankCounts roundCounts{};
    PositionRankCounts allCounts{};

    // Index into `teams`, or -1 when no team of the list has this ident.
    int teamIndex(int32_t ident) const {
        const auto found = teamIndexByIdent.find(ident);
        return found == teamIndexByIdent.end() ? -1 : found->second;
    }
};

} // namespace palavrine
