#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace palavrine {

struct Tournament;

// A team on its seat in a served debate.
struct ServedTeam {
    std::string name;
    std::vector<std::string> speakers;
};

struct ServedDebate {
    std::string venue;
    std::array<std::optional<ServedTeam>, 4> teams; // by position; none where a seat is empty
    std::vector<std::string> adjudicators;          // the chair first
};

// What the live views show of the current round, copied out of the tournament with every text in UTF-8,
// so the views never hold the tournament itself.
struct DrawSnapshot {
    std::string tournament;
    int round = 0; // the current round, `roundsDone` + 1
    std::string branch;
    std::string motion;
    std::array<std::string, 4> positions; // the names of the four positions
    bool drawn = false;
    bool readWhole = true; // false: the round's files could not all be read, and no debate is shown
    std::vector<ServedDebate> debates;
};

DrawSnapshot snapshotOf(const Tournament& tournament);

// Reads the settings file and the current round as a reader that never writes and never takes the
// writer's lock. False when the settings file could not be read. A round that did not read whole (a file
// damaged, or a change still putting its files in place) keeps no debates: `readWhole` says so.
bool readDrawSnapshot(const std::string& settingsPath, DrawSnapshot& snapshot);

} // namespace palavrine
