#pragma once

#include "model/draw_options.h"
#include "model/records.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace palavrine {

// A venue of the table together with its place in it.
struct VenueRef {
    Venue* venue = nullptr;
    int index = -1;
    explicit operator bool() const { return venue != nullptr; }
};

// What a tournament holds while this object may write it: the store's lock on its folder, released
// when dropped.
struct TournamentLock {
    virtual ~TournamentLock() = default;
};

// The one tournament of the program: identity, settings, the current round and branch, and the tables
// of teams, venues, adjudicators and the current round's debates. Opening, creating and closing a
// tournament reset and refill this object; other code holds references into it, never copies.
struct Tournament {
    Tournament();
    Tournament(const Tournament&) = delete;
    Tournament& operator=(const Tournament&) = delete;

    bool venuesLoaded = false;
    bool teamsLoaded = false;
    bool adjudicatorsLoaded = false;
    bool debatesLoaded = false;
    bool isLatestRound = true;
    // The first of the current round's files (or the earlier rounds' files the totals are rebuilt
    // from) that could not be read, relative to the folder; empty when the round was read whole. A
    // round not read whole is never written back.
    std::string unreadFile;
    // Held while this object is the tournament's one writer.
    std::unique_ptr<TournamentLock> writerLock;
    // The files were read while this object was not the writer (opened for reading, or another
    // process held the lock), so they must be read again before it may become one.
    bool readWithoutLock = false;

    std::string fileName; // settings file as chosen by the user
    std::string folder;   // its folder, with a trailing "/"; data paths are resolved against it
    std::string name;     // empty: no tournament is open
    std::string motion;   // ANSI code page
    FixedText<128> branch;
    FixedText<128> parent;
    FixedText<128> roundFolder;
    std::array<FixedText<128>, kPositions> positionNames{};

    // The list of teams; its order is the standings order once SortTeams has run.
    std::vector<std::unique_ptr<Team>> teams;
    std::array<Venue, kMaxVenues> venues{};
    // The current round's draw; allocated once per round so references into it stay valid.
    std::vector<Debate> debates;
    bool hasDebates = false;
    std::vector<std::unique_ptr<Adjudicator>> adjudicators;
    std::array<int32_t, kMaxAdjudicators> classOrder{};

    int32_t teamSize = 0;
    int32_t teamsPerDebate = 0;
    int32_t roundsDone = 0;
    int32_t breakRounds = 0;
    int32_t breakSize = 0;
    int32_t breakpointEstimate = 0;
    int32_t relevantDebates = 0;
    int32_t activeTeamCount = 0;
    int32_t venueCount = 0;
    int32_t nextAdjudicatorId = 0;
    int32_t nextTeamId = 0;
    int32_t nextVenueId = 0;
    int32_t repeatless = 0;
    int32_t speakerPointsMin = 50;
    int32_t speakerPointsMax = 100;
    bool knockout = false;
    bool wudcRules = true;
    bool adjudAttribs = false;

    // The draw options: the round creation dialog's choices, the pull-up preference of the settings file.
    DrawOptions drawOptions;
    // Every team has held all four positions within its position history; set by the power-pairing
    // draw, it chooses how allowed positions are counted.
    bool allPositionsSeen = false;

    // Earlier meetings of (team ident, adjudicator id) on this branch; filled by the tab rebuild.
    std::map<std::pair<int32_t, int32_t>, int32_t> meetings;

    int teamCount() const { return static_cast<int>(teams.size()); }
    int adjudicatorCount() const { return static_cast<int>(adjudicators.size()); }
    int debateCount() const { return static_cast<int>(debates.size()); }
    Team& team(int index) { return *teams[static_cast<std::size_t>(index)]; }
    const Team& team(int index) const { return *teams[static_cast<std::size_t>(index)]; }
    Adjudicator& adjudicator(int index) { return *adjudicators[static_cast<std::size_t>(index)]; }

    // --- Teams. addTeam returns none at the capacity of 512.
    Team* addTeam(std::string_view name, std::string_view firstMember, std::string_view secondMember);
    // A team for a reader: initial values, `teamSize` members, `ident` not assigned. None when full.
    Team* appendBlankTeam();
    void removeTeamAt(int index);
    Team* findTeam(int32_t ident);
    int teamIndex(int32_t ident) const;
    Team* findTeamByName(std::string_view name, int& index);
    void clearTeams();
    int32_t largestTeamId() const;

    // --- Adjudicators. addAdjudicator returns none at the capacity of 512.
    Adjudicator* addAdjudicator();
    // For readers: an adjudicator with initial values and no id given. None when full.
    Adjudicator* appendBlankAdjudicator();
    bool removeAdjudicator(int32_t id);
    Adjudicator* findAdjudicator(int32_t id);
    Adjudicator* findAdjudicatorByName(std::string_view name, int& index);
    void clearAdjudicators();
    int32_t largestAdjudicatorId() const;

    // --- Venues. setVenue refuses (false) an index outside the table.
    bool setVenue(int index, std::string_view name, bool specialNeeds);
    VenueRef findVenue(int32_t id);
    VenueRef nthSelectedVenue(int n);
    int32_t largestVenueId() const;

    // --- The current round.
    // Replaces the draw by `count` new debates (none when count is outside 0..128).
    bool createDebates(int count);
    void resetRound(bool keepVenues);
    bool isDrawn() const { return hasDebates; }

    // --- Orders over the adjudicator list, written into classOrder (stable).
    void sortOrderByPanel();
    void sortOrderByVenue();
    void sortOrderByClass();
    void sortOrderByName();

    int32_t meetingCount(int32_t teamIdent, int32_t adjudicatorId) const;
    void addMeeting(int32_t teamIdent, int32_t adjudicatorId);

    // Path of a tournament file given relative to the tournament folder.
    std::string resolve(std::string_view relativePath) const;
    // The reverse, for messages: a path under the tournament folder as the tournament names it
    // ("Data/teams2-main.xml"); any other path as it is.
    std::string relativePath(std::string_view path) const;

    void setDefaultPositionNames();
};

// The common reset of New, Open and Close: no tournament, no round, the default rules of a new one.
// The folder and the settings that a tournament file sets (break, tolerance, rules) are kept; the
// writer's lock is released.
void resetTournament(Tournament& tournament);

} // namespace palavrine
