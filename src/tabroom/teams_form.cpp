/*
 * Backs the teams editor. rows_ holds team idents in display order rather than indices, so
 * sorting, adding and removing keep each row tied to its team. selected_ holds row numbers, kept
 * sorted, unique and in range, and member_ points at one member of the single selected team. Every
 * edit field works only when exactly one row is selected. A sorted list of institutions, gathered
 * from teams and adjudicators, completes typed institutions. confirm refuses blank or duplicate
 * names and selects the row at fault.
 */
#include "tabroom/teams_form.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "registration/data_import.h"
#include "registration/import_identities.h"
#include "store/xml_text.h"
#include "tabroom/team_history.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace palavrine {

namespace {

// Whole when repairing changes nothing and the longest complete UTF-8 prefix is the entire text.
bool isWholeUtf8(std::string_view text) {
    std::string copy(text);
    sanitizeUtf8(copy);
    // A truncated sequence at the end survives the repair; a field must not end in one either.
    return copy == text && utf8PrefixLength(text, text.size()) == text.size();
}

// A missing member gives empty text, so a team with one member shows "Name, ".
std::string memberText(const Team& team, std::size_t index) {
    return index < team.members.size() ? team.members[index].name.str() : std::string();
}

// Byte-wise after folding ASCII letters, as the list's header sorts names.
int compareFolded(std::string_view a, std::string_view b) {
    // The common prefix is compared after folding, and then the shorter text comes first. "abc"
    // sorts before "ABCD", while "Abc" and "abc" compare equal.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(a[i])));
        const auto y = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(b[i])));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// One institution alone, or both joined by a slash: "A" or "A/B".
std::string institutionsText(const Team& team) {
    if (team.home[1].empty())
        return team.home[0].str();
    return team.home[0].str() + "/" + team.home[1].str();
}

} // namespace

// Refused when over the byte limit or containing any byte below 0x20, such as a tab or newline.
// Bytes of multi-byte UTF-8 characters are all 0x80 or above, so they pass.
std::string teamTextProblem(std::string_view utf8, const std::string& what) {
    if (utf8.size() > kTeamTextLimit)
        return "the " + what + " '" + std::string(utf8) + "' is longer than " +
               std::to_string(kTeamTextLimit) + " bytes";
    if (std::any_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return "the " + what + " '" + std::string(utf8) + "' must be one line without tabs";
    return {};
}

// Checks each name and at most its first two members. With a team size of 1, one member is enough.
// The message gives the 0-based index of the first damaged team in tournament order.
std::string teamIntegrityError(const Tournament& tournament) {
    for (int index = 0; index < tournament.teamCount(); ++index) {
        const Team& team = tournament.team(index);
        const bool whole =
            isWholeUtf8(team.name.view()) &&
            team.members.size() >= std::min<std::size_t>(2, tournament.teamSize) &&
            std::all_of(team.members.begin(),
                        team.members.begin() + std::min<std::ptrdiff_t>(2, team.members.size()),
                        [](const Member& member) { return isWholeUtf8(member.name.view()); });
        if (!whole)
            return "!!! Error in team data (" + std::to_string(index) +
                   ") detected - please press Cancel now !!!";
    }
    return {};
}

TeamsForm::TeamsForm(Tournament& tournament, Prompter& prompter)
    : tournament_(tournament), prompter_(prompter) {
    fill();
}

// Rows follow tournament order, and the stable sort by Number only moves inactive teams after
// active ones. The first row, if any, is then selected.
void TeamsForm::fill() {
    rows_.clear();
    for (const auto& team : tournament_.teams)
        rows_.push_back(team->ident);
    collectInstitutions();
    sortBy(TeamColumn::Number);
    select(rows_.empty() ? std::vector<int>{} : std::vector<int>{0});
}

// findTeam's result is used unchecked, so every ident in rows_ must still name a team of the
// tournament.
Team& TeamsForm::teamAt(int row) const {
    return *tournament_.findTeam(identAt(row));
}

int TeamsForm::rowOf(int32_t ident) const {
    auto found = std::find(rows_.begin(), rows_.end(), ident);
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

bool TeamsForm::rowActive(int row) const {
    return teamAt(row).active;
}

std::string TeamsForm::cell(int row, TeamColumn column) const {
    const Team& team = teamAt(row);
    switch (column) {
    case TeamColumn::Number: {
        const std::string number = std::to_string(row + 1);
        // The number is the display position; an inactive team in row 3 shows "(3)".
        return team.active ? number : "(" + number + ")";
    }
    case TeamColumn::Name:
        return team.name.str();
    case TeamColumn::Institutions:
        return institutionsText(team);
    case TeamColumn::SL:
        return team.esl ? "Y" : "";
    case TeamColumn::SN:
        return team.special ? "Y" : "";
    case TeamColumn::Rank:
        return formatRankPoints(team.rankPoints);
    case TeamColumn::Members:
        return memberText(team, 0) + ", " + memberText(team, 1);
    }
    return {};
}

// Byte-exact comparison, so names that differ only in case do not clash.
bool TeamsForm::nameClashes(int row) const {
    const Team& team = teamAt(row);
    return std::any_of(tournament_.teams.begin(), tournament_.teams.end(), [&](const auto& other) {
        return other.get() != &team && other->name.view() == team.name.view();
    });
}

// The selection is kept by ident, since rows move during the sort.
void TeamsForm::sortBy(TeamColumn column) {
    std::vector<int32_t> selectedIdents;
    for (int row : selected_)
        selectedIdents.push_back(identAt(row));
    auto before = [&](int32_t a, int32_t b) {
        const Team& x = *tournament_.findTeam(a);
        const Team& y = *tournament_.findTeam(b);
        // Active teams always come before inactive ones, whatever the column.
        if (x.active != y.active)
            return x.active;
        switch (column) {
        case TeamColumn::Name:
            return compareFolded(x.name.view(), y.name.view()) < 0;
        case TeamColumn::Institutions:
            return compareFolded(institutionsText(x), institutionsText(y)) < 0;
        case TeamColumn::SL:
            return compareFolded(x.esl ? "Y" : "", y.esl ? "Y" : "") < 0;
        case TeamColumn::SN:
            return compareFolded(x.special ? "Y" : "", y.special ? "Y" : "") < 0;
        case TeamColumn::Rank:
            // Rank points differing by 0.0001 or more decide, highest first. Closer values fall to
            // speaker points, highest first.
            if (std::fabs(x.rankPoints - y.rankPoints) >= 0.0001)
                return x.rankPoints > y.rankPoints;
            return x.speakerPoints > y.speakerPoints;
        case TeamColumn::Number:
        case TeamColumn::Members:
            // Number and Members leave the order unchanged within each group, thanks to the stable
            // sort.
            break;
        }
        return false;
    };
    std::stable_sort(rows_.begin(), rows_.end(), before);
    selectIdents(selectedIdents);
}

void TeamsForm::selectIdents(const std::vector<int32_t>& idents) {
    std::vector<int> rows;
    for (int32_t ident : idents)
        if (const int row = rowOf(ident); row >= 0)
            rows.push_back(row);
    select(rows);
}

bool TeamsForm::drawn() const {
    return tournament_.isDrawn();
}

bool TeamsForm::removeEnabled() const {
    return tournament_.roundsDone == 0 && !drawn();
}

bool TeamsForm::importEnabled() const {
    return isImportAllowed(tournament_);
}

bool TeamsForm::activationEnabled() const {
    return !drawn();
}

std::string TeamsForm::activationCaption() const {
    // Follows the first selected row. When it is active, or nothing is selected, the button offers
    // deactivation.
    const bool active = selected_.empty() || rowActive(selected_.front());
    return active ? kDeactivateSelectedCaption : kActivateSelectedCaption;
}

// Normalises the rows. With three rows, {3, 1, 3, -1} becomes {1}. Any new selection resets
// member_ to the first member.
void TeamsForm::select(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [this](int row) { return row < 0 || row >= rowCount(); });
    selected_ = std::move(rows);
    member_ = 0;
}

Team* TeamsForm::selectedTeam() const {
    // Null unless exactly one row is selected; every field getter and setter relies on this.
    return selected_.size() == 1 ? &teamAt(selected_.front()) : nullptr;
}

std::string TeamsForm::name() const {
    const Team* team = selectedTeam();
    return team ? team->name.str() : std::string();
}

std::string TeamsForm::institution(int which) const {
    const Team* team = selectedTeam();
    return team && (which == 0 || which == 1) ? team->home[static_cast<std::size_t>(which)].str()
                                              : std::string();
}

bool TeamsForm::esl() const {
    const Team* team = selectedTeam();
    return team && team->esl;
}

bool TeamsForm::special() const {
    const Team* team = selectedTeam();
    return team && team->special;
}

std::string TeamsForm::totals() const {
    const Team* team = selectedTeam();
    if (!team)
        return {};
    return formatRankPoints(team->rankPoints) + " / " + std::to_string(team->speakerPoints);
}

std::vector<std::string> TeamsForm::memberNames() const {
    std::vector<std::string> names;
    if (const Team* team = selectedTeam())
        for (const Member& member : team->members)
            names.push_back(member.name.str());
    return names;
}

std::string TeamsForm::memberName() const {
    const Team* team = selectedTeam();
    if (!team || member_ < 0 || member_ >= static_cast<int>(team->members.size()))
        return {};
    return team->members[static_cast<std::size_t>(member_)].name.str();
}

std::string TeamsForm::memberPoints() const {
    const Team* team = selectedTeam();
    if (!team || member_ < 0 || member_ >= static_cast<int>(team->members.size()))
        return {};
    return std::to_string(team->members[static_cast<std::size_t>(member_)].points);
}

// Kept in folded order with ties broken byte-wise, so "abc" and "ABC" are both kept while exact
// duplicates and empty text are skipped.
void TeamsForm::addKnownInstitution(const std::string& institution) {
    if (institution.empty())
        return;
    auto at = std::lower_bound(institutions_.begin(), institutions_.end(), institution,
                               [](const std::string& a, const std::string& b) {
                                   const int folded = compareFolded(a, b);
                                   return folded != 0 ? folded < 0 : a < b;
                               });
    if (at == institutions_.end() || *at != institution)
        institutions_.insert(at, institution);
}

void TeamsForm::collectInstitutions() {
    institutions_.clear();
    for (const auto& team : tournament_.teams)
        for (const auto& home : team->home)
            addKnownInstitution(home.str());
    for (const auto& adjudicator : tournament_.adjudicators)
        for (const auto& home : adjudicator->home)
            addKnownInstitution(home.str());
}

void TeamsForm::setName(std::string_view text) {
    if (Team* team = selectedTeam())
        team->name.assignUtf8(text);
}

std::string TeamsForm::typeInstitution(int which, std::string_view typed, bool afterBackspace) {
    Team* team = selectedTeam();
    if (!team || (which != 0 && which != 1))
        return {};
    std::string text(typed);
    // No completion after a backspace, so deleting characters is not undone by the next
    // completion.
    if (!afterBackspace && !text.empty()) {
        auto completion =
            std::find_if(institutions_.begin(), institutions_.end(), [&](const std::string& known) {
                // The first known institution that extends the typed text, compared
                // case-sensitively. "Uni" becomes "University X" when that is known.
                return known.size() > text.size() && known.compare(0, text.size(), text) == 0;
            });
        if (completion != institutions_.end())
            text = *completion;
    }
    team->home[static_cast<std::size_t>(which)].assignUtf8(text);
    // Returns the text as stored, which may differ from what was assigned.
    return team->home[static_cast<std::size_t>(which)].str();
}

void TeamsForm::leaveInstitution(int which) {
    addKnownInstitution(institution(which));
}

// Enter records the institution and moves to the first member's name.
TeamsFocus TeamsForm::institutionEnter(int which) {
    leaveInstitution(which);
    member_ = 0;
    return TeamsFocus::MemberName;
}

void TeamsForm::setEsl(bool esl) {
    if (Team* team = selectedTeam())
        team->esl = esl;
}

void TeamsForm::setSpecial(bool special) {
    if (Team* team = selectedTeam())
        team->special = special;
}

void TeamsForm::selectMember(int index) {
    const Team* team = selectedTeam();
    if (team && index >= 0 && index < static_cast<int>(team->members.size()))
        member_ = index;
}

void TeamsForm::setMemberName(std::string_view text) {
    Team* team = selectedTeam();
    if (team && member_ >= 0 && member_ < static_cast<int>(team->members.size()))
        team->members[static_cast<std::size_t>(member_)].name.assignUtf8(text);
}

TeamsFocus TeamsForm::memberNameEnter() {
    const Team* team = selectedTeam();
    if (!team)
        return TeamsFocus::MemberName;
    // Enter steps through the members, then to the next row's name. At the last row it adds a
    // team, and when that fails the focus stays on the member.
    if (member_ + 1 < static_cast<int>(team->members.size())) {
        ++member_;
        return TeamsFocus::MemberName;
    }
    const int row = selected_.front();
    if (row + 1 < rowCount())
        select({row + 1});
    else if (!addTeam())
        return TeamsFocus::MemberName;
    return TeamsFocus::Name;
}

bool TeamsForm::addTeam() {
    if (tournament_.teamCount() >= kMaxTeams) {
        prompter_.tell(kAlertTitle, "A tournament can have at most " + std::to_string(kMaxTeams) +
                                        " teams; no team was added.");
        return false;
    }
    // Not an ident a conflict of an adjudicator still names: that conflict would move to the new team.
    tournament_.nextTeamId = nextFreeTeamIdent(tournament_);
    Team* team = tournament_.addTeam(kUnnamedTeam, kUnnamedTeam, kUnnamedTeam);
    if (!team)
        return false;
    team->home[0].assignUtf8(kUnnamedTeamHome);
    // A team added after the draw starts inactive and is taken off activeTeamCount, so it plays no
    // part in the drawn round.
    if (drawn()) {
        team->active = false;
        --tournament_.activeTeamCount;
    }
    rows_.push_back(team->ident);
    select({rowCount() - 1});
    return true;
}

bool TeamsForm::removeSelected() {
    if (!removeEnabled() || selected_.empty())
        return false;
    const int first = selected_.front();
    // Removed from the last selected row backwards, so the row numbers still to be removed stay
    // valid.
    for (auto row = selected_.rbegin(); row != selected_.rend(); ++row) {
        tournament_.removeTeamAt(tournament_.teamIndex(identAt(*row)));
        rows_.erase(rows_.begin() + *row);
    }
    // Selects the row that took the first removed row's place, or the new last row.
    select(rows_.empty() ? std::vector<int>{} : std::vector<int>{std::min(first, rowCount() - 1)});
    return true;
}

void TeamsForm::toggleActivation() {
    if (!activationEnabled() || selected_.empty())
        return;
    // Every selected row takes the opposite of the first one's state. The count changes only for
    // teams that actually switch.
    const bool active = !rowActive(selected_.front());
    for (int row : selected_) {
        Team& team = teamAt(row);
        if (team.active != active)
            tournament_.activeTeamCount += active ? 1 : -1;
        team.active = active;
    }
    // Re-sorted so the switched teams move between the active and inactive groups.
    sortBy(TeamColumn::Number);
}

std::vector<std::string> TeamsForm::historyLines() {
    const Team* team = selectedTeam();
    if (!team)
        return {};
    std::ostringstream report;
    // A report cut short by an unreadable round still shows what it found; the reason was told.
    (void)WriteTeamHistory(tournament_, team->ident, report, prompter_);
    std::vector<std::string> lines;
    std::istringstream text(report.str());
    for (std::string line; std::getline(text, line);) {
        // Drops the carriage return of CRLF line ends left by getline.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The first row in display order whose name is empty or only spaces, or is shared with another
// team.
int TeamsForm::problemRow() const {
    for (int row = 0; row < rowCount(); ++row)
        if (teamAt(row).name.view().find_first_not_of(' ') == std::string_view::npos || nameClashes(row))
            return row;
    return -1;
}

std::string TeamsForm::confirmProblem() const {
    const int row = problemRow();
    if (row < 0)
        return {};
    const Team& team = teamAt(row);
    if (team.name.view().find_first_not_of(' ') == std::string_view::npos)
        return "The team in row " + std::to_string(row + 1) + " has no name. Please enter one.";
    return "Two teams are named '" + team.name.str() + "'. Please give each team a name of its own.";
}

bool TeamsForm::confirm() {
    const std::string problem = confirmProblem();
    if (problem.empty())
        return true;
    // The row at fault is selected before the message, so the editor shows which team to correct.
    select({problemRow()});
    prompter_.tell(kAlertTitle, problem);
    return false;
}

} // namespace palavrine
