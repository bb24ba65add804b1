#pragma once

#include <cstdint>

namespace palavrine {

// The three ways of pairing later rounds; the round creation dialog's radio buttons.
enum class PairingChoice {
    PreserveBrackets, // brackets of equal rank points, pull-ups only to fill debates
    Tolerance,        // brackets may take teams up to `tolerance` points below for position balance
    Positioned,       // one bracket: position balance before rank points
};

// Every choice a draw is made with besides the teams and venues: what the round creation dialog shows
// and the command line's draw options set. The tournament holds the one record; the dialog and the
// command line read and write it, and the draw reads it. The pull-up preference is written to the
// settings file; the other choices last as long as the tournament object (a run of the program).
struct DrawOptions {
    // Debates of the round being drawn: one per selected venue, set when the round is drawn. Only the
    // best debateCount x 4 teams of the standings debate.
    int32_t debateCount = 0;
    PairingChoice pairing = PairingChoice::PreserveBrackets;
    // The tolerance shown for the Tolerance choice, 1 to 20; the Positioned choice reads it too.
    int32_t tolerance = 2;
    // Inside a bracket a position goes to the highest admissible team in the standings (power pairing
    // on speaker points) instead of a random one.
    bool powerInBrackets = false;
    // Pull-ups are chosen among the teams pulled up least often (bracket-preserving draws only).
    bool optimizePullups = true;
    // Later rounds: bubble pairing for a break of 4 << bubblePosition teams.
    bool bubble = false;
    int32_t bubblePosition = 2;
    // Round one: teams of one institution are spread over the debates as far as possible.
    bool avoidLocalMatches = false;
    // The allocation keeps adjudicators away from teams of their own institution while it can.
    bool avoidLocalAdjudication = true;
    // After the allocation, special-needs teams and adjudicators are moved into special-needs venues.
    bool seatSpecialNeeds = true;

    // What the pairing reads. Teams meet teams on equal rank points, with pull-ups from below; false
    // puts the whole field in one bracket, seated purely for position balance.
    bool bracketsMode() const { return pairing != PairingChoice::Positioned; }
    // Inside a bracket positions go at random and pull-up scans start at a random candidate.
    bool randomWithinBrackets() const { return !powerInBrackets; }
    // Rank points below a bracket's top team from which further teams may join it for position
    // balance; 0 keeps brackets whole, pulling up only to fill debates.
    int32_t rankTolerance() const { return pairing == PairingChoice::PreserveBrackets ? 0 : tolerance; }
    int32_t bubbleBreakSize() const { return 4 << bubblePosition; }
};

} // namespace palavrine
