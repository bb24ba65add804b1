/*
 * Holds the draw editor's three views of the drawn round: a grid of venue, teams and panel, a
 * teams list, and an adjudicators list. These views are derived from the tournament and from
 * per-debate panels. refresh recomputes the panels and conflict flags, then rebuilds every view
 * from them. Places map a grid cell or list row to a venue, team slot, adjudicator or debate.
 * canDrag and canDrop check a move, and drop applies it to the tournament and refreshes
 * everything. confirm saves the round with the editor's motion.
 */
#include "tabroom/draw_editor.h"

#include "adjudication/allocation.h"
#include "adjudication/pair_check.h"
#include "adjudication/panel_moves.h"
#include "model/tournament.h"
#include "store/codepage.h"
#include "store/xml_text.h"
#include "tabroom/joined_texts.h"
#include "tabroom/save_round.h"

namespace palavrine {
namespace {

// Indexed by debate position 0 to 3, in the order the grid's team columns use.
const char* const kPositionCaptions[kPositions] = {"Opening Gov.", "Opening Opp.", "Closing Gov.",
                                                   "Closing Opp."};

// substr clamps to the text's length, so a text shorter than the prefix never matches.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A missing member gives an empty name, not an error.
std::string memberName(const Team& team, std::size_t member) {
    return member < team.members.size() ? team.members[member].name.str() : std::string();
}

// The second institution is added only when present: "A" or "A/B".
std::string teamInstitutions(const Team& team) {
    std::string text = team.home[0].str();
    if (!team.home[1].empty())
        text += "/" + team.home[1].str();
    return text;
}

} // namespace

// Column ranges map to headers; for example the third panel column reads "Adjud. 3". Any column
// outside the known ranges gets an empty header.
std::string gridHeader(int column) {
    if (column == kVenueColumn)
        return "Venue";
    if (column >= kFirstTeamColumn && column < kFirstTeamColumn + kPositions)
        return positionCaption(column - kFirstTeamColumn);
    if (column >= kFirstPanelColumn && column < kFirstPanelColumn + kPanelCells)
        return "Adjud. " + std::to_string(column - kFirstPanelColumn + 1);
    if (column == kRepeatsColumn)
        return "R";
    if (column == kAttributesColumn)
        return "F";
    return std::string();
}

const char* positionCaption(int position) {
    return position >= 0 && position < kPositions ? kPositionCaptions[position] : "";
}

// At most one leading marker is removed, and the special marker is tested before the conflict
// marker.
std::string_view shownText(std::string_view text) {
    if (startsWith(text, kSpecialMarker))
        return text.substr(kSpecialMarker.size());
    if (startsWith(text, kConflictMarker))
        return text.substr(kConflictMarker.size());
    return text;
}

// Plain falls through to white, as would any value the switch does not name.
Rgb rgbOf(CellColour colour) {
    switch (colour) {
    case CellColour::Missing:
        return {255, 0, 0};
    case CellColour::Conflict:
        return {240, 40, 40};
    case CellColour::SpecialNeeds:
        return {240, 240, 40};
    case CellColour::Relevant:
        return {210, 255, 200};
    case CellColour::NoBreak:
        return {255, 186, 140};
    case CellColour::Plain:
        break;
    }
    return {255, 255, 255};
}

// Under WUDC rules automatic adjudication is switched off and cannot be switched on; otherwise the
// current choice is kept and enabled.
void DrawEditor::prepare() {
    motion = m_tournament.motion;
    if (m_tournament.wudcRules) {
        automaticAdjudicators = false;
        automaticAdjudicatorsEnabled = false;
    } else {
        automaticAdjudicatorsEnabled = true;
    }
    refresh();
}

void DrawEditor::refresh() {
    Tournament& t = m_tournament;
    // Sorting first makes classOrder decide the order of adjudicators inside each panel.
    t.sortOrderByPanel();
    m_panels.assign(static_cast<std::size_t>(t.debateCount()), {});
    m_conflicts.assign(static_cast<std::size_t>(t.adjudicatorCount()), 0);
    for (int place = 0; place < t.adjudicatorCount(); ++place) {
        const int index = t.classOrder[static_cast<std::size_t>(place)];
        Adjudicator& adjudicator = t.adjudicator(index);
        // Adjudicators not placed in a debate are skipped, so their conflict flag stays 0.
        const int debate = debateIndexOf(t, adjudicator.assignedDebate);
        if (debate < 0)
            continue;
        m_panels[static_cast<std::size_t>(debate)].push_back(index);
        // refresh writes the repeat figures onto the tournament's adjudicators, so it changes the
        // tournament and not only the views.
        const PairCheck check = pairCheck(t, *adjudicator.assignedDebate, adjudicator);
        adjudicator.repeatMax = check.repeatMax;
        adjudicator.repeatTotal = check.repeatTotal;
        m_conflicts[static_cast<std::size_t>(index)] = check.conflictFree ? 0 : 1;
    }
    // The three views read m_panels and m_conflicts, so they can only be built after the loop
    // above.
    rebuildGrid();
    rebuildTeamsList();
    rebuildAdjudicatorsList();
}

CellColour DrawEditor::rowColour(int debate) const {
    // For example, with relevantDebates 3, debates 0 to 2 are Relevant and the rest NoBreak; a
    // negative value makes every debate NoBreak.
    return debate < m_tournament.relevantDebates ? CellColour::Relevant : CellColour::NoBreak;
}

std::string DrawEditor::venueText(int debate) const {
    const Venue* venue = m_tournament.debates[static_cast<std::size_t>(debate)].venue;
    // A debate without a venue shows the missing marker, which later colours the cell as Missing.
    if (venue == nullptr)
        return std::string(kMissingMarker);
    const std::string name = utf8FromAnsi(venue->name.view());
    return venue->specialNeeds ? std::string(kSpecialNeedsMark) + name : name;
}

// The conflict marker wins over the special marker. The special marker only flags a special
// adjudicator whose debate has no special-needs venue.
std::string DrawEditor::adjudicatorMarker(int adjudicator) const {
    if (m_conflicts[static_cast<std::size_t>(adjudicator)])
        return std::string(kConflictMarker);
    const Adjudicator& judge = *m_tournament.adjudicators[static_cast<std::size_t>(adjudicator)];
    const Venue* venue = judge.assignedDebate ? judge.assignedDebate->venue : nullptr;
    return judge.special && !(venue && venue->specialNeeds) ? std::string(kSpecialMarker) : std::string();
}

void DrawEditor::rebuildGrid() {
    const Tournament& t = m_tournament;
    m_grid.assign(static_cast<std::size_t>(t.debateCount()), GridRow{});
    for (int d = 0; d < t.debateCount(); ++d) {
        const Debate& debate = t.debates[static_cast<std::size_t>(d)];
        const bool specialVenue = debate.venue && debate.venue->specialNeeds;
        GridRow& row = m_grid[static_cast<std::size_t>(d)];
        row[kVenueColumn].text = venueText(d);
        for (int p = 0; p < kPositions; ++p) {
            const Team* team = debate.teams[static_cast<std::size_t>(p)];
            GridCell& cell = row[static_cast<std::size_t>(kFirstTeamColumn + p)];
            if (team == nullptr) {
                cell.text = kMissingMarker;
                continue;
            }
            // As with adjudicators, a special team is only flagged outside a special-needs venue.
            cell.text = (team->special && !specialVenue ? std::string(kSpecialMarker) : std::string()) +
                        team->name.str() + " (" + formatRankPoints(team->rankPoints) + ")";
        }

        const std::vector<int>& members = m_panels[static_cast<std::size_t>(d)];
        // A panel larger than the cell count shows one name fewer and uses the last cell for the
        // rest. For example, with 5 cells and 7 members, 4 names show, then "+3 more".
        const bool folded = members.size() > static_cast<std::size_t>(kPanelCells);
        const std::size_t shown = folded ? kPanelCells - 1 : members.size();
        for (std::size_t m = 0; m < shown; ++m) {
            const Adjudicator& judge = *t.adjudicators[static_cast<std::size_t>(members[m])];
            row[kFirstPanelColumn + m].text = adjudicatorMarker(members[m]) + judge.name.str() + "(" +
                                              shortClassLabel(judge.adjudicatorClass) + ")";
        }
        GridCell& last = row[kFirstPanelColumn + kPanelCells - 1];
        if (folded) {
            last.text = "+" + std::to_string(members.size() - shown) + " more";
            // The hidden members' problems still show, by colour.
            for (std::size_t m = shown; m < members.size(); ++m) {
                const std::string marker = adjudicatorMarker(members[m]);
                if (marker == kConflictMarker)
                    last.colour = CellColour::Conflict;
                else if (!marker.empty() && last.colour != CellColour::Conflict)
                    last.colour = CellColour::SpecialNeeds;
            }
        }
        // The repeats cell stays empty for a debate with no panel; the attributes cell is always
        // filled.
        if (!members.empty())
            row[kRepeatsColumn].text = std::to_string(chairRepeats(t, d));
        row[kAttributesColumn].text = std::to_string(sharedAttributes(t, d));

        // Precedence for each still-plain cell: Missing, then Conflict (panel columns only), then
        // SpecialNeeds, and otherwise the row's colour.
        for (int column = 0; column < kGridColumns; ++column) {
            GridCell& cell = row[static_cast<std::size_t>(column)];
            const bool panelCell = column >= kFirstPanelColumn;
            if (cell.colour != CellColour::Plain)
                continue;
            if (startsWith(cell.text, kMissingMarker))
                cell.colour = CellColour::Missing;
            else if (panelCell && startsWith(cell.text, kConflictMarker))
                cell.colour = CellColour::Conflict;
            else if (startsWith(cell.text, kSpecialNeedsMark) || startsWith(cell.text, kSpecialMarker))
                cell.colour = CellColour::SpecialNeeds;
            else
                cell.colour = rowColour(d);
        }
    }
}

void DrawEditor::rebuildTeamsList() {
    const Tournament& t = m_tournament;
    m_teamsRows.clear();
    for (int d = 0; d < t.debateCount(); ++d) {
        const Debate& debate = t.debates[static_cast<std::size_t>(d)];
        const bool specialVenue = debate.venue && debate.venue->specialNeeds;
        TeamsRow header;
        header.debate = d;
        header.caption = venueText(d) + ":";
        header.colour = rowColour(d);
        m_teamsRows.push_back(std::move(header));
        for (int p = 0; p < kPositions; ++p) {
            TeamsRow row;
            row.debate = d;
            row.position = p;
            row.caption = positionCaption(p);
            const Team* team = debate.teams[static_cast<std::size_t>(p)];
            if (team == nullptr) {
                // An empty team slot shows "---" in all three texts.
                row.team = row.ranking = row.institutions = "---";
            } else {
                row.team = (team->special && !specialVenue ? std::string(kSpecialMarker) : std::string()) +
                           team->name.str() + " (" + memberName(*team, 0) + ", " + memberName(*team, 1) + ")";
                row.ranking = formatRankPoints(team->rankPoints) + ", " + std::to_string(team->speakerPoints);
                row.institutions = teamInstitutions(*team);
            }
            // The team list only colours special-needs; team rows carry no conflict colour.
            row.colour = startsWith(row.team, kSpecialMarker) ? CellColour::SpecialNeeds : rowColour(d);
            m_teamsRows.push_back(std::move(row));
        }
    }
}

void DrawEditor::rebuildAdjudicatorsList() {
    const Tournament& t = m_tournament;
    m_adjudicatorsRows.clear();
    for (int d = 0; d < t.debateCount(); ++d) {
        const Debate& debate = t.debates[static_cast<std::size_t>(d)];
        // A separator row goes between debates. It has debate -1, so adjudicatorsListPlace gives
        // it no place, and it takes the previous debate's colour.
        if (d > 0)
            m_adjudicatorsRows.push_back({-1, -1, std::string(), rowColour(d - 1)});
        std::string institutions;
        for (const Team* team : debate.teams) {
            if (team == nullptr)
                continue;
            if (!institutions.empty())
                institutions += ", ";
            institutions += joinedTexts(team->home, "/");
        }
        // The header row has adjudicator -1 and so stands for the whole debate.
        m_adjudicatorsRows.push_back({d, -1, venueText(d) + ": [" + institutions + "]", rowColour(d)});
        for (int index : m_panels[static_cast<std::size_t>(d)]) {
            const Adjudicator& judge = *t.adjudicators[static_cast<std::size_t>(index)];
            // The row text starts with the marker, so the prefix checks below see it before the
            // name is appended.
            AdjudicatorsRow row{d, index, adjudicatorMarker(index), rowColour(d)};
            row.text += judge.name.str() + " (" + shortClassLabel(judge.adjudicatorClass) + "), " +
                        joinedTexts(judge.home, "/") + ", max: " + std::to_string(judge.repeatMax) +
                        ", total: " + std::to_string(judge.repeatTotal);
            if (startsWith(row.text, kSpecialMarker))
                row.colour = CellColour::SpecialNeeds;
            else if (startsWith(row.text, kConflictMarker))
                row.colour = CellColour::Conflict;
            m_adjudicatorsRows.push_back(std::move(row));
        }
    }
}

Place DrawEditor::gridPlace(int debate, int column) const {
    // Rows outside the grid give an empty Place.
    if (debate < 0 || debate >= static_cast<int>(m_grid.size()))
        return {};
    if (column == kVenueColumn)
        return {Place::Kind::Venue, debate};
    if (column >= kFirstTeamColumn && column < kFirstTeamColumn + kPositions)
        return {Place::Kind::Team, debate, column - kFirstTeamColumn};
    if (column >= kFirstPanelColumn && column < kFirstPanelColumn + kPanelCells) {
        const std::vector<int>& members = m_panels[static_cast<std::size_t>(debate)];
        const std::size_t cell = static_cast<std::size_t>(column - kFirstPanelColumn);
        const bool folded = members.size() > static_cast<std::size_t>(kPanelCells);
        // An empty cell and the "+N more" cell stand for the debate: a drop there joins the panel.
        if (cell >= members.size() || (folded && cell == kPanelCells - 1))
            return {Place::Kind::Debate, debate};
        return {Place::Kind::Adjudicator, debate, -1, members[cell]};
    }
    if (column == kRepeatsColumn)
        return {Place::Kind::Repeats, debate};
    if (column == kAttributesColumn)
        return {Place::Kind::Attributes, debate};
    return {};
}

Place DrawEditor::teamsListPlace(int row) const {
    if (row < 0 || row >= static_cast<int>(m_teamsRows.size()))
        return {};
    const TeamsRow& teamsRow = m_teamsRows[static_cast<std::size_t>(row)];
    // Header rows have a negative position and map to their debate.
    if (teamsRow.position < 0)
        return {Place::Kind::Debate, teamsRow.debate};
    return {Place::Kind::Team, teamsRow.debate, teamsRow.position};
}

Place DrawEditor::adjudicatorsListPlace(int row) const {
    if (row < 0 || row >= static_cast<int>(m_adjudicatorsRows.size()))
        return {};
    const AdjudicatorsRow& listRow = m_adjudicatorsRows[static_cast<std::size_t>(row)];
    if (listRow.debate < 0)
        return {};
    if (listRow.adjudicator < 0)
        return {Place::Kind::Debate, listRow.debate};
    return {Place::Kind::Adjudicator, listRow.debate, -1, listRow.adjudicator};
}

bool DrawEditor::isCurrent(const Place& place) const {
    const auto debates = static_cast<int>(m_panels.size());
    // A place built before the debate count changed, or beyond the panels, is rejected.
    if (place.debate < 0 || place.debate >= debates || debates != m_tournament.debateCount())
        return false;
    switch (place.kind) {
    case Place::Kind::Team:
        return place.position >= 0 && place.position < kPositions;
    case Place::Kind::Adjudicator:
        return place.adjudicator >= 0 && place.adjudicator < m_tournament.adjudicatorCount();
    case Place::Kind::None:
        return false;
    // Venue, Debate, Repeats and Attributes places are valid for any debate in range.
    default:
        return true;
    }
}

bool DrawEditor::canDrag(const Place& from) const {
    if (!isCurrent(from))
        return false;
    switch (from.kind) {
    case Place::Kind::Team:
        // Teams cannot be dragged under WUDC rules or out of an empty slot.
        return !m_tournament.wudcRules && m_tournament.debates[static_cast<std::size_t>(from.debate)]
                                                  .teams[static_cast<std::size_t>(from.position)] != nullptr;
    case Place::Kind::Adjudicator:
    case Place::Kind::Venue:
        return true;
    default:
        return false;
    }
}

bool DrawEditor::canDrop(const Place& from, const Place& to) const {
    // Dropping a place onto itself is refused.
    if (!canDrag(from) || !isCurrent(to) || from == to)
        return false;
    switch (from.kind) {
    case Place::Kind::Team:
        return to.kind == Place::Kind::Team &&
               canExchangeTeams(m_tournament, {from.debate, from.position}, {to.debate, to.position});
    case Place::Kind::Adjudicator:
        // An adjudicator dropped on another adjudicator swaps with them; dropped on a debate, it
        // joins that panel. Both checks use avoidCollisions.
        if (to.kind == Place::Kind::Adjudicator)
            return canExchangeAdjudicators(m_tournament, from.adjudicator, to.adjudicator, avoidCollisions);
        return to.kind == Place::Kind::Debate &&
               canMoveAdjudicator(m_tournament, from.adjudicator, to.debate, avoidCollisions);
    case Place::Kind::Venue:
        // Venues only swap between two different debates.
        return to.kind == Place::Kind::Venue && to.debate != from.debate;
    default:
        return false;
    }
}

bool DrawEditor::drop(const Place& from, const Place& to) {
    if (!canDrop(from, to))
        return false;
    switch (from.kind) {
    case Place::Kind::Team:
        exchangeTeams(m_tournament, {from.debate, from.position}, {to.debate, to.position});
        // Only a team exchange triggers automatic reallocation; adjudicator and venue moves keep
        // the panels as they are.
        reallocateIfAutomatic();
        break;
    case Place::Kind::Adjudicator:
        if (to.kind == Place::Kind::Adjudicator)
            exchangeAdjudicators(m_tournament, from.adjudicator, to.adjudicator);
        else
            moveAdjudicator(m_tournament, from.adjudicator, to.debate);
        break;
    default:
        // canDrop only allows Team, Adjudicator and Venue drags, so the remaining case is a venue
        // swap.
        exchangeVenues(m_tournament, from.debate, to.debate);
        break;
    }
    // Every view is rebuilt after a drop, so places taken earlier may now point at different
    // contents.
    refresh();
    return true;
}

void DrawEditor::reallocateIfAutomatic() {
    if (!automaticAdjudicators || !automaticAdjudicatorsEnabled)
        return;
    // Reallocation runs without progress reporting, and its flag is the negation of
    // avoidCollisions.
    allocateAdjudicators(m_tournament, !avoidCollisions, {}, *m_random);
}

bool DrawEditor::confirm(Prompter& prompter) {
    // The save uses the editor's motion, which prepare copied from the tournament and which the
    // user may have edited.
    return saveDrawnRound(m_tournament, motion, prompter);
}

} // namespace palavrine
