/*
 * Builds the team and speaker tabs as rows of strings, a caption row first and then one row per
 * entry. Entries follow teamTabOrder or speakerTabOrder, and places[i] belongs to order[i].
 * Columns for rounds 1..round read the per-round vectors through roundIndex, so each vector needs
 * at least `round` entries. tabSeparated turns any such rows into text.
 */
#include "publish/tab_tables.h"

#include "results/tab_data.h"
#include "results/team_score.h"

#include <cmath>

namespace palavrine {
namespace {

std::size_t roundIndex(int round) {
    return static_cast<std::size_t>(round - 1);
}

// Rank points are whole numbers by the time they are shown.
std::string wholeNumber(double value) {
    return std::to_string(std::llround(value));
}

// Appends the caption plus the round number: "Rank R" for round 2 gives "Rank R2", "Round " gives
// "Round 2".
void appendRoundCaptions(std::vector<std::string>& row, const char* caption, int round) {
    for (int i = 1; i <= round; ++i)
        row.push_back(caption + std::to_string(i));
}

} // namespace

TabRows teamTabRows(const TabData& data, int round, bool wudcRules) {
    TabRows rows(1);
    rows[0] = {"Position", "Name", "Total rank", "Total speaker"};
    if (wudcRules)
        rows[0].push_back("# Pull-ups");
    appendRoundCaptions(rows[0], "Speaker R", round);
    appendRoundCaptions(rows[0], "Rank R", round);

    const std::vector<int> order = teamTabOrder(data);
    const std::vector<int> places = teamTabPlaces(data, order);
    for (std::size_t t = 0; t < order.size(); ++t) {
        const TeamTabEntry& team = data.teams[static_cast<std::size_t>(order[t])];
        std::vector<std::string>& row = rows.emplace_back();
        // The total rank points are rounded to whole numbers; the speaker total is an integer
        // already.
        row = {std::to_string(places[t]), team.name, wholeNumber(team.totalRankPoints),
               std::to_string(team.totalSpeakerPoints)};
        if (wudcRules)
            row.push_back(std::to_string(team.pullups));
        // The "Speaker R" columns are filled from roundTeamPoints.
        for (int i = 1; i <= round; ++i)
            row.push_back(std::to_string(team.roundTeamPoints[roundIndex(i)]));
        for (int i = 1; i <= round; ++i)
            row.push_back(wholeNumber(team.roundRankPoints[roundIndex(i)]));
    }
    return rows;
}

TabRows speakerTabRows(const TabData& data, int round, std::string_view separator) {
    TabRows rows(1);
    rows[0] = {"Position", "Name", "Team", "Total points", "Average"};
    appendRoundCaptions(rows[0], "Round ", round);

    const std::vector<SpeakerRef> order = speakerTabOrder(data);
    const std::vector<int> places = speakerTabPlaces(data, order);
    for (std::size_t s = 0; s < order.size(); ++s) {
        const TeamTabEntry& team = data.teams[static_cast<std::size_t>(order[s].team)];
        const auto speaker = static_cast<std::size_t>(order[s].speaker);
        const int32_t total = team.speakerTotals[speaker];
        std::vector<std::string>& row = rows.emplace_back();
        row = {std::to_string(places[s]), team.speakerNames[speaker], team.name, std::to_string(total),
               formatSpeakerAverage(total, scoringRounds(team, order[s].speaker, round), separator)};
        for (int i = 1; i <= round; ++i)
            row.push_back(std::to_string(team.speakerRoundPoints[speaker][roundIndex(i)]));
    }
    return rows;
}

std::string tabSeparated(const TabRows& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            text += (c > 0 ? "\t" : "") + row[c];
        text += "\n";
    }
    return text;
}

} // namespace palavrine
