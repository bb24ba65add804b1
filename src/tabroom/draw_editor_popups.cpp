// The draw editor's right-click menus and what their entries do.
#include "tabroom/draw_editor.h"

#include "adjudication/allocation.h"
#include "adjudication/pair_check.h"
#include "adjudication/panel_moves.h"
#include "model/tournament.h"
#include "store/codepage.h"
#include "tabroom/joined_texts.h"

namespace palavrine {
namespace {

using Action = PopupEntry::Action;

// A disabled entry with no action that is not a separator, used as a caption above a group of
// choices.
PopupEntry heading(std::string text) {
    return {std::move(text), false};
}

// An enabled entry without an action: it shows information, and choose does nothing with it.
PopupEntry line(std::string text) {
    return {std::move(text)};
}

// Separators are enabled by default; teamPopup passes false for the one after a team's details.
PopupEntry separator(bool enabled = true) {
    return {std::string(), enabled, true};
}

// The chosen index travels in the entry, so choose needs nothing but the popup and the entry's
// position.
PopupEntry choice(std::string text, Action action, int chosen) {
    return {std::move(text), true, false, action, chosen};
}

// Every adjudicator without a debate, as choices for the debate.
void addUnplaced(const Tournament& tournament, int debate, Action action, std::vector<PopupEntry>& entries) {
    // An adjudicator counts as unplaced when debateIndexOf finds no debate for its assignedDebate.
    // Adjudicators in conflict with the debate are still offered, with " ! " in front, so the user
    // sees the conflict but may still choose them. Each entry reads: mark, name, " (", class
    // label, ") : ", then the institutions joined by "/".
    for (int index = 0; index < tournament.adjudicatorCount(); ++index) {
        const Adjudicator& judge = *tournament.adjudicators[static_cast<std::size_t>(index)];
        if (debateIndexOf(tournament, judge.assignedDebate) >= 0)
            continue;
        const std::string mark = isConflictFree(tournament, index, debate) ? "" : " ! ";
        entries.push_back(choice(mark + judge.name.str() + " (" + shortClassLabel(judge.adjudicatorClass) +
                                     ") : " + joinedTexts(judge.home, "/"),
                                 action, index));
    }
}

} // namespace

// A place the last refresh no longer knows gets no entries, so the window shows no menu. An
// adjudicator cell and an empty panel cell share adjudicatorPopup, which tells them apart by kind.
Popup DrawEditor::popup(const Place& place) const {
    if (!isCurrent(place))
        return {place, {}};
    switch (place.kind) {
    case Place::Kind::Venue:
        return venuePopup(place);
    case Place::Kind::Team:
        return teamPopup(place);
    case Place::Kind::Adjudicator:
    case Place::Kind::Debate:
        return adjudicatorPopup(place);
    case Place::Kind::Repeats:
        return repeatsPopup(place);
    case Place::Kind::Attributes:
        return attributesPopup(place);
    case Place::Kind::None:
        break;
    }
    return {place, {}};
}

// Offers only venues within both venueCount and kMaxVenues that no debate holds. Special-needs
// venues carry kSpecialNeedsMark in front, as in the venues file. The heading is always there, so
// the menu shows even when no venue is free.
Popup DrawEditor::venuePopup(const Place& place) const {
    Popup menu{place, {heading("Replace by:")}};
    for (int index = 0; index < std::min(m_tournament.venueCount, kMaxVenues); ++index) {
        if (!isVenueFree(m_tournament, index))
            continue;
        const Venue& venue = m_tournament.venues[static_cast<std::size_t>(index)];
        const std::string name = utf8FromAnsi(venue.name.view());
        menu.entries.push_back(choice(venue.specialNeeds ? std::string(kSpecialNeedsMark) + name : name,
                                      Action::ReplaceVenue, index));
    }
    return menu;
}

// A filled place first shows its members and institutions, then a disabled separator. The
// candidates are the teams whose active flag is off; replaceTeam also refuses a team that already
// sits in some debate.
Popup DrawEditor::teamPopup(const Place& place) const {
    Popup menu{place, {}};
    const Team* team = m_tournament.debates[static_cast<std::size_t>(place.debate)]
                           .teams[static_cast<std::size_t>(place.position)];
    if (team != nullptr) {
        std::string members;
        for (const Member& member : team->members) {
            if (!members.empty())
                members += ", ";
            members += member.name.view();
        }
        menu.entries.push_back(line("Members: " + members));
        menu.entries.push_back(line("Institutions: " + joinedTexts(team->home, ", ")));
        menu.entries.push_back(separator(false));
    }
    menu.entries.push_back(heading("Replace by:"));
    for (int index = 0; index < m_tournament.teamCount(); ++index)
        if (!m_tournament.team(index).active)
            menu.entries.push_back(choice(m_tournament.team(index).name.str(), Action::ReplaceTeam, index));
    return menu;
}

// An empty panel cell offers only insertion of unplaced adjudicators. An adjudicator cell lists
// the institutions and the teams of the debate it conflicts with; the list after the colon is
// empty when there are none. It then offers removal, which carries the adjudicator's own index,
// and replacement by unplaced adjudicators.
Popup DrawEditor::adjudicatorPopup(const Place& place) const {
    Popup menu{place, {}};
    if (place.kind == Place::Kind::Debate) {
        menu.entries.push_back(heading("Insert adjudicator:"));
        addUnplaced(m_tournament, place.debate, Action::InsertAdjudicator, menu.entries);
        return menu;
    }
    const Adjudicator& judge = *m_tournament.adjudicators[static_cast<std::size_t>(place.adjudicator)];
    const Debate& debate = m_tournament.debates[static_cast<std::size_t>(place.debate)];
    std::string conflicting;
    for (const Team* team : debate.teams) {
        if (team == nullptr || !conflictsWithTeam(judge, *team))
            continue;
        if (!conflicting.empty())
            conflicting += ", ";
        conflicting += team->name.view();
    }
    const std::string homes = joinedTexts(judge.home, "/");
    menu.entries.push_back(line("Institution(s): " + homes));
    menu.entries.push_back(line("Conflicting team(s): " + conflicting));
    menu.entries.push_back(separator());
    menu.entries.push_back(choice("Remove " + judge.name.str() + " (" + homes + ") from debate",
                                  Action::RemoveAdjudicator, place.adjudicator));
    menu.entries.push_back(separator());
    menu.entries.push_back(heading("Replace by:"));
    addUnplaced(m_tournament, place.debate, Action::ReplaceAdjudicator, menu.entries);
    return menu;
}

// Reads the panel as of the last refresh. The first member is treated as chair only when its
// panelPosition is 0; otherwise, as for an empty panel, there is no menu. For each filled team
// place it shows how often that team has met the chair.
Popup DrawEditor::repeatsPopup(const Place& place) const {
    Popup menu{place, {}};
    const std::vector<int>& members = panel(place.debate);
    if (members.empty())
        return menu;
    const Adjudicator& chair = *m_tournament.adjudicators[static_cast<std::size_t>(members.front())];
    if (chair.panelPosition != 0)
        return menu;
    menu.entries.push_back(heading(chair.name.str() + "'s previous meetings:"));
    for (const Team* team : m_tournament.debates[static_cast<std::size_t>(place.debate)].teams)
        if (team != nullptr)
            menu.entries.push_back(line(team->name.str() + ": " +
                                        std::to_string(m_tournament.meetingCount(team->ident, chair.id)) +
                                        " times"));
    return menu;
}

// One line per attribute from panelAttributes, as "text: count"; with no attributes the menu is
// empty and not shown.
Popup DrawEditor::attributesPopup(const Place& place) const {
    Popup menu{place, {}};
    for (const AttributeCount& attribute : panelAttributes(m_tournament, place.debate))
        menu.entries.push_back(line(attribute.text + ": " + std::to_string(attribute.count)));
    return menu;
}

// An entry index outside the popup returns false. The place comes from the popup itself, so the
// popup passed must be the one built for that place. Only a successful change triggers a refresh.
bool DrawEditor::choose(const Popup& menu, int entry) {
    if (entry < 0 || entry >= static_cast<int>(menu.entries.size()))
        return false;
    const PopupEntry& chosen = menu.entries[static_cast<std::size_t>(entry)];
    const Place& place = menu.place;
    bool changed = false;
    switch (chosen.action) {
    case Action::ReplaceVenue:
        changed = replaceVenue(m_tournament, place.debate, chosen.choice);
        break;
    // Only a team replacement reallocates the panels, and this happens before the refresh, so the
    // rebuilt views show the new panels.
    case Action::ReplaceTeam:
        changed = replaceTeam(m_tournament, {place.debate, place.position}, chosen.choice);
        if (changed)
            reallocateIfAutomatic();
        break;
    case Action::RemoveAdjudicator:
        changed = removeAdjudicator(m_tournament, place.adjudicator);
        break;
    case Action::ReplaceAdjudicator:
        changed = replaceAdjudicator(m_tournament, place.adjudicator, chosen.choice);
        break;
    // The checks repeat what the popup assumed when it was built: a valid index and an adjudicator
    // still without a debate. If either no longer holds, nothing moves and the call returns false.
    case Action::InsertAdjudicator:
        // An adjudicator still without a debate: moving it in is inserting it by class.
        changed = chosen.choice >= 0 && chosen.choice < m_tournament.adjudicatorCount() &&
                  debateIndexOf(m_tournament, m_tournament.adjudicator(chosen.choice).assignedDebate) < 0 &&
                  moveAdjudicator(m_tournament, chosen.choice, place.debate);
        break;
    case Action::None:
        break;
    }
    if (changed)
        refresh();
    return changed;
}

} // namespace palavrine
