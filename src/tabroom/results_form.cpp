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

constexpr int kLastTeam = kPositions - 1;

int speakersOf(const Debate& debate) {
    return std::clamp(debate.teamSize, 0, kMaxTeamSize);
}

std::string pointsText(int32_t value, bool substituted) {
    return substituted ? "(" + std::to_string(value) + ")" : std::to_string(value);
}

} // namespace

std::vector<std::string> debateLines(Tournament& tournament, bool showAdjudicators) {
    tournament.sortOrderByVenue();
    std::vector<std::string> lines;
    for (const Debate& debate : tournament.debates) {
        std::string line = debate.venue ? utf8FromAnsi(debate.venue->name.view()) : std::string();
        if (showAdjudicators) {
            line += "  (";
            bool first = true;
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
        if (team && m < static_cast<int>(team->members.size()))
            text += team->members[static_cast<std::size_t>(m)].name.str();
        text += ": " + pointsText(debate.speakerPoints[position][m], substituted);
    }
    return text;
}

ResultsForm::ResultsForm(Tournament& tournament, Prompter& prompter)
    : tournament_(tournament), prompter_(prompter) {}

Debate* ResultsForm::debate() const {
    if (debate_ < 0 || debate_ >= tournament_.debateCount())
        return nullptr;
    return &tournament_.debates[static_cast<std::size_t>(debate_)];
}

int ResultsForm::speakerCount() const {
    const Debate* shown = debate();
    return shown ? speakersOf(*shown) : 0;
}

bool ResultsForm::substituteEnabled() const {
    return debate_ >= 0 && !tournament_.knockout;
}

// A rank not yet entered (0) leaves the field empty, ready for the one digit it takes.
std::string ResultsForm::rankText() const {
    const Debate* shown = debate();
    if (!shown || shown->ranks[team_] < 1 || shown->ranks[team_] > kPositions)
        return std::string();
    return std::to_string(shown->ranks[team_]);
}

std::string ResultsForm::teamPointsText() const {
    const Debate* shown = debate();
    return shown ? std::to_string(shown->teamPoints[team_]) : std::string();
}

bool ResultsForm::substituted() const {
    const Debate* shown = debate();
    return shown && shown->substituted[team_];
}

std::vector<std::string> ResultsForm::speakerNames() const {
    std::vector<std::string> names;
    const Debate* shown = debate();
    if (!shown)
        return names;
    const Team* team = shown->teams[team_];
    for (int m = 0; m < speakerCount(); ++m)
        names.push_back(team && m < static_cast<int>(team->members.size())
                            ? team->members[static_cast<std::size_t>(m)].name.str()
                            : std::string());
    return names;
}

std::string ResultsForm::speakerPointsText() const {
    const Debate* shown = debate();
    if (!shown || speaker_ < 0)
        return {};
    return std::to_string(shown->speakerPoints[team_][speaker_]);
}

bool ResultsForm::speakerPointsOutOfRange() const {
    const Debate* shown = debate();
    if (!shown || speaker_ < 0)
        return false;
    const int32_t points = shown->speakerPoints[team_][speaker_];
    return points < tournament_.speakerPointsMin || points > tournament_.speakerPointsMax;
}

void ResultsForm::start() {
    browsing_ = false;
    debate_ = tournament_.debateCount() > 0 ? 0 : -1;
    loadTeam(0);
}

void ResultsForm::loadTeam(int index) {
    team_ = std::clamp(index, 0, kLastTeam);
    if (!debate()) {
        speakersEnabled_ = false;
        speaker_ = -1;
        focus_ = ResultsFocus::DebatesList;
        return;
    }
    speakersEnabled_ = true;
    speaker_ = speakerCount() > 0 ? 0 : -1;
    focus_ = ResultsFocus::Rank;
}

void ResultsForm::selectDebate(int index) {
    if (index < 0 || index >= tournament_.debateCount())
        return;
    debate_ = index;
    if (!browsing_)
        loadTeam(0);
}

void ResultsForm::clickTeam(int index) {
    browsing_ = false;
    loadTeam(index);
}

void ResultsForm::selectSpeaker(int index) {
    if (speakersEnabled() && index >= 0 && index < speakerCount())
        speaker_ = index;
}

void ResultsForm::setBrowsing(bool browsing) {
    browsing_ = browsing;
    if (browsing) {
        speakersEnabled_ = false;
        speaker_ = -1;
        focus_ = ResultsFocus::DebatesList;
    } else {
        loadTeam(0);
    }
}

void ResultsForm::typeRank(std::string_view text) {
    if (Debate* shown = debate(); shown && rankEnabled())
        shown->ranks[team_] = parseRankField(text);
}

void ResultsForm::typeSpeakerPoints(std::string_view text) {
    Debate* shown = debate();
    if (!shown || !speakersEnabled() || speaker_ < 0)
        return;
    shown->speakerPoints[team_][speaker_] = parseSpeakerPoints(text);
    int32_t sum = 0;
    for (int m = 0; m < speakerCount(); ++m)
        sum += shown->speakerPoints[team_][m];
    shown->teamPoints[team_] = sum;
}

void ResultsForm::setSubstituted(bool substituted) {
    if (Debate* shown = debate(); shown && substituteEnabled())
        shown->substituted[team_] = substituted;
}

void ResultsForm::rankReturn() {
    focus_ = teamPointsEnabled() ? ResultsFocus::TeamPoints : ResultsFocus::SpeakerPoints;
}

void ResultsForm::teamPointsReturn() {
    focus_ = ResultsFocus::SpeakerPoints;
}

void ResultsForm::speakerPointsReturn() {
    Debate* shown = debate();
    if (!shown)
        return;
    if (speaker_ + 1 < speakerCount()) {
        ++speaker_;
        return;
    }
    if (team_ < kLastTeam) {
        loadTeam(team_ + 1);
        return;
    }
    // The debate is done: back to the list, so the cursor keys lead to the next one.
    focus_ = ResultsFocus::DebatesList;
    speakersEnabled_ = false;
    speaker_ = -1;
    if (!CheckRankingAgreement(*shown, false))
        prompter_.tell(kAlertTitle, kRanksDontAgreeMessage);
}

void ResultsForm::debatesListReturn() {
    if (!debate())
        return;
    browsing_ = false;
    loadTeam(0);
}

bool ResultsForm::randomise(RandomSource& random) {
    if (!prompter_.askOkCancelDestructive(kResultsWindowTitle, kRandomiseQuestion))
        return false;
    RandomiseResults(tournament_, random);
    return true;
}

bool ResultsForm::commit() {
    return CommitRoundResults(tournament_, prompter_);
}

bool ResultsForm::confirmCancel() {
    return prompter_.askOkCancel(kResultsWindowTitle, kLoseResultsQuestion);
}

} // namespace palavrine
