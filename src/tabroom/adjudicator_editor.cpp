/*
 * Holds the state of the adjudicator editor on top of the tournament's adjudicator list. m_rows
 * points into tournament.adjudicators in display order, while m_clashes, m_ranked and the choice
 * lists are caches rebuilt from the tournament by refreshClashes, refreshRanked and
 * rebuildChoices; a method that renames, adds, removes or reclassifies an adjudicator refreshes
 * the caches it touches. Edits go straight into the Adjudicator found through m_selected. The
 * named overview addresses adjudicators by row, the ranked overview by index in the tournament's
 * list, and adjudicatorIndex and rowOfAdjudicator translate between them.
 */
#include "tabroom/adjudicator_editor.h"
#include "tabroom/draw_editor.h"

#include "adjudication/adjudicator_classes.h"
#include "adjudication/panel_moves.h"
#include "model/prompter.h"
#include "model/tournament.h"
#include "registration/text_choices.h"
#include "tabroom/joined_texts.h"
#include "tabroom/name_rules.h"

#include <algorithm>

namespace palavrine {

namespace {

// Relies on the four institution fields being declared next to each other in EditField.
bool isInstitution(EditField field) {
    return field >= EditField::Institution1 && field <= EditField::Institution4;
}

bool isAttribute(EditField field) {
    return field >= EditField::Attribute1 && field <= EditField::Attribute4;
}

// Meaningful only for institution or attribute fields, which callers check first: Institution3
// gives slot 2, Attribute1 slot 0.
std::size_t slotOf(EditField field) {
    const int value = static_cast<int>(field);
    return static_cast<std::size_t>(isInstitution(field) ? value - static_cast<int>(EditField::Institution1)
                                                         : value - static_cast<int>(EditField::Attribute1));
}

// Walks EditField in declaration order; enter() never calls it for Attribute4, the last field.
EditField nextField(EditField field) {
    return static_cast<EditField>(static_cast<int>(field) + 1);
}

// The highest class takes column 0 and class 0 the last column; out-of-range classes are clamped,
// so a negative class shows with the inactive ones.
int columnOfClass(int adjudicatorClass) {
    return kTopClass - std::clamp(adjudicatorClass, 0, kTopClass);
}

// countText(3, "Chairs, ") gives "3 Chairs, ", so two calls concatenate into "3 Chairs, 5
// Panelists".
std::string countText(int count, const char* what) {
    return std::to_string(count) + " " + what;
}

} // namespace

std::string nameClashMessage(std::string_view name) {
    return "More than one adjudicator is named '" + std::string(name) +
           "'. Please give each adjudicator a name of its own.";
}

// A blank name is reported before the length check; the other fields may be blank. Only bytes
// below a space and DEL count as control characters, so UTF-8 multibyte sequences pass.
std::string adjudicatorTextProblem(std::string_view text, std::string_view what) {
    const std::string shown = "the " + std::string(what) + " '" + std::string(text) + "'";
    if (what == "name" && isBlank(text))
        return "the name of an adjudicator must not be empty";
    if (text.size() > kAdjudicatorTextLimit)
        return shown + " is longer than " + std::to_string(kAdjudicatorTextLimit) + " bytes";
    if (std::any_of(text.begin(), text.end(), [](char c) { return c >= 0 && c < ' '; }) ||
        text.find('\x7f') != std::string_view::npos)
        return shown + " must be one line without control characters";
    return {};
}

// The selection is cleared before sorting, so sortBy has no adjudicator to carry over.
void AdjudicatorEditor::prepare() {
    m_rows.clear();
    for (const auto& adjudicator : m_tournament.adjudicators)
        m_rows.push_back(adjudicator.get());
    m_selected = -1;
    m_nameField.clear();
    sortBy(m_sortColumn);
    rebuildChoices();
    refreshClashes();
    refreshRanked();
}

std::string AdjudicatorEditor::columnHeader(int column) const {
    switch (column) {
    case kNamedNumberColumn:
        return "#";
    case kNamedNameColumn:
        return "Name";
    case kNamedInstitutionsColumn:
        return "Institution(s)";
    case kNamedSpecialColumn:
        return "SN";
    case kNamedRankingColumn:
        return "Ranking";
    case kNamedAttributesColumn:
        // Without advanced mode the column has no header.
        return advancedMode() ? "Attributes" : "";
    default:
        return {};
    }
}

std::string AdjudicatorEditor::cellText(int row, int column) const {
    if (row < 0 || row >= rowCount())
        return {};
    const Adjudicator& adjudicator = *m_rows[static_cast<std::size_t>(row)];
    switch (column) {
    case kNamedNumberColumn:
        // The number is the display position, not the id, so it changes with every sort.
        return std::to_string(row + 1);
    case kNamedNameColumn:
        return adjudicator.name.str();
    case kNamedInstitutionsColumn:
        return joinedTexts(adjudicator.home, "/");
    case kNamedSpecialColumn:
        return adjudicator.special ? "Y" : "";
    case kNamedRankingColumn:
        return std::to_string(adjudicator.adjudicatorClass);
    case kNamedAttributesColumn:
        return joinedTexts(adjudicator.attrib, "/");
    default:
        return {};
    }
}

// binary_search depends on m_clashes being sorted, which refreshClashes keeps by filling it from a
// sorted list.
bool AdjudicatorEditor::rowClashes(int row) const {
    if (row < 0 || row >= rowCount())
        return false;
    return std::binary_search(m_clashes.begin(), m_clashes.end(),
                              m_rows[static_cast<std::size_t>(row)]->name.str());
}

// Matched by pointer, so two adjudicators sharing a name are still told apart.
int AdjudicatorEditor::adjudicatorIndex(int row) const {
    if (row < 0 || row >= rowCount())
        return -1;
    const Adjudicator* wanted = m_rows[static_cast<std::size_t>(row)];
    for (int index = 0; index < m_tournament.adjudicatorCount(); ++index)
        if (m_tournament.adjudicators[static_cast<std::size_t>(index)].get() == wanted)
            return index;
    return -1;
}

int AdjudicatorEditor::rowOfAdjudicator(int32_t id) const {
    for (int row = 0; row < rowCount(); ++row)
        if (m_rows[static_cast<std::size_t>(row)]->id == id)
            return row;
    return -1;
}

// The selected adjudicator is taken before the sort so its new row can be found afterwards.
void AdjudicatorEditor::sortBy(int column) {
    const Adjudicator* selected = selectedAdjudicator();
    m_sortColumn = column;
    const auto byText = [&](int textColumn) {
        // stable_sort keeps the previous order among equal keys, so sorting by "SN" after "Name"
        // leaves each group in name order.
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Adjudicator* a, const Adjudicator* b) {
            switch (textColumn) {
            case kNamedNameColumn:
                return caselessLess(a->name.view(), b->name.view());
            case kNamedInstitutionsColumn:
                return caselessLess(joinedTexts(a->home, "/"), joinedTexts(b->home, "/"));
            default:
                // "" sorts before "Y", so adjudicators without special needs come first.
                return caselessLess(a->special ? "Y" : "", b->special ? "Y" : "");
            }
        });
    };
    switch (column) {
    case kNamedNameColumn:
    case kNamedInstitutionsColumn:
    case kNamedSpecialColumn:
        byText(column);
        break;
    case kNamedRankingColumn:
        // Highest class first; equal classes keep their current order.
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const Adjudicator* a, const Adjudicator* b) {
            return a->adjudicatorClass > b->adjudicatorClass;
        });
        break;
    // "#", "Attributes" and unknown columns leave the rows as they are.
    default:
        break;
    }
    // The selection stays with its adjudicator.
    if (selected != nullptr)
        m_selected = static_cast<int>(std::find(m_rows.begin(), m_rows.end(), selected) - m_rows.begin());
    refreshRanked();
}

Adjudicator* AdjudicatorEditor::selectedAdjudicator() const {
    return m_selected >= 0 && m_selected < rowCount() ? m_rows[static_cast<std::size_t>(m_selected)]
                                                      : nullptr;
}

// A row outside the list clears both the selection and the name field.
void AdjudicatorEditor::select(int row) {
    m_selected = row >= 0 && row < rowCount() ? row : -1;
    Adjudicator* adjudicator = selectedAdjudicator();
    m_nameField = adjudicator != nullptr ? adjudicator->name.str() : std::string();
    if (adjudicator == nullptr)
        return;
    // A conflict whose team ident no team has any more is reset to -1, the value for no conflict.
    for (int32_t& conflict : adjudicator->teamconflict)
        if (conflict != -1 && m_tournament.findTeam(conflict) == nullptr)
            conflict = -1;
}

std::string AdjudicatorEditor::fieldText(EditField field) const {
    const Adjudicator* adjudicator = selectedAdjudicator();
    // The name is read from m_nameField because a blank typed name lives only there while the
    // adjudicator keeps its old one.
    if (field == EditField::Name)
        return m_nameField;
    if (adjudicator == nullptr)
        return {};
    return isInstitution(field) ? adjudicator->home[slotOf(field)].str()
                                : adjudicator->attrib[slotOf(field)].str();
}

// Out-of-range slots and no selection both give choice 0, "(none)".
int AdjudicatorEditor::teamConflictChoice(int slot) const {
    const Adjudicator* adjudicator = selectedAdjudicator();
    if (adjudicator == nullptr || slot < 0 || slot >= kSlots)
        return 0;
    return conflictChoiceOfTeam(adjudicator->teamconflict[static_cast<std::size_t>(slot)]);
}

int AdjudicatorEditor::conflictChoiceOfTeam(int32_t ident) const {
    const auto found = std::find(m_conflictTeams.begin(), m_conflictTeams.end(), ident);
    // Choice numbers start at 1 because 0 is "(none)"; an ident missing from the list also gives
    // 0.
    return found == m_conflictTeams.end() ? 0 : static_cast<int>(found - m_conflictTeams.begin()) + 1;
}

bool AdjudicatorEditor::special() const {
    const Adjudicator* adjudicator = selectedAdjudicator();
    return adjudicator != nullptr && adjudicator->special;
}

bool AdjudicatorEditor::editField(EditField field, std::string_view text) {
    Adjudicator* adjudicator = selectedAdjudicator();
    if (adjudicator == nullptr)
        return false;
    if (field == EditField::Name) {
        // A blank name is only held in the field and accepted, so typing over a name does not
        // clear the stored one.
        if (isBlank(text)) {
            m_nameField = std::string(text);
            return true;
        }
        // Only whether a problem exists matters here; the reason text is dropped.
        if (!adjudicatorTextProblem(text, "name").empty())
            return false;
        m_nameField = std::string(text);
        adjudicator->name.assignIfFits(text);
        // After a rename the clash list is rebuilt so red rows and OK follow at once.
        refreshClashes();
        return true;
    }
    if (!adjudicatorTextProblem(text, "text").empty())
        return false;
    // Institutions and attributes share the slot mapping: Institution2 writes home[1], Attribute2
    // writes attrib[1].
    auto& stored =
        isInstitution(field) ? adjudicator->home[slotOf(field)] : adjudicator->attrib[slotOf(field)];
    return stored.assignIfFits(text);
}

// The institution list is shared by all four institution fields, while each attribute slot has its
// own list.
bool AdjudicatorEditor::leaveField(EditField field) {
    const Adjudicator* adjudicator = selectedAdjudicator();
    bool grew = false;
    if (adjudicator != nullptr && isInstitution(field))
        grew = addChoice(m_institutions, adjudicator->home[slotOf(field)].view());
    if (adjudicator != nullptr && isAttribute(field))
        grew = addChoice(m_attributes[slotOf(field)], adjudicator->attrib[slotOf(field)].view());
    refreshRanked();
    return grew;
}

EnterStep AdjudicatorEditor::enter(EditField field, Prompter& prompter) {
    leaveField(field);
    // With attributes disabled the fourth institution is the last field of the group.
    const bool lastInstitution = field == EditField::Institution4 && !attributesEnabled();
    // E.g. Enter in Institution2 moves to Institution3 and keeps the selection.
    if (field != EditField::Attribute4 && !lastInstitution)
        return {nextField(field), false};
    if (!hasSelection())
        return {field, false};
    // From the last field of a row that is not the last, the next row is selected and focus
    // returns to Name.
    if (m_selected + 1 < rowCount()) {
        select(m_selected + 1);
        return {EditField::Name, true};
    }
    // On the last row a new adjudicator is added and selected by addAdjudicator; at capacity the
    // focus stays.
    if (!addAdjudicator(prompter))
        return {field, false};
    return {EditField::Name, true};
}

// Ignored while the name field is blank, and for slots or choices outside the lists.
void AdjudicatorEditor::chooseTeamConflict(int slot, int choice) {
    Adjudicator* adjudicator = selectedAdjudicator();
    if (adjudicator == nullptr || isBlank(m_nameField) || slot < 0 || slot >= kSlots || choice < 0 ||
        choice > static_cast<int>(m_conflictTeams.size()))
        return;
    // Choice 0 stores -1; choice n stores the nth ident of m_conflictTeams.
    adjudicator->teamconflict[static_cast<std::size_t>(slot)] =
        choice == 0 ? -1 : m_conflictTeams[static_cast<std::size_t>(choice - 1)];
}

void AdjudicatorEditor::setSpecial(bool special) {
    Adjudicator* adjudicator = selectedAdjudicator();
    if (adjudicator != nullptr && !isBlank(m_nameField))
        adjudicator->special = special;
}

// Same flag as advancedMode: attributes take input only in advanced mode.
bool AdjudicatorEditor::attributesEnabled() const {
    return m_tournament.adjudAttribs;
}

bool AdjudicatorEditor::advancedMode() const {
    return m_tournament.adjudAttribs;
}

void AdjudicatorEditor::setAdvancedMode(bool on) {
    m_tournament.adjudAttribs = on;
}

// The slot is clamped, so an out-of-range slot yields the list of slot 0 or 3.
const std::vector<std::string>& AdjudicatorEditor::attributeChoices(int slot) const {
    return m_attributes[static_cast<std::size_t>(std::clamp(slot, 0, kSlots - 1))];
}

std::vector<std::string> AdjudicatorEditor::teamConflictChoices() const {
    // Index 0 is "(none)", so positions line up with teamConflictChoice numbers.
    std::vector<std::string> choices{kNoTeamConflict};
    choices.insert(choices.end(), m_conflictNames.begin(), m_conflictNames.end());
    return choices;
}

bool AdjudicatorEditor::addAdjudicator(Prompter& prompter) {
    // The capacity is checked before any id or record changes.
    if (m_tournament.adjudicatorCount() >= kMaxAdjudicators) {
        prompter.tell(kAlertTitle, kTooManyAdjudicators);
        return false;
    }
    // A new id is above every id in use, so that no earlier record of the round can come to mean it.
    if (m_tournament.adjudicatorCount() > 0)
        m_tournament.nextAdjudicatorId =
            std::max(m_tournament.nextAdjudicatorId, m_tournament.largestAdjudicatorId() + 1);
    Adjudicator* added = m_tournament.addAdjudicator();
    if (added == nullptr)
        return false;
    added->name.assignUtf8(kUnnamedAdjudicator);
    added->home[0].assignUtf8(kUnnamedAdjudicatorHome);
    added->adjudicatorClass = kNewAdjudicatorClass;
    // The new row is appended at the end whatever the sort column.
    m_rows.push_back(added);
    refreshClashes();
    refreshRanked();
    select(rowCount() - 1);
    return true;
}

bool AdjudicatorEditor::removeEnabled() const {
    return hasSelection() && m_tournament.roundsDone == 0;
}

bool AdjudicatorEditor::removeSelected() {
    if (!removeEnabled())
        return false;
    // The tournament index is taken before anything changes, since the panel removal and the erase
    // below depend on it.
    const int index = adjudicatorIndex(m_selected);
    if (index < 0)
        return false;
    // Its panel closes up behind it, as when it is taken off in the draw editor.
    palavrine::removeAdjudicator(m_tournament, index);
    const int row = m_selected;
    // The row is erased before the record is removed so m_rows never holds the removed
    // adjudicator.
    m_rows.erase(m_rows.begin() + row);
    m_tournament.removeAdjudicator(m_tournament.adjudicator(index).id);
    refreshClashes();
    refreshRanked();
    // The row number is kept: removing row 2 of 5 selects the former row 3, removing the last row
    // clears the selection.
    select(row < rowCount() ? row : -1);
    return true;
}

bool AdjudicatorEditor::importOffered() const {
    return m_tournament.roundsDone == 0 && !m_tournament.isDrawn();
}

std::string AdjudicatorEditor::rankedHeader(int column) const {
    return classLabel(rankedColumnClass(column));
}

int AdjudicatorEditor::rankedRowCount() const {
    std::size_t largest = 0;
    for (const auto& column : m_ranked)
        largest = std::max(largest, column.size());
    // One extra row gives every column an empty cell to drop on, e.g. a largest column of 7 gives
    // 8 rows.
    return static_cast<int>(largest) + 1;
}

int AdjudicatorEditor::rankedAdjudicator(int row, int column) const {
    if (column < 0 || column >= kAdjudicatorClasses || row < 0)
        return -1;
    const std::vector<int>& members = m_ranked[static_cast<std::size_t>(column)];
    return row < static_cast<int>(members.size()) ? members[static_cast<std::size_t>(row)] : -1;
}

bool AdjudicatorEditor::dropOnRankedColumn(int32_t id, int column) {
    if (column < 0 || column >= kAdjudicatorClasses)
        return false;
    int index = -1;
    // The id is searched across the whole list and the last match wins.
    for (int at = 0; at < m_tournament.adjudicatorCount(); ++at)
        if (m_tournament.adjudicator(at).id == id)
            index = at;
    if (index < 0)
        return false;
    // Column 4, for example, gives class 5.
    const int adjudicatorClass = rankedColumnClass(column);
    m_tournament.adjudicator(index).adjudicatorClass = adjudicatorClass;
    // An inactive adjudicator judges nothing, also in the round already drawn.
    if (adjudicatorClass == 0)
        palavrine::removeAdjudicator(m_tournament, index);
    // Everything is rebuilt, so the selection is cleared and rows are sorted again.
    prepare();
    return true;
}

const Adjudicator& AdjudicatorEditor::adjudicator(int index) const {
    return *m_tournament.adjudicators[static_cast<std::size_t>(index)];
}

bool AdjudicatorEditor::sitsInDebate(int adjudicatorIndex) const {
    if (adjudicatorIndex < 0 || adjudicatorIndex >= m_tournament.adjudicatorCount())
        return false;
    // An adjudicator sits in a debate when its assignedDebate resolves to a debate index.
    return debateIndexOf(
               m_tournament,
               m_tournament.adjudicators[static_cast<std::size_t>(adjudicatorIndex)]->assignedDebate) >= 0;
}

CellColour AdjudicatorEditor::rankedColour(int column) {
    const int adjudicatorClass = rankedColumnClass(column);
    // Classes 5 and above are relevant, 2 to 4 no-break, below that plain; column 3 holds class 6
    // and shows as relevant.
    if (adjudicatorClass >= 5)
        return CellColour::Relevant;
    return adjudicatorClass >= 2 ? CellColour::NoBreak : CellColour::Plain;
}

std::string AdjudicatorEditor::rankedHint(int row, int column) const {
    const int index = rankedAdjudicator(row, column);
    if (index < 0)
        return {};
    const Adjudicator& adjudicator = *m_tournament.adjudicators[static_cast<std::size_t>(index)];
    std::string hint = adjudicator.name.str();
    // The institutions are shown only when at least one is set.
    if (const std::string homes = joinedTexts(adjudicator.home, "/"); !homes.empty())
        hint += " (" + homes + ")";
    if (adjudicator.special)
        hint += ", special needs";
    if (sitsInDebate(index))
        hint += ", on a panel of the drawn round";
    return hint;
}

NextRoundCounters AdjudicatorEditor::counters() const {
    int relevantChairs = 0, relevantPanelists = 0, noBreakChairs = 0, noBreakPanelists = 0;
    for (const auto& adjudicator : m_tournament.adjudicators) {
        const int adjudicatorClass = adjudicator->adjudicatorClass;
        // Each predicate adds 0 or 1, so an adjudicator can count in several pools.
        relevantChairs += isRelevantChairClass(adjudicatorClass);
        relevantPanelists += isRelevantPanelClass(adjudicatorClass);
        noBreakChairs += isNoBreakChairClass(adjudicatorClass);
        noBreakPanelists += isNoBreakPanelClass(adjudicatorClass);
    }
    NextRoundCounters counters;
    counters.relevantAdjudicators =
        countText(relevantChairs, "Chairs, ") + countText(relevantPanelists, "Panelists");
    counters.noBreakAdjudicators =
        countText(noBreakChairs, "Chairs, ") + countText(noBreakPanelists, "Panelists");
    const int relevant = m_tournament.relevantDebates;
    // relevantDebates -1 stands for no estimate, shown as "n/a".
    if (relevant == -1) {
        counters.relevantDebates = "n/a relevant debates";
        counters.noBreakDebates = "n/a no-break debates";
    } else {
        // Deactivated teams can leave fewer debates than the estimate counted relevant; never below none.
        const int noBreak = std::max(0, m_tournament.activeTeamCount / kPositions - relevant);
        counters.relevantDebates = countText(relevant, "relevant debates");
        counters.noBreakDebates = countText(noBreak, "no-break debates");
    }
    return counters;
}

std::string AdjudicatorEditor::nameClash() const {
    // The first clash in display order is the one named.
    for (const Adjudicator* adjudicator : m_rows)
        if (std::binary_search(m_clashes.begin(), m_clashes.end(), adjudicator->name.str()))
            return adjudicator->name.str();
    return {};
}

bool AdjudicatorEditor::confirm(Prompter& prompter) const {
    const std::string clash = nameClash();
    if (clash.empty())
        return true;
    prompter.tell(kAlertTitle, nameClashMessage(clash));
    return false;
}

// Reads the tournament, not m_rows, so every adjudicator counts. Sorted names put duplicates side
// by side: A, B, B, B gives clashes [B], each name once.
void AdjudicatorEditor::refreshClashes() {
    std::vector<std::string> names;
    for (const auto& adjudicator : m_tournament.adjudicators)
        names.push_back(adjudicator->name.str());
    std::sort(names.begin(), names.end());
    m_clashes.clear();
    for (std::size_t at = 1; at < names.size(); ++at)
        if (names[at] == names[at - 1] && (m_clashes.empty() || m_clashes.back() != names[at]))
            m_clashes.push_back(names[at]);
}

// Columns hold tournament indexes, valid until the list changes; each column is sorted by name,
// case-insensitive, stably.
void AdjudicatorEditor::refreshRanked() {
    for (auto& column : m_ranked)
        column.clear();
    for (int index = 0; index < m_tournament.adjudicatorCount(); ++index)
        m_ranked[static_cast<std::size_t>(columnOfClass(m_tournament.adjudicator(index).adjudicatorClass))]
            .push_back(index);
    for (auto& column : m_ranked)
        std::stable_sort(column.begin(), column.end(), [&](int a, int b) {
            return caselessLess(m_tournament.adjudicator(a).name.view(),
                                m_tournament.adjudicator(b).name.view());
        });
}

// Institutions of both adjudicators and teams feed one list; attribute slots each feed their own.
void AdjudicatorEditor::rebuildChoices() {
    m_institutions.clear();
    for (auto& attributes : m_attributes)
        attributes.clear();
    for (const auto& adjudicator : m_tournament.adjudicators) {
        for (const auto& home : adjudicator->home)
            addChoice(m_institutions, home.view());
        for (std::size_t slot = 0; slot < kSlots; ++slot)
            addChoice(m_attributes[slot], adjudicator->attrib[slot].view());
    }
    std::vector<std::pair<std::string, int32_t>> teams;
    for (const auto& team : m_tournament.teams) {
        for (const auto& home : team->home)
            addChoice(m_institutions, home.view());
        teams.emplace_back(team->name.str(), team->ident);
    }
    // Teams are sorted by name before the idents and names are split, so both lists stay parallel
    // to teamConflictChoices.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const auto& a, const auto& b) { return caselessLess(a.first, b.first); });
    m_conflictTeams.clear();
    m_conflictNames.clear();
    for (const auto& [name, ident] : teams) {
        m_conflictNames.push_back(name);
        m_conflictTeams.push_back(ident);
    }
}

} // namespace palavrine
