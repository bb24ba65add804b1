// Checking the entered results of a round and folding them into the team and speaker totals.
#include "results/round_results.h"

#include "draw/standings.h"
#include "model/prompter.h"
#include "model/random_source.h"
#include "model/saturating.h"
#include "model/tournament.h"
#include "results/ranking.h"
#include "store/codepage.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace palavrine {

namespace {

// Fills the "%s" and "%i" of a message in order.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    auto value = values.begin();
    // Placeholders are filled in order, and both %s and %i take a string. "team %i, debater %i"
    // with {"2","1"} gives "team 2, debater 1". Any placeholders left over once the values run out
    // stay as written.
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const bool placeholder = pattern[at] == '%' && at + 1 < pattern.size() &&
                                 (pattern[at + 1] == 's' || pattern[at + 1] == 'i');
        if (placeholder && value != values.end()) {
            text += *value++;
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

// Messages are UTF-8; venue names are kept in the ANSI code page.
std::string venueName(const Debate& debate) {
    // A debate without a venue gives an empty name in the message.
    return debate.venue ? utf8FromAnsi(debate.venue->name.view()) : std::string();
}

int speakersOf(const Debate& debate) {
    // The clamp keeps m within the speakerPoints row.
    return std::clamp(debate.teamSize, 0, kMaxTeamSize);
}

int32_t sumOfSpeakers(const Debate& debate, int position) {
    int32_t sum = 0;
    for (int m = 0; m < speakersOf(debate); ++m)
        sum = saturatingAdd(sum, debate.speakerPoints[position][m]);
    return sum;
}

void addToTeam(Debate& debate, int position, bool countPoints) {
    Team* team = debate.teams[position];
    if (!team)
        return;
    // A substituted debate still records the position, the pull-up and the round, but adds no
    // points.
    if (countPoints) {
        team->rankPoints += debate.roundRankPoints[position];
        team->speakerPoints = saturatingAdd(team->speakerPoints, debate.teamPoints[position]);
    }
    team->appendPosition(position);
    if (team->pulledUp)
        ++team->pullups;
    // Speakers beyond the team's actual members are ignored.
    for (int m = 0; m < speakersOf(debate) && m < static_cast<int>(team->members.size()); ++m) {
        Member& member = team->members[static_cast<std::size_t>(m)];
        if (countPoints)
            member.points = saturatingAdd(member.points, debate.speakerPoints[position][m]);
        ++member.rounds;
    }
}

} // namespace

bool CheckSpeakerPoints(Debate& debate, std::string* buffer, int minimum, int maximum) {
    for (int position = 0; position < kPositions; ++position) {
        for (int m = 0; m < speakersOf(debate); ++m) {
            const int32_t points = debate.speakerPoints[position][m];
            // Both bounds are allowed. Team points are left as they were when any speaker fails.
            if (points < minimum || points > maximum) {
                if (buffer)
                    *buffer = fillIn(kSpeakerPointsMessage, {std::to_string(position + 1),
                                                             std::to_string(m + 1), venueName(debate)});
                return false;
            }
        }
    }
    for (int position = 0; position < kPositions; ++position)
        debate.teamPoints[position] = sumOfSpeakers(debate, position);
    return true;
}

bool ranksArePlaces(const Debate& debate) {
    std::array<bool, kPositions> seen{};
    for (const int32_t rank : debate.ranks) {
        // {1,1,3,4} fails at the second 1, and {1,2,3,5} fails at the 5.
        if (rank < 1 || rank > kPositions || seen[static_cast<std::size_t>(rank - 1)])
            return false;
        seen[static_cast<std::size_t>(rank - 1)] = true;
    }
    return true;
}

void RandomiseResults(Tournament& tournament, RandomSource& random) {
    const int minimum = tournament.speakerPointsMin;
    const int spread = tournament.speakerPointsMax - minimum;
    for (Debate& debate : tournament.debates) {
        for (int position = 0; position < kPositions; ++position) {
            for (int m = 0; m < speakersOf(debate); ++m) {
                // When the bounds are equal or inverted, every speaker gets the minimum and random
                // is never called.
                const uint32_t offset = spread > 0 ? random.Below(static_cast<uint32_t>(spread)) : 0;
                debate.speakerPoints[position][m] = minimum + static_cast<int32_t>(offset);
            }
            debate.teamPoints[position] = sumOfSpeakers(debate, position);
        }
        // Deriving the ranks makes them agree with the points, and the call also sets the round
        // rank points.
        CheckRankingAgreement(debate, true);
    }
}

void ApplyDebateResult(Debate& debate, int advancing) {
    if (advancing < 0) {
        for (int position = 0; position < kPositions; ++position)
            addToTeam(debate, position, !debate.substituted[position]);
        return;
    }
    // Who drops out follows the team points, not the entered ranks, and tied points keep position
    // order. With advancing 2, the teams at places 2 and 3 become inactive.
    const std::array<int, kPositions> order = orderByTeamPoints(debate);
    for (int place = advancing; place < kPositions; ++place)
        if (Team* team = debate.teams[order[place]])
            team->active = false;
    // Who goes on is decided on the points, so a substitute's points count here too.
    for (int position = 0; position < kPositions; ++position)
        addToTeam(debate, position, true);
}

bool CommitRoundResults(Tournament& tournament, Prompter& prompter) {
    // A rank never entered would otherwise earn 4 rank points, and a rank given twice would hand out
    // points that no place in the debate earns.
    for (const Debate& debate : tournament.debates) {
        // This runs before the agreement check, so that the rank points are later built from valid
        // places.
        if (!ranksArePlaces(debate)) {
            prompter.tell(kAlertTitle, fillIn(kCheckRanksMessage, {venueName(debate)}));
            return false;
        }
    }
    for (Debate& debate : tournament.debates) {
        // Even when cancelled, the debates checked so far have had their round rank points
        // rewritten; team totals stay untouched until the apply loop.
        if (!CheckRankingAgreement(debate, false) &&
            !prompter.askOkCancel(kAlertTitle, fillIn(kRanksDisagreeQuestion, {venueName(debate)})))
            return false;
    }
    for (Debate& debate : tournament.debates) {
        std::string message;
        // Runs after the agreement question, which compared the team points as entered; this step
        // then replaces them with the speakers' sums.
        if (!CheckSpeakerPoints(debate, &message, tournament.speakerPointsMin, tournament.speakerPointsMax)) {
            prompter.tell(kAlertTitle, message);
            return false;
        }
    }

    // A knockout round sends half of each debate on, and only the winner of the final.
    int advancing = -1;
    if (tournament.knockout)
        advancing = tournament.debateCount() == 1 ? 1 : kPositions / 2;
    for (Debate& debate : tournament.debates)
        ApplyDebateResult(debate, advancing);
    SortTeams(tournament, true);
    if (tournament.knockout)
        tournament.activeTeamCount = static_cast<int32_t>(std::count_if(
            tournament.teams.begin(), tournament.teams.end(), [](const auto& team) { return team->active; }));
    return true;
}

} // namespace palavrine
