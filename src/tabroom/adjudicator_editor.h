#pragma once

// The adjudicator editor ("Edit adjudicators") as data: the named overview with its edit group, the
// ranked overview by class and the counters for the next round, with every rule of the window. Edits go
// straight into the tournament's adjudicators; the main window writes them after OK and loads the round
// again after Cancel. Texts are UTF-8.

#include "model/records.h"
#include "registration/import_kind.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

struct Tournament;
class Prompter;
enum class CellColour;

inline constexpr const char* kAdjudicatorEditorCaption = "Edit adjudicators";
inline constexpr const char* kNamedOverviewPage = "Named overview";
inline constexpr const char* kRankedOverviewPage = "Ranked overview";
inline constexpr const char* kNextRoundOverviewPage = " Overview for the next round ";
inline constexpr const char* kEditGroupCaption = " Edit selected adjudicator's properties ";
inline constexpr const char* kNameCaption = "Name:";
inline constexpr const char* kInstitutionsCaption = "Institutions:";
inline constexpr const char* kTeamConflictsCaption = "Team conflicts:";
inline constexpr const char* kFreeAttributesCaption = "Free attributes:";
inline constexpr const char* kSpecialNeedsPersonCaption = "mark as 'special needs' person";
inline constexpr const char* kAdvancedModeCaption =
    "Advanced mode: define free attributes for better mixing in adjudication panels";
inline constexpr const char* kAddAdjudicatorCaption = "Add adjudicator";
inline constexpr const char* kRemoveAdjudicatorCaption = "Remove adjudicator";
inline constexpr const char* kBalancingNote =
    "(If there are more no-break Panelists or no-break Chairs than needed, the best of them will "
    "automatically be assigned to relevant debates as Panelists.)";
inline constexpr const char* kRankedOverviewHint =
    "Drag an adjudicator into the column of the class it should have. Names in bold sit on a panel of the "
    "drawn round; \"inactive (0)\" takes them off it.";
inline constexpr const char* kRelevantAdjudicatorsCaption = "Adjudicators for relevant debates:";
inline constexpr const char* kNoBreakAdjudicatorsCaption = "Adjudicators for no-break debates:";
// The first team-conflict choice: no team.
inline constexpr const char* kNoTeamConflict = "(none)";

inline constexpr const char* kUnnamedAdjudicator = "unnamed";
inline constexpr const char* kUnnamedAdjudicatorHome = "unnamed_a";
inline constexpr int kNewAdjudicatorClass = 5;

inline constexpr const char* kNameClashHint = "Another adjudicator has the same name.";
inline constexpr const char* kTooManyAdjudicators =
    "A tournament can have at most 512 adjudicators; no adjudicator was added.";

// Columns of the named overview.
enum NamedColumn {
    kNamedNumberColumn,
    kNamedNameColumn,
    kNamedInstitutionsColumn,
    kNamedSpecialColumn,
    kNamedRankingColumn,
    kNamedAttributesColumn,
    kNamedColumns
};

// The text fields of the edit group, in the order Enter walks them.
enum class EditField {
    Name,
    Institution1,
    Institution2,
    Institution3,
    Institution4,
    Attribute1,
    Attribute2,
    Attribute3,
    Attribute4,
};
inline constexpr int kSlots = 4; // institutions, attributes and team conflicts per adjudicator

// Where Enter in a field leads.
struct EnterStep {
    EditField focus = EditField::Name;
    bool selectionChanged = false; // another adjudicator (perhaps a new one) is now selected
};

struct NextRoundCounters {
    std::string relevantAdjudicators; // "3 Chairs, 5 Panelists"
    std::string noBreakAdjudicators;
    std::string relevantDebates; // "4 relevant debates" or "n/a relevant debates"
    std::string noBreakDebates;  // "12 no-break debates" or "n/a no-break debates"
};

// "Palavrine Alert" refusing OK while two adjudicators share a name.
std::string nameClashMessage(std::string_view name);
// Why a typed name, institution or attribute text cannot be stored, empty when it can: more than
// kAdjudicatorTextLimit bytes, a control character (a line break would split a page's line), or for a
// name a blank one. `what` names the field in the reason ("name", "institution", "attribute").
std::string adjudicatorTextProblem(std::string_view text, std::string_view what);

class AdjudicatorEditor {
  public:
    explicit AdjudicatorEditor(Tournament& tournament) : m_tournament(tournament) { prepare(); }
    AdjudicatorEditor(const AdjudicatorEditor&) = delete;
    AdjudicatorEditor& operator=(const AdjudicatorEditor&) = delete;

    // Rebuilds every list from the tournament: rows sorted by the current column, choice lists, the
    // ranked overview and counters; nothing selected.
    void prepare();

    // --- "Named overview"
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    std::string columnHeader(int column) const;
    std::string cellText(int row, int column) const;
    // The row's name is shared with another adjudicator: shown in red, and OK is refused.
    bool rowClashes(int row) const;
    // Index in the tournament's list of the adjudicator shown in `row`, -1 outside the rows.
    int adjudicatorIndex(int row) const;
    int rowOfAdjudicator(int32_t id) const;
    // "Name", "Institution(s)" and "SN" sort by text (case-insensitive), "Ranking" by class, highest
    // first; "#" and "Attributes" keep the order. Rows are renumbered either way.
    void sortBy(int column);
    int sortColumn() const { return m_sortColumn; }

    // --- Selection and the edit group
    int selectedRow() const { return m_selected; }
    // Fills the fields from the adjudicator; a team conflict naming no team any more is cleared.
    void select(int row);
    bool hasSelection() const { return m_selected >= 0; }
    const std::string& nameField() const { return m_nameField; }
    std::string fieldText(EditField field) const;
    int teamConflictChoice(int slot) const; // 0: none, else 1 + place in teamConflictChoices
    // The choice that names the team, 0 for none.
    int conflictChoiceOfTeam(int32_t ident) const;
    bool special() const;
    // Whether the four attribute fields take input.
    bool attributesEnabled() const;

    // A typed change: stored at once in the selected adjudicator. An empty (or blank) name is not stored.
    // A text the field cannot hold is refused whole (false), never cut.
    bool editField(EditField field, std::string_view text);
    // Leaving a field: a new institution joins the lists of all four institution fields, a new attribute
    // the list of its own field; the ranked overview and counters follow. True when a list grew.
    bool leaveField(EditField field);
    // Enter in a field: stores it as leaving does, then names the field that gets the focus. From the last
    // field the next row is selected, after adding an adjudicator when the last row was selected (refused
    // with kTooManyAdjudicators at the capacity).
    EnterStep enter(EditField field, Prompter& prompter);
    // Only while the name field is not empty.
    void chooseTeamConflict(int slot, int choice);
    void setSpecial(bool special);

    bool advancedMode() const;
    void setAdvancedMode(bool on);

    // Institution choices: every distinct institution of adjudicators and teams, sorted. Attribute
    // choices: every distinct text of that attribute slot.
    const std::vector<std::string>& institutionChoices() const { return m_institutions; }
    const std::vector<std::string>& attributeChoices(int slot) const;
    // "(none)", then every team by name, sorted.
    std::vector<std::string> teamConflictChoices() const;

    // --- Add and Remove
    // A new adjudicator "unnamed" of "unnamed_a", class 5, with an id above every id in use, appended
    // and selected. At the capacity refused with kTooManyAdjudicators.
    bool addAdjudicator(Prompter& prompter);
    // Removal is for registration: only while no round has been completed, and with a row selected.
    bool removeEnabled() const;
    // Removes the selected adjudicator (taking it off its panel first) and selects the row that takes
    // its place, if any.
    bool removeSelected();
    // The two import commands are offered before the first round is drawn.
    bool importOffered() const;

    // --- "Ranked overview": a column per class, 9 to 0, each by name (case-insensitive).
    static int rankedColumnClass(int column) { return 9 - column; }
    std::string rankedHeader(int column) const;
    // As many rows as the largest class has members, and an empty one to drop on.
    int rankedRowCount() const;
    // Index in the tournament's list of the adjudicator in that cell, -1 for an empty cell.
    int rankedAdjudicator(int row, int column) const;
    // Dropping an adjudicator (by id) on a column gives it that column's class; class 0 takes it off the
    // panel of the drawn round. Then everything is prepared again. False for an unknown id or column.
    bool dropOnRankedColumn(int32_t id, int column);
    // The adjudicator at that index of the tournament's list (a cell of either overview names it so).
    const Adjudicator& adjudicator(int index) const;
    // Whether the adjudicator sits on a panel of the drawn round.
    bool sitsInDebate(int adjudicatorIndex) const;
    // A cell's colour: relevant pools as relevant debates are drawn, no-break pools likewise.
    static CellColour rankedColour(int column);
    // "Ann Lee (Northfield/Southgate), special needs, on a panel of the drawn round"; empty for an empty
    // cell.
    std::string rankedHint(int row, int column) const;

    // --- " Overview for the next round "
    NextRoundCounters counters() const;

    // --- OK
    // The first name two adjudicators share, empty when every name is distinct.
    std::string nameClash() const;
    // Refuses while two adjudicators share a name, naming it ("Palavrine Alert"); true when the window
    // may close.
    bool confirm(Prompter& prompter) const;

  private:
    Adjudicator* selectedAdjudicator() const;
    void renumber();
    void refreshClashes();
    void refreshRanked();
    void rebuildChoices();

    Tournament& m_tournament;
    std::vector<Adjudicator*> m_rows;   // in display order
    std::vector<std::string> m_clashes; // names held by more than one adjudicator, sorted
    int m_sortColumn = kNamedNumberColumn;
    int m_selected = -1;
    std::string m_nameField;
    std::vector<std::string> m_institutions;
    std::array<std::vector<std::string>, kSlots> m_attributes;
    // Team idents in the order of teamConflictChoices (after "(none)").
    std::vector<int32_t> m_conflictTeams;
    std::vector<std::string> m_conflictNames;
    std::array<std::vector<int>, 10> m_ranked; // adjudicator indexes per column
};

} // namespace palavrine
