#pragma once

// The draw editor ("Next round's debates") as data: the round's debates shown three ways (the round
// overview grid, the teams list, the adjudicators list), with the markers and colours that point at
// problems, and every hand change the window offers (drag and drop, popup menus, the two options, OK).
// The window only renders this and forwards the user's actions; every change goes straight into the
// tournament's current round and nothing is saved before OK.

#include "model/random_source.h"
#include "store/venues_file.h"
#include "tabroom/draw_edits.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

struct Tournament;
class Prompter;

inline constexpr const char* kDrawEditorCaption = "Next round's debates";
inline constexpr const char* kRoundOverviewPage = "Round overview";
inline constexpr const char* kTeamsOverviewPage = "Teams overview";
inline constexpr const char* kAdjudicatorsOverviewPage = "Adjudicators overview";
inline constexpr const char* kAutomaticAdjudicatorsCaption =
    "Automatically reassign adjudicators on team exchange";
inline constexpr const char* kAvoidCollisionsCaption =
    "Avoid institution collisions when exchanging/reassigning adjudicators";

// Markers in front of a shown text: they choose its colour, and the first two are not drawn; a
// special-needs venue carries kSpecialNeedsMark, as in the venues file.
inline constexpr std::string_view kMissingMarker = "! ---"; // no venue or no team in this place
inline constexpr std::string_view kConflictMarker = "! ";   // adjudicator in conflict with a team
inline constexpr std::string_view kSpecialMarker = "S! ";   // special needs outside a special-needs venue

// Columns of the round overview grid.
inline constexpr int kVenueColumn = 0;
inline constexpr int kFirstTeamColumn = 1;
inline constexpr int kFirstPanelColumn = 5;
inline constexpr int kPanelCells = 5; // a larger panel shows four members and "+N more"
inline constexpr int kRepeatsColumn = 10;
inline constexpr int kAttributesColumn = 11;
inline constexpr int kGridColumns = 12;

// "Venue", "Opening Gov.", ..., "Adjud. 1" .. "Adjud. 5", "R", "F".
std::string gridHeader(int column);
// "Opening Gov.", "Opening Opp.", "Closing Gov.", "Closing Opp.".
const char* positionCaption(int position);
// The text as drawn: without a leading "! " or "S! ".
std::string_view shownText(std::string_view text);

enum class CellColour {
    Plain,        // header cells and other rows without a colour of their own
    Missing,      // (255, 0, 0)
    Conflict,     // (240, 40, 40)
    SpecialNeeds, // (240, 240, 40)
    Relevant,     // (210, 255, 200): a team of the debate can still break
    NoBreak,      // (255, 186, 140)
};
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};
Rgb rgbOf(CellColour colour);

// The key under the grid: what each colour says, with the marker that gives it. UTF-8.
struct ColourKeyEntry {
    CellColour colour;
    std::string text;
};
std::vector<ColourKeyEntry> colourKey();
// Hints for the "R" and "F" headers (empty for the other columns) and for a text carrying a marker
// (empty for a text without one). UTF-8.
std::string gridHeaderHint(int column);
std::string markerHint(std::string_view text);

struct GridCell {
    std::string text; // UTF-8, markers included
    CellColour colour = CellColour::Plain;
};
using GridRow = std::array<GridCell, kGridColumns>; // one per debate, in round order

struct TeamsRow {
    int debate = -1;
    int position = -1;   // -1: the debate's header row
    std::string caption; // header: venue text and ":"; else the position's caption
    std::string team;    // "S! ", name, " (", members, ")"; "---" for an empty place
    std::string ranking;
    std::string institutions;
    CellColour colour = CellColour::Plain;
};

struct AdjudicatorsRow {
    int debate = -1;
    int adjudicator = -1; // -1: a header row, or with debate -1 the empty row between debates
    std::string text;
    CellColour colour = CellColour::Plain;
};

// Something the user can pick up, drop on or right-click.
struct Place {
    enum class Kind { None, Venue, Team, Adjudicator, Debate, Repeats, Attributes };
    Kind kind = Kind::None;
    int debate = -1;
    int position = -1;    // Team: 0..3
    int adjudicator = -1; // Adjudicator: index in the tournament's list
    bool operator==(const Place&) const = default;
};

struct PopupEntry {
    enum class Action {
        None,
        ReplaceVenue,
        ReplaceTeam,
        RemoveAdjudicator,
        ReplaceAdjudicator,
        InsertAdjudicator
    };
    std::string text; // UTF-8
    bool enabled = true;
    bool separator = false;
    Action action = Action::None;
    int choice = -1; // the venue, team or adjudicator index the entry brings in
};
struct Popup {
    Place place;
    std::vector<PopupEntry> entries; // empty: no menu
};

class DrawEditor {
  public:
    explicit DrawEditor(Tournament& tournament) : m_tournament(tournament) {}
    DrawEditor(const DrawEditor&) = delete;
    DrawEditor& operator=(const DrawEditor&) = delete;

    // Options of the window; they keep their state from one round to the next.
    bool automaticAdjudicators = false;
    bool automaticAdjudicatorsEnabled = true;
    bool avoidCollisions = true;
    std::string motion; // ANSI code page, as typed

    // Before the window shows: takes the round's motion, turns automatic reassignment off (and keeps it
    // off) under WUDC rules, and refreshes.
    void prepare();
    // Orders the adjudicators by panel position, gives every placed adjudicator fresh meeting figures
    // and rebuilds the grid and both lists.
    void refresh();

    const std::vector<GridRow>& grid() const { return m_grid; }
    const std::vector<TeamsRow>& teamsList() const { return m_teamsRows; }
    const std::vector<AdjudicatorsRow>& adjudicatorsList() const { return m_adjudicatorsRows; }
    // The panel of a debate in position order, as of the last refresh.
    const std::vector<int>& panel(int debate) const { return m_panels[static_cast<std::size_t>(debate)]; }

    Place gridPlace(int debate, int column) const;
    Place teamsListPlace(int row) const;
    Place adjudicatorsListPlace(int row) const;

    // Teams only without WUDC rules and from a filled place; adjudicators and venues always.
    bool canDrag(const Place& from) const;
    bool canDrop(const Place& from, const Place& to) const;
    // Makes the change and refreshes; false (nothing changed) for a drop canDrop refuses. A team
    // exchange reallocates every panel first when automatic reassignment is on.
    bool drop(const Place& from, const Place& to);
    // Why canDrop refuses the drop, for the window's status line; empty when it is allowed or there is
    // nothing to explain (a place dropped on itself). UTF-8.
    std::string dropRefusal(const Place& from, const Place& to) const;

    // The right-click menus: venue, team, adjudicator and empty panel cells, "R" and "F" of the grid,
    // and the rows of the adjudicators list.
    Popup popup(const Place& place) const;
    // Carries out an entry of the popup and refreshes; false for an entry without an action.
    bool choose(const Popup& popup, int entry);

    // OK: refuses an empty motion ("Please enter a motion first."), else stores the motion and writes the
    // settings file and the round's five data files. True when the window may close.
    bool confirm(Prompter& prompter);

    // Where reallocation takes its random choices: the caller's seeded source; until one is set, the
    // editor's own.
    void setRandomSource(RandomSource& random) { m_random = &random; }

  private:
    // Whether the place still names something of the round as the last refresh saw it (a window may
    // hold on to a place across a reload of the round).
    bool isCurrent(const Place& place) const;
    void reallocateIfAutomatic();
    void rebuildGrid();
    void rebuildTeamsList();
    void rebuildAdjudicatorsList();
    CellColour rowColour(int debate) const;
    std::string venueText(int debate) const;
    std::string debateName(int debate) const;
    std::string teamRefusal(const Place& from, const Place& to) const;
    std::string adjudicatorRefusal(const Place& from, const Place& to) const;
    std::string adjudicatorMarker(int adjudicator) const;
    Popup venuePopup(const Place& place) const;
    Popup teamPopup(const Place& place) const;
    Popup adjudicatorPopup(const Place& place) const;
    Popup repeatsPopup(const Place& place) const;
    Popup attributesPopup(const Place& place) const;

    Tournament& m_tournament;
    RandomSource m_ownRandom;
    RandomSource* m_random = &m_ownRandom;
    std::vector<std::vector<int>> m_panels;
    std::vector<char> m_conflicts; // per adjudicator, from the last refresh
    std::vector<GridRow> m_grid;
    std::vector<TeamsRow> m_teamsRows;
    std::vector<AdjudicatorsRow> m_adjudicatorsRows;
};

} // namespace palavrine
