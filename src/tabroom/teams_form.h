#pragma once

#include "registration/import_kind.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

struct Team;
struct Tournament;
class Prompter;

// Texts of the "Edit teams" window.
inline constexpr const char* kTeamsCaption = "Edit teams";
inline constexpr const char* kTeamDataGroup = " Team data ";
inline constexpr const char* kAddTeamCaption = "Add team";
inline constexpr const char* kRemoveSelectedCaption = "Remove selected";
inline constexpr const char* kDeactivateSelectedCaption = "Deactivate selected";
inline constexpr const char* kActivateSelectedCaption = "Activate selected";
inline constexpr const char* kShowDebatesCaption = "Show selected team's debates";
inline constexpr const char* kCloseHistoryCaption = "CLOSE";
inline constexpr const char* kTeamsDrawnNotice =
    "Debates have been drawn - swap in swing teams using 'Edit round'";
inline constexpr const char* kUnnamedTeam = "unnamed";
inline constexpr const char* kUnnamedTeamHome = "unnamed_t";
inline constexpr const char* kTeamColumnCaptions[] = {"#",  "Name", "Institution(s)", "SL",
                                                      "SN", "Rank", "Members"};

// The columns of the team list, in their order.
enum class TeamColumn { Number, Name, Institutions, SL, SN, Rank, Members };
inline constexpr int kTeamColumnCount = 7;

// The refusals of the editor's commands, for the command line which cannot grey a button out.
inline constexpr const char* kRemoveTeamsNotAllowed =
    "Teams can only be removed before the first round has been drawn.";
inline constexpr const char* kActivationNotAllowed =
    "Teams cannot be activated or deactivated once the round has been drawn.";

// Why a team's name, institution or member name cannot be stored, empty when it can: more bytes than
// its field holds (in UTF-8), or a line break or tab, which would break the results text and the lists.
// `what` names the field in the reason ("team name").
std::string teamTextProblem(std::string_view utf8, const std::string& what);

// "!!! Error in team data (%i) detected - please press Cancel now !!!" for the first team (0-based
// list index) whose name or first two member names are not whole UTF-8 texts; empty when all are.
std::string teamIntegrityError(const Tournament& tournament);

// Where the editor's keyboard focus goes after Enter.
enum class TeamsFocus { Name, Institution, MemberName };

// The team editor's state: the rows of the list, their order and selection, and every edit, applied to
// the tournament's teams at once (Cancel in the main window reloads the round). The window renders it.
class TeamsForm {
  public:
    TeamsForm(Tournament& tournament, Prompter& prompter);

    // Open: every row in list order (active teams first), the known institutions, the first row selected.
    void fill();

    // --- The list.
    int rowCount() const { return static_cast<int>(rows_.size()); }
    std::string cell(int row, TeamColumn column) const; // UTF-8
    int32_t identAt(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    int rowOf(int32_t ident) const;
    // Another team has the same name: the window shows the name in red.
    bool nameClashes(int row) const;
    bool rowActive(int row) const;
    // Sorts by the column's header: active teams first, then by the column ("#" and "Members" keep the
    // order). The selection stays with its teams.
    void sortBy(TeamColumn column);

    // --- Availability.
    bool drawn() const;
    bool removeEnabled() const;
    bool importEnabled() const;
    bool activationEnabled() const;
    // "Deactivate selected" while the first selected team is active, else "Activate selected".
    std::string activationCaption() const;

    // --- Selection: rows in ascending order.
    void select(std::vector<int> rows);
    const std::vector<int>& selectedRows() const { return selected_; }
    bool detailsEnabled() const { return selected_.size() == 1; }

    // --- Details of the single selected team (empty otherwise).
    std::string name() const;
    std::string institution(int which) const; // 0 or 1
    bool esl() const;
    bool special() const;
    std::string totals() const; // "Total rank/speaker:" value: "12 / 468"
    std::vector<std::string> memberNames() const;
    int selectedMember() const { return member_; }
    std::string memberName() const;
    std::string memberPoints() const;
    const std::vector<std::string>& knownInstitutions() const { return institutions_; }

    // --- Edits of the single selected team. Texts are UTF-8; each is cut to its field.
    void setName(std::string_view text);
    TeamsFocus nameEnter() const { return TeamsFocus::Institution; }
    // Typing in an institution field: stores the text, completed to the first known institution that
    // begins with exactly the typed characters unless `afterBackspace`; returns the text now stored.
    std::string typeInstitution(int which, std::string_view typed, bool afterBackspace);
    // Leaving the field (or Enter): a new institution joins the known ones.
    void leaveInstitution(int which);
    // Enter in "Institution:": the first member is selected and "Member name:" takes the focus.
    TeamsFocus institutionEnter(int which);
    void setEsl(bool esl);
    void setSpecial(bool special);
    void selectMember(int index);
    void setMemberName(std::string_view text);
    // Enter in "Member name:": the next member; after the last, the next team (a new one after the last
    // team), whose name field takes the focus.
    TeamsFocus memberNameEnter();

    // --- Commands.
    // "Add team": a team "unnamed" of "unnamed_t" with members "unnamed", inactive when the round is
    // drawn, selected alone. Refused at 512 teams with a message.
    bool addTeam();
    bool removeSelected();
    void toggleActivation();
    // "Show selected team's debates": the team history of the selected team, line by line.
    std::vector<std::string> historyLines();

    // OK: refused, with a message naming the team, while a name is blank or two teams share one; the
    // offending row is selected then.
    bool confirm();
    // The first refusal of confirm, empty when none.
    std::string confirmProblem() const;

  private:
    Team* selectedTeam() const;
    Team& teamAt(int row) const;
    void selectIdents(const std::vector<int32_t>& idents);
    void addKnownInstitution(const std::string& institution);
    void collectInstitutions();
    int problemRow() const;

    Tournament& tournament_;
    Prompter& prompter_;
    std::vector<int32_t> rows_; // team idents in the order shown
    std::vector<int> selected_;
    int member_ = 0;
    std::vector<std::string> institutions_;
};

} // namespace palavrine
