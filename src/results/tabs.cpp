// The tab computation: rebuilds from the round files of a branch everything that the tabs and the
// draw need, since the tabs themselves are never stored.
//
// Words used here: the "current" round is round roundsDone+1 (being prepared or played); a "finished"
// round is one before it, whose debates file must exist; a round "has results" when any speaker point
// of its debates is above 0. Teams are matched across rounds by ident only, never by place in a list.
#include "results/tabs.h"

#include "model/saturating.h"

#include "model/tournament.h"
#include "results/ranking.h"
#include "results/tab_data.h"
#include "store/atomic_file.h"
#include "store/debates_file.h"
#include "store/paths.h"
#include "store/teams_file.h"
#include "store/venues_file.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace palavrine {
namespace {

bool failWith(std::string* failedFile, std::string path) {
    if (failedFile)
        *failedFile = std::move(path);
    return false;
}

double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

int speakersPerTeam(const Tournament& tournament) {
    return std::clamp(tournament.teamSize, 0, kMaxTeamSize);
}

TabData setUpTeams(const Tournament& tournament) {
    TabData data;
    data.teamSize = speakersPerTeam(tournament);
    data.teams.reserve(tournament.teams.size());
    for (const auto& team : tournament.teams) {
        TeamTabEntry entry;
        entry.name = team->name.str();
        entry.ident = team->ident;
        entry.speakerNames.resize(static_cast<std::size_t>(data.teamSize));
        for (std::size_t m = 0; m < entry.speakerNames.size() && m < team->members.size(); ++m)
            entry.speakerNames[m] = team->members[m].name.str();
        // The first team with an ident wins, as a lookup by ident finds it.
        data.teamIndexByIdent.emplace(entry.ident, static_cast<int>(data.teams.size()));
        data.teams.push_back(std::move(entry));
    }
    return data;
}

// Round values at "none": no debate, no points. Done after the branch walk, so the number of rounds
// is known to be backed by files before anything is allocated for it.
void setUpRounds(TabData& data) {
    const auto rounds = static_cast<std::size_t>(data.roundCount);
    for (TeamTabEntry& team : data.teams) {
        team.roundRankPoints.assign(rounds, 0.0);
        team.roundTeamPoints.assign(rounds, 0);
        team.roundPositions.assign(rounds, kNoDebatePosition);
        team.speakerTotals.assign(static_cast<std::size_t>(data.teamSize), 0);
        team.speakerRoundPoints.assign(static_cast<std::size_t>(data.teamSize),
                                       std::vector<int32_t>(rounds, 0));
    }
}

bool findRoundBranches(Tournament& tournament, const std::string& currentBranch, bool publish,
                       Prompter& prompter, TabData& data, std::string* failedFile) {
    if (!FindRoundBranches(tournament, data.roundCount, currentBranch, prompter, data.roundBranches,
                           failedFile))
        return false;
    if (publish)
        for (int round = data.roundCount; round >= 1; --round) {
            const std::string& branch = data.roundBranches[static_cast<std::size_t>(round - 1)];
            if (!roundFolderPath(tournament, round, branch))
                return failWith(failedFile, roundFolderName(round, branch));
        }
    return true;
}

bool roundHasResults(const Tournament& tournament, int teamSize) {
    for (const Debate& debate : tournament.debates)
        for (const auto& speakers : debate.speakerPoints)
            if (std::any_of(speakers.begin(), speakers.begin() + teamSize, [](int32_t p) { return p > 0; }))
                return true;
    return false;
}

bool everyDrawnTeamIsListed(const Tournament& tournament, const TabData& data) {
    for (const Debate& debate : tournament.debates)
        for (const Team* team : debate.teams)
            if (team && data.teamIndex(team->ident) < 0)
                return false;
    return true;
}

void recordPositions(const Tournament& tournament, TabData& data, std::size_t roundIndex) {
    for (const Debate& debate : tournament.debates)
        for (int p = 0; p < kPositions; ++p)
            if (const Team* team = debate.teams[static_cast<std::size_t>(p)])
                data.teams[static_cast<std::size_t>(data.teamIndex(team->ident))].roundPositions[roundIndex] =
                    p;
}

void addPositionResult(Debate& debate, std::size_t p, TabData& data, std::size_t roundIndex) {
    const auto speakers = static_cast<std::size_t>(data.teamSize);
    for (std::size_t m = 0; m < speakers; ++m) {
        data.roundSpeakerPoints.push_back(debate.speakerPoints[p][m]);
        data.allSpeakerPoints.push_back(debate.speakerPoints[p][m]);
    }
    // A position without a rank has no cell in the tables.
    const int32_t rank = debate.ranks[p];
    if (rank >= 1 && rank <= kPositions) {
        ++data.roundCounts[p][static_cast<std::size_t>(rank - 1)];
        ++data.allCounts[p][static_cast<std::size_t>(rank - 1)];
    }

    const Team* team = debate.teams[p];
    if (!team)
        return;
    TeamTabEntry& entry = data.teams[static_cast<std::size_t>(data.teamIndex(team->ident))];
    const bool substituted = debate.substituted[p];
    entry.name = team->name.str();
    const double rankPoints = substituted ? 0.0 : debate.roundRankPoints[p];
    const int32_t teamPoints = substituted ? 0 : debate.teamPoints[p];
    entry.totalRankPoints = roundHalfUp(entry.totalRankPoints + rankPoints);
    entry.roundRankPoints[roundIndex] = roundHalfUp(rankPoints);
    entry.roundTeamPoints[roundIndex] = teamPoints;
    entry.totalSpeakerPoints = saturatingAdd(entry.totalSpeakerPoints, teamPoints);
    if (team->pulledUp)
        ++entry.pullups;
    for (std::size_t m = 0; m < speakers; ++m) {
        if (m < team->members.size())
            entry.speakerNames[m] = team->members[m].name.str();
        const int32_t points = substituted ? 0 : debate.speakerPoints[p][m];
        entry.speakerRoundPoints[m][roundIndex] = points;
        entry.speakerTotals[m] = saturatingAdd(entry.speakerTotals[m], points);
    }
}

void recordJudges(const Tournament& tournament, TabData& data) {
    for (const auto& adjudicator : tournament.adjudicators) {
        if (!adjudicator->assignedDebate)
            continue;
        for (const Team* team : adjudicator->assignedDebate->teams)
            if (team)
                data.teams[static_cast<std::size_t>(data.teamIndex(team->ident))].judgedBy.push_back(
                    adjudicator->id);
    }
}

bool gatherRound(Tournament& tournament, TabData& data, int round, bool publish, Prompter& prompter,
                 std::string* failedFile) {
    const auto roundIndex = static_cast<std::size_t>(round - 1);
    const std::string& branch = data.roundBranches[roundIndex];
    const std::string teams = teamsPath(round, branch);
    if (!readTeams(tournament, tournament.resolve(teams), prompter))
        return failWith(failedFile, teams);
    // A missing venues file only leaves debates without venues; the tabs do not need them.
    (void)readVenues(tournament, tournament.resolve(venuesPath(round, branch)));
    tournament.resetRound(false);

    const std::string debates = debatesPath(round, branch);
    if (round <= data.roundsFinished) {
        if (!readDebates(tournament, tournament.resolve(debates)))
            return failWith(failedFile, debates);
    } else if (publish) {
        // The current round may not be drawn yet.
        (void)readDebates(tournament, tournament.resolve(debates));
    }
    if (!everyDrawnTeamIsListed(tournament, data))
        return failWith(failedFile, debates);

    data.motions.push_back(tournament.motion);
    data.roundSpeakerPoints.clear();
    data.roundCounts = {};

    recordPositions(tournament, data, roundIndex);
    if (roundHasResults(tournament, data.teamSize)) {
        for (Debate& debate : tournament.debates) {
            CheckRankingAgreement(debate, false);
            for (std::size_t p = 0; p < kPositions; ++p)
                addPositionResult(debate, p, data, roundIndex);
        }
    }
    recordJudges(tournament, data);
    return true;
}

void storeTotals(Tournament& tournament, const TabData& data) {
    for (const auto& team : tournament.teams) {
        const int index = data.teamIndex(team->ident);
        if (index < 0)
            continue;
        const TeamTabEntry& entry = data.teams[static_cast<std::size_t>(index)];
        team->rankPoints = entry.totalRankPoints;
        team->speakerPoints = entry.totalSpeakerPoints;
        team->pullups = entry.pullups;
        team->clearPositionHistory();
        for (int round = 1; round <= data.roundsFinished; ++round)
            team->appendPosition(entry.roundPositions[static_cast<std::size_t>(round - 1)]);
        for (std::size_t m = 0; m < team->members.size() && m < entry.speakerTotals.size(); ++m)
            team->members[m].points = entry.speakerTotals[m];
    }
}

void countMeetings(Tournament& tournament, const TabData& data) {
    for (const TeamTabEntry& entry : data.teams)
        for (int32_t adjudicatorId : entry.judgedBy)
            tournament.addMeeting(entry.ident, adjudicatorId);
}

} // namespace

// Each teams file names its own branch and the branch of the round before it. The last round is
// read under its own branch; from there the parents lead back to round 1.
bool FindRoundBranches(Tournament& tournament, int lastRound, const std::string& lastBranch,
                       Prompter& prompter, std::vector<std::string>& branches, std::string* failedFile) {
    branches.clear();
    std::string branch = lastBranch;
    for (int round = lastRound; round >= 1; --round) {
        const std::string path = teamsPath(round, branch);
        // Only the branch names are needed here; the teams are read when the round is gathered, which
        // also finds a damaged file. One that does not even start right is read whole for its message.
        if (!readTeamsRoundElement(tournament, tournament.resolve(path)) &&
            !readTeams(tournament, tournament.resolve(path), prompter))
            return failWith(failedFile, path);
        branches.push_back(tournament.branch.str());
        branch = tournament.parent.str();
    }
    std::reverse(branches.begin(), branches.end());
    return true;
}

bool ComputeTabs(Tournament& tournament, bool publish, Prompter& prompter, std::string* failedFile,
                 TabPagesWriter* pages) {
    if (tournament.isDrawn() || tournament.teams.empty())
        return false;
    // A negative or maximal count cannot name a round file.
    if (tournament.roundsDone < 0 || tournament.roundsDone == INT_MAX)
        return false;

    const std::string currentBranch = tournament.branch.str();
    TabData data = setUpTeams(tournament);
    data.roundsFinished = tournament.roundsDone;
    data.roundCount = tournament.roundsDone + 1;
    if (!findRoundBranches(tournament, currentBranch, publish, prompter, data, failedFile))
        return false;
    setUpRounds(data);

    const int current = data.roundCount;
    const bool currentIsDrawn = fileExists(
        tournament.resolve(debatesPath(current, data.roundBranches[static_cast<std::size_t>(current - 1)])));
    data.roundsDrawn = data.roundsFinished + (currentIsDrawn ? 1 : 0);

    for (int round = 1; round <= current; ++round) {
        if (!gatherRound(tournament, data, round, publish, prompter, failedFile))
            return false;
        if (pages)
            pages->writeRoundPages(tournament, data, round);
    }

    tournament.resetRound(false);
    const std::string teams = teamsPath(current, currentBranch);
    if (!readTeams(tournament, tournament.resolve(teams), prompter))
        return failWith(failedFile, teams);
    // As above: the venues are not needed for the tabs.
    (void)readVenues(tournament, tournament.resolve(venuesPath(current, currentBranch)));
    tournament.meetings.clear();

    if (!publish) {
        storeTotals(tournament, data);
        countMeetings(tournament, data);
    }
    return true;
}

} // namespace palavrine
