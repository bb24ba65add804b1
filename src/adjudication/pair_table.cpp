/*
 * Fills a flat debates-by-adjudicators table with conflict marks and meeting counts. Institutions
 * are numbered as integers first. Each recorded meeting is then spread onto every debate holding
 * that team and every adjudicator with that id. Finally each cell becomes -1 for a conflict, or
 * its counts clamped into 16 bits. Because at() indexes by position, the table must be rebuilt
 * whenever the debates, their teams or the adjudicator list change.
 */
#include "adjudication/pair_table.h"

#include "model/tournament.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace palavrine {
namespace {

// Larger counts are clamped so they fit the int16_t entries; a clamped count still ranks as very
// many meetings.
constexpr int32_t kLargestEntry = INT16_MAX;

// What a debate offers to the conflict test: its teams' idents and institutions as small numbers.
struct DebateKeys {
    std::vector<int32_t> idents;
    std::vector<int32_t> homes;
};

struct AdjudicatorKeys {
    std::vector<int32_t> conflicts;
    std::vector<int32_t> homes; // only institutions that some team of the round shares
};

// True when any value of a occurs in b; an empty list on either side never matches.
bool sharesAny(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    for (int32_t x : a)
        if (std::find(b.begin(), b.end(), x) != b.end())
            return true;
    return false;
}

} // namespace

void PairTable::build(const Tournament& tournament) {
    const auto& debates = tournament.debates;
    const auto& adjudicators = tournament.adjudicators;
    const std::size_t debateCount = debates.size();
    m_adjudicators = adjudicators.size();

    // Institutions are numbered once so that the pair test compares integers, not texts.
    std::unordered_map<std::string_view, int32_t> institutions;
    std::vector<DebateKeys> debateKeys(debateCount);
    std::unordered_map<int32_t, std::vector<int>> debatesOfTeam; // one entry per team slot
    for (std::size_t d = 0; d < debateCount; ++d) {
        for (const Team* team : debates[d].teams) {
            if (team == nullptr)
                continue;
            debateKeys[d].idents.push_back(team->ident);
            // A team found in two debates records both indexes, so its meetings reach each of
            // them.
            debatesOfTeam[team->ident].push_back(static_cast<int>(d));
            // emplace keeps the existing number for an institution already seen, so new
            // institutions get consecutive numbers from 0.
            for (const auto& home : team->home)
                if (!home.empty())
                    debateKeys[d].homes.push_back(
                        institutions.emplace(home.view(), static_cast<int32_t>(institutions.size()))
                            .first->second);
        }
    }

    std::vector<AdjudicatorKeys> adjudicatorKeys(m_adjudicators);
    std::unordered_map<int32_t, std::vector<int>> adjudicatorsOfId;
    for (std::size_t a = 0; a < m_adjudicators; ++a) {
        const Adjudicator& adjudicator = *adjudicators[a];
        for (int32_t ident : adjudicator.teamconflict)
            if (ident >= 0)
                adjudicatorKeys[a].conflicts.push_back(ident);
        for (const auto& home : adjudicator.home) {
            if (home.empty())
                continue;
            // An adjudicator institution held by no team of the round cannot match any debate, so
            // it is dropped.
            auto found = institutions.find(home.view());
            if (found != institutions.end())
                adjudicatorKeys[a].homes.push_back(found->second);
        }
        // Several adjudicators may share an id; each of them gets the meetings recorded for it.
        adjudicatorsOfId[adjudicator.id].push_back(static_cast<int>(a));
    }

    std::vector<int32_t> repeatMax(debateCount * m_adjudicators, 0);
    std::vector<int32_t> repeatTotal(debateCount * m_adjudicators, 0);
    // Example: meetings (team 3, judge 7) = 2 and (team 5, judge 7) = 1, with teams 3 and 5 in one
    // debate, give that cell repeatMax 2 and repeatTotal 3.
    for (const auto& [pair, count] : tournament.meetings) {
        auto teamSlots = debatesOfTeam.find(pair.first);
        auto judges = adjudicatorsOfId.find(pair.second);
        // Meetings of teams or adjudicators outside this round touch no cell.
        if (teamSlots == debatesOfTeam.end() || judges == adjudicatorsOfId.end())
            continue;
        for (int d : teamSlots->second) {
            for (int a : judges->second) {
                const std::size_t cell =
                    static_cast<std::size_t>(d) * m_adjudicators + static_cast<std::size_t>(a);
                repeatMax[cell] = std::max(repeatMax[cell], count);
                repeatTotal[cell] += count;
            }
        }
    }

    m_entries.assign(debateCount * m_adjudicators, Entry{});
    for (std::size_t d = 0; d < debateCount; ++d) {
        for (std::size_t a = 0; a < m_adjudicators; ++a) {
            const std::size_t cell = d * m_adjudicators + a;
            Entry& entry = m_entries[cell];
            if (sharesAny(adjudicatorKeys[a].conflicts, debateKeys[d].idents) ||
                sharesAny(adjudicatorKeys[a].homes, debateKeys[d].homes)) {
                // A conflict cell drops its meeting counts, since conflictFree() reads only the
                // -1.
                entry.repeatMax = -1;
                entry.repeatTotal = -1;
                continue;
            }
            entry.repeatMax = static_cast<int16_t>(std::min(repeatMax[cell], kLargestEntry));
            entry.repeatTotal = static_cast<int16_t>(std::min(repeatTotal[cell], kLargestEntry));
        }
    }
}

} // namespace palavrine
