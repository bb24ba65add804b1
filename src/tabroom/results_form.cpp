/*
 * Drives the Enter results window over the open round's debates. The free functions build the text
 * of the debate list and of a team's cell. ResultsForm keeps a cursor of debate, team, speaker and
 * focus, plus a browsing mode in which selecting a debate loads no team. Typing writes straight
 * into the shown Debate. Return moves the focus from rank to team points to speakers, then on to
 * the next team, and after the last team back to the list with a ranking check. randomise and
 * commit act on the whole tournament.
 */
#include "tabroom/results_form.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "results/ranking.h"
#include "results/result_fields.h"
#include "results/round_results.h"
#include "store/codepage.h"

#include <algorithm>

namespace palavrine {

namespace {

// This is the index of the last team position and the upper bound for m_team.
constexpr int kLastTeam = kPositions - 1;

int speakersOf(const Debate& debate) {
    // The speaker count is held within the speakerPoints columns: a size above kMaxTeamSize is
    // capped, and a negative one gives no speakers.
    return std::clamp(debate.teamSize, 0, kMaxTeamSize);
}

std::string pointsText(int32_t value, bool substituted) {
    // Substituted results are wrapped in parentheses, for example 75 shown as "(75)".
    return substituted ? "(" + std::to_string(value) + ")" : std::to_string(value);
}

} // namespace

std::vector<std::string> debateLines(Tournament& tournament, bool showAdjudicators) {
    // This takes the tournament non-const so that sortOrderByVenue can run first. The lines then
    // follow tournament.debates, one per debate, so index i in the list is debate i.
    tournament.sortOrderByVenue();
    std::vector<std::string> lines;
    for (const Debate& debate : tournament.debates) {
        // A debate without a venue starts its line empty.
        std::string line = debate.venue ? utf8FromAnsi(debate.venue->name.view()) : std::string();
        if (showAdjudicators) {
            line += "  (";
            bool first = true;
            // Adjudicators are visited in classOrder and matched to this debate by address, then
            // joined with ", ". An empty "()" means none is assigned.
            for (int index = 0; index < tournament.adjudicatorCount(); ++index) {
                const Adjudicator& adjudicator = tournament.adjudicator(tournament.classOrder[index]);
                if (adjudicator.assignedDebate != &debate)
                    continue;
                if (!first)
                    line += ", ";
                line += adjudicator.name.view();
                first = false;
            }
            line += ")";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Any speaker score outside [minimum, maximum] in any position marks the debate. For example, with
// 50..100 a score of 49 or 101 returns true.
bool debateNeedsEntry(const Debate& debate, int minimum, int maximum) {
    for (int position = 0; position < kPositions; ++position)
        for (int m = 0; m < speakersOf(debate); ++m)
            if (debate.speakerPoints[position][m] < minimum || debate.speakerPoints[position][m] > maximum)
                return true;
    return false;
}

std::string speakerPointsRangeHint(const Tournament& tournament) {
    return "Speaker points must be from " + std::to_string(tournament.speakerPointsMin) + " to " +
           std::to_string(tournament.speakerPointsMax) + ".";
}

std::string teamCellText(const Tournament& tournament, const Debate& debate, int position) {
    const Team* team = debate.teams[position];
    const bool substituted = debate.substituted[position];
    std::string text = "'" + utf8FromAnsi(tournament.positionNames[position].view()) + "':\n";
    text += team ? team->name.str() : std::string();
    text += "\nRanking / team points: ";
    text += pointsText(debate.ranks[position], substituted) + " / " +
            pointsText(debate.teamPoints[position], substituted);
    text += "\nIndividual speaker points:";
    for (int m = 0; m < speakersOf(debate); ++m) {
        text += "\n";
        // Speakers beyond the team's roster still get a points line, with no name in front.
        if (team && m < static_cast<int>(team->members.size()))
            text += team->members[static_cast<std::size_t>(m)].name.str();
        text += ": " + pointsText(debate.speakerPoints[position][m], substituted);
    }
    return text;
}

ResultsForm::ResultsForm(Tournament& tournament, Prompter& prompter)
    : m_tournament(tournament), m_prompter(prompter) {}

Debate* ResultsForm::debate() const {
    // m_debate is -1 when there is nothing to show, and every accessor goes through this nullptr
    // check.
    if (m_debate < 0 || m_debate >= m_tournament.debateCount())
        return nullptr;
    return &m_tournament.debates[static_cast<std::size_t>(m_debate)];
}

int ResultsForm::speakerCount() const {
    const Debate* shown = debate();
    return shown ? speakersOf(*shown) : 0;
}

bool ResultsForm::substituteEnabled() const {
    // Substitution needs a debate to be selected and is never offered in a knockout round.
    return m_debate >= 0 && !m_tournament.knockout;
}

// A rank not yet entered (0) leaves the field empty, ready for the one digit it takes.
std::string ResultsForm::rankText() const {
    const Debate* shown = debate();
    // A rank outside 1..kPositions is treated as not entered.
    if (!shown || shown->ranks[m_team] < 1 || shown->ranks[m_team] > kPositions)
        return std::string();
    return std::to_string(shown->ranks[m_team]);
}

std::string ResultsForm::teamPointsText() const {
    const Debate* shown = debate();
    return shown ? std::to_string(shown->teamPoints[m_team]) : std::string();
}

bool ResultsForm::substituted() const {
    const Debate* shown = debate();
    return shown && shown->substituted[m_team];
}

std::vector<std::string> ResultsForm::speakerNames() const {
    std::vector<std::string> names;
    const Debate* shown = debate();
    if (!shown)
        return names;
    const Team* team = shown->teams[m_team];
    for (int m = 0; m < speakerCount(); ++m)
        names.push_back(team && m < static_cast<int>(team->members.size())
                            ? team->members[static_cast<std::size_t>(m)].name.str()
                            : std::string());
    return names;
}

std::string ResultsForm::speakerPointsText() const {
    const Debate* shown = debate();
    if (!shown || m_speaker < 0)
        return {};
    // m_speaker is -1 when the team has no speakers or speakers are disabled, and then no text is
    // shown.
    return std::to_string(shown->speakerPoints[m_team][m_speaker]);
}

bool ResultsForm::speakerPointsOutOfRange() const {
    const Debate* shown = debate();
    if (!shown || m_speaker < 0)
        return false;
    const int32_t points = shown->speakerPoints[m_team][m_speaker];
    return points < m_tournament.speakerPointsMin || points > m_tournament.speakerPointsMax;
}

void ResultsForm::start() {
    m_browsing = false;
    // With no debates, m_debate becomes -1 and loadTeam then leaves the focus on the list.
    m_debate = m_tournament.debateCount() > 0 ? 0 : -1;
    loadTeam(0);
}

void ResultsForm::loadTeam(int index) {
    // The index is clamped, so a click beyond the last position loads the last team.
    m_team = std::clamp(index, 0, kLastTeam);
    if (!debate()) {
        m_speakersEnabled = false;
        m_speaker = -1;
        m_focus = ResultsFocus::DebatesList;
        return;
    }
    m_speakersEnabled = true;
    // A team of size 0 leaves no speaker selected.
    m_speaker = speakerCount() > 0 ? 0 : -1;
    m_focus = ResultsFocus::Rank;
}

void ResultsForm::selectDebate(int index) {
    if (index < 0 || index >= m_tournament.debateCount())
        return;
    m_debate = index;
    // While browsing, only the selected debate changes: no team is loaded and the focus stays on
    // the list.
    if (!m_browsing)
        loadTeam(0);
}

void ResultsForm::clickTeam(int index) {
    m_browsing = false;
    loadTeam(index);
}

void ResultsForm::selectSpeaker(int index) {
    // Clicks outside the speaker range, or while speakers are disabled, are ignored.
    if (speakersEnabled() && index >= 0 && index < speakerCount())
        m_speaker = index;
}

void ResultsForm::setBrowsing(bool browsing) {
    m_browsing = browsing;
    // Browsing turns off speaker entry so the list keeps the focus, and leaving browsing loads the
    // first team of the selected debate.
    if (browsing) {
        m_speakersEnabled = false;
        m_speaker = -1;
        m_focus = ResultsFocus::DebatesList;
    } else {
        loadTeam(0);
    }
}

void ResultsForm::typeRank(std::string_view text) {
    if (Debate* shown = debate(); shown && rankEnabled())
        shown->ranks[m_team] = parseRankField(text);
}

void ResultsForm::typeSpeakerPoints(std::string_view text) {
    Debate* shown = debate();
    if (!shown || !speakersEnabled() || m_speaker < 0)
        return;
    shown->speakerPoints[m_team][m_speaker] = parseSpeakerPoints(text);
    // Team points are recomputed as the sum of all shown speakers after each typed score,
    // overwriting any typed team points. For example, 75 and 76 give 151.
    int32_t sum = 0;
    for (int m = 0; m < speakerCount(); ++m)
        sum += shown->speakerPoints[m_team][m];
    shown->teamPoints[m_team] = sum;
}

void ResultsForm::setSubstituted(bool substituted) {
    if (Debate* shown = debate(); shown && substituteEnabled())
        shown->substituted[m_team] = substituted;
}

void ResultsForm::rankReturn() {
    // When team points cannot be typed, Return skips straight to the speakers.
    m_focus = teamPointsEnabled() ? ResultsFocus::TeamPoints : ResultsFocus::SpeakerPoints;
}

void ResultsForm::teamPointsReturn() {
    m_focus = ResultsFocus::SpeakerPoints;
}

void ResultsForm::speakerPointsReturn() {
    Debate* shown = debate();
    if (!shown)
        return;
    // Return steps to the next speaker first, then to the next team's rank, and only after the
    // last team's last speaker finishes the debate.
    if (m_speaker + 1 < speakerCount()) {
        ++m_speaker;
        return;
    }
    if (m_team < kLastTeam) {
        loadTeam(m_team + 1);
        return;
    }
    // The debate is done: back to the list, so the cursor keys lead to the next one.
    m_focus = ResultsFocus::DebatesList;
    m_speakersEnabled = false;
    m_speaker = -1;
    // A disagreement is only told to the user: the entries stay as typed and nothing is undone.
    if (!CheckRankingAgreement(*shown, false))
        m_prompter.tell(kAlertTitle, kRanksDontAgreeMessage);
}

void ResultsForm::debatesListReturn() {
    // Return on an empty list does nothing. Otherwise it ends browsing and starts entry at the
    // first team of the selected debate.
    if (!debate())
        return;
    m_browsing = false;
    loadTeam(0);
}

bool ResultsForm::randomise(RandomSource& random) {
    // If the user cancels, the results are left untouched and false is returned.
    if (!m_prompter.askOkCancelDestructive(kResultsWindowTitle, kRandomiseQuestion))
        return false;
    RandomiseResults(m_tournament, random);
    return true;
}

bool ResultsForm::commit() {
    // Whether the round's results were stored is up to CommitRoundResults, which may ask or tell
    // through the same prompter.
    return CommitRoundResults(m_tournament, m_prompter);
}

bool ResultsForm::confirmCancel() {
    // True means the user agreed to lose the typed results and the window may close.
    return m_prompter.askOkCancel(kResultsWindowTitle, kLoseResultsQuestion);
}

} // namespace palavrine
