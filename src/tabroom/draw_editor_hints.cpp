// What the draw editor tells the user beside the grid: the colour key, the hints on headers and
// markers, and why a drop is refused.
#include "tabroom/draw_editor.h"

#include "adjudication/panel_moves.h"
#include "model/tournament.h"
#include "store/codepage.h"

namespace palavrine {
namespace {

// Taking substr(0, n) of a text shorter than the prefix gives the whole text rather than throwing,
// so the comparison simply fails.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

// Lists five of the six colours in this order; Plain has no entry because it marks nothing.
std::vector<ColourKeyEntry> colourKey() {
    return {
        {CellColour::Relevant, "Debate that matters for the break"},
        {CellColour::NoBreak, "Debate that no longer matters for the break"},
        {CellColour::Conflict, "! Adjudicator in conflict with a team of the debate"},
        {CellColour::Missing, "--- No venue or no team in this place"},
        {CellColour::SpecialNeeds,
         "S! Special-needs team or adjudicator outside a special-needs venue; [SN] special-needs venue"},
    };
}

std::string gridHeaderHint(int column) {
    if (column == kRepeatsColumn)
        return "R: how often the chair has already adjudicated the teams of this debate";
    if (column == kAttributesColumn)
        return "F: the largest number of panel members who share one attribute";
    return std::string();
}

// kMissingMarker is tested before kConflictMarker because "! ---" itself starts with "! "; in the
// other order, an empty venue or team place would be explained as an adjudicator conflict.
std::string markerHint(std::string_view text) {
    if (startsWith(text, kMissingMarker))
        return "No venue or no team in this place.";
    if (startsWith(text, kSpecialNeedsMark))
        return "[SN]: a special-needs venue.";
    if (startsWith(text, kSpecialMarker))
        return "S!: a special-needs team or adjudicator outside a special-needs venue.";
    if (startsWith(text, kConflictMarker))
        return "!: the adjudicator is in conflict with a team of this debate (same institution or a "
               "named team).";
    return std::string();
}

// Converts the venue's name from the ANSI code page to UTF-8. A debate without a venue gets its
// one-based number instead, so debate index 2 becomes "debate 3".
std::string DrawEditor::debateName(int debate) const {
    const Venue* venue = m_tournament.debates[static_cast<std::size_t>(debate)].venue;
    return venue ? utf8FromAnsi(venue->name.view()) : "debate " + std::to_string(debate + 1);
}

// Returns an empty string for a place the last refresh no longer knows, for a drop onto itself and
// for a drop canDrop allows. Only a refused drop is explained, by the helper for the dragged kind.
// A venue dropped on another venue but still refused gets no text.
std::string DrawEditor::dropRefusal(const Place& from, const Place& to) const {
    if (!isCurrent(from) || !isCurrent(to) || from == to || canDrop(from, to))
        return std::string();
    switch (from.kind) {
    case Place::Kind::Team:
        return teamRefusal(from, to);
    case Place::Kind::Adjudicator:
        return adjudicatorRefusal(from, to);
    case Place::Kind::Venue:
        return to.kind == Place::Kind::Venue ? std::string()
                                             : "A venue can only change places with another venue.";
    default:
        return std::string();
    }
}

// Gives the first reason found, in the order of the checks. Both teams would take each other's
// position, so the dragged team is checked against the target's position before the target is
// checked against the dragged one's. The suffix depends on repeatless: with 1 it reads " in the
// last round.", with 3 it reads " in the last 3 rounds."
std::string DrawEditor::teamRefusal(const Place& from, const Place& to) const {
    if (m_tournament.wudcRules)
        return "Under WUDC rules teams are not exchanged by hand.";
    if (to.kind != Place::Kind::Team)
        return "A team can only change places with another team.";
    const auto teamAt = [this](const Place& place) {
        return m_tournament.debates[static_cast<std::size_t>(place.debate)]
            .teams[static_cast<std::size_t>(place.position)];
    };
    const Team* dragged = teamAt(from);
    const Team* target = teamAt(to);
    if (dragged == nullptr || target == nullptr)
        return "There is no team in this place.";
    const int repeatless = m_tournament.repeatless;
    const std::string rounds =
        repeatless == 1 ? " in the last round." : " in the last " + std::to_string(repeatless) + " rounds.";
    if (heldPositionRecently(*dragged, to.position, m_tournament.repeatless))
        return dragged->name.str() + " debated as " + positionCaption(to.position) + rounds;
    if (heldPositionRecently(*target, from.position, m_tournament.repeatless))
        return target->name.str() + " debated as " + positionCaption(from.position) + rounds;
    return std::string();
}

// In an exchange, each adjudicator would move into the other's debate, so each is checked against
// that debate, the dragged one first. A refused drop onto a free panel place is always reported as
// a conflict of the dragged adjudicator with the target debate.
std::string DrawEditor::adjudicatorRefusal(const Place& from, const Place& to) const {
    const auto conflict = [this](int adjudicator, int debate) {
        return m_tournament.adjudicators[static_cast<std::size_t>(adjudicator)]->name.str() +
               " would be in conflict with a team in " + debateName(debate) + ".";
    };
    if (to.kind == Place::Kind::Adjudicator) {
        if (!isConflictFree(m_tournament, from.adjudicator, to.debate))
            return conflict(from.adjudicator, to.debate);
        if (!isConflictFree(m_tournament, to.adjudicator, from.debate))
            return conflict(to.adjudicator, from.debate);
        return std::string();
    }
    if (to.kind == Place::Kind::Debate)
        return conflict(from.adjudicator, to.debate);
    return "An adjudicator goes onto another adjudicator or into a free place of a panel.";
}

} // namespace palavrine
