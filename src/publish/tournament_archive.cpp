/*
 * Serialises a TournamentArchive to XML with pugixml. writeArchiveXml adds the declaration and
 * root, then the rounds, participants, institutions, motions and venues, in that order. All text
 * attributes and element texts pass through setAttribute or setText, which clean them with
 * xmlSafeUtf8 before pugixml escapes markup. A debate's panel is joined into a space-separated id
 * list and repeated on the debate and on every ballot. The document is saved indented, as UTF-8,
 * into a string.
 */
#include "publish/tournament_archive.h"

#include "publish/unicode_text.h"

#include <pugixml.hpp>

#include <sstream>

namespace palavrine {
namespace {

// Capitalised, as the reading systems compare these literally.
const char* boolean(bool value) {
    return value ? "True" : "False";
}

// Names come from files that may hold bytes XML cannot carry; pugixml escapes the rest.
void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    // xmlSafeUtf8 drops control characters other than tab, LF and CR, and turns malformed UTF-8
    // into U+FFFD.
    node.append_attribute(name).set_value(xmlSafeUtf8(value).c_str());
}

void setText(pugi::xml_node node, const std::string& text) {
    // Empty text leaves the element with no text child at all.
    if (!text.empty())
        node.text().set(xmlSafeUtf8(text).c_str());
}

// {"A1", "A2"} gives "A1 A2"; an empty list gives "".
std::string joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids)
        text += (text.empty() ? "" : " ") + id;
    return text;
}

// Writes one side: the team ballot carries the panel, the rank when there is one and the team
// points as text. Each speech follows with its own ballot carrying the same panel. Speeches are
// always written with reply False, and the ignored flag of the side is copied onto every speech
// ballot.
void writeSide(pugi::xml_node debate, const ArchiveSide& side, const std::string& panel) {
    pugi::xml_node node = debate.append_child("side");
    setAttribute(node, "team", side.team);
    pugi::xml_node ballot = node.append_child("ballot");
    setAttribute(ballot, "adjudicators", panel);
    // Rank 0 means none, so the attribute is omitted.
    if (side.rank >= 1 && side.rank <= 4)
        ballot.append_attribute("rank").set_value(side.rank);
    if (side.ignored)
        ballot.append_attribute("ignored").set_value(boolean(true));
    ballot.text().set(side.points);
    for (const ArchiveSpeech& speech : side.speeches) {
        pugi::xml_node speechNode = node.append_child("speech");
        setAttribute(speechNode, "speaker", speech.speaker);
        speechNode.append_attribute("reply").set_value(boolean(false));
        pugi::xml_node speakerBallot = speechNode.append_child("ballot");
        setAttribute(speakerBallot, "adjudicators", panel);
        if (side.ignored)
            speakerBallot.append_attribute("ignored").set_value(boolean(true));
        speakerBallot.text().set(speech.points);
    }
}

void writeRound(pugi::xml_node root, const ArchiveRound& round) {
    pugi::xml_node node = root.append_child("round");
    // Rounds are named "Round N" from their number.
    setAttribute(node, "name", "Round " + std::to_string(round.number));
    node.append_attribute("elimination").set_value(boolean(round.elimination));
    for (const ArchiveDebate& debate : round.debates) {
        pugi::xml_node debateNode = node.append_child("debate");
        setAttribute(debateNode, "id", debate.id);
        if (!debate.venue.empty())
            setAttribute(debateNode, "venue", debate.venue);
        if (!debate.motion.empty())
            setAttribute(debateNode, "motion", debate.motion);
        // Importers read the panel from this attribute whether or not anybody judged.
        const std::string panel = joined(debate.panel);
        setAttribute(debateNode, "adjudicators", panel);
        // The chair is the first of the panel; a debate without a panel gets no chair attribute.
        if (!debate.panel.empty())
            setAttribute(debateNode, "chair", debate.panel.front());
        for (const ArchiveSide& side : debate.sides)
            writeSide(debateNode, side, panel);
    }
}

// All teams with their speakers come first, then all adjudicators, under one "participants"
// element.
void writeParticipants(pugi::xml_node root, const TournamentArchive& archive) {
    pugi::xml_node participants = root.append_child("participants");
    for (const ArchiveTeam& team : archive.teams) {
        pugi::xml_node node = participants.append_child("team");
        setAttribute(node, "id", team.id);
        setAttribute(node, "name", team.name);
        setAttribute(node, "code", team.code);
        for (const ArchiveSpeaker& speaker : team.speakers) {
            pugi::xml_node speakerNode = node.append_child("speaker");
            setAttribute(speakerNode, "id", speaker.id);
            setAttribute(speakerNode, "institutions", joined(speaker.institutions));
            setText(speakerNode, speaker.name);
        }
    }
    for (const ArchiveAdjudicator& adjudicator : archive.adjudicators) {
        pugi::xml_node node = participants.append_child("adjudicator");
        setAttribute(node, "id", adjudicator.id);
        setAttribute(node, "name", adjudicator.name);
        setAttribute(node, "institutions", joined(adjudicator.institutions));
        setAttribute(node, "score", adjudicator.score);
        // core and independent are always written False.
        node.append_attribute("core").set_value(boolean(false));
        node.append_attribute("independent").set_value(boolean(false));
    }
}

// Shared by motions and venues: an id attribute plus text.
void writeEntries(pugi::xml_node root, const char* element, const std::vector<ArchiveEntry>& entries) {
    for (const ArchiveEntry& entry : entries) {
        pugi::xml_node node = root.append_child(element);
        setAttribute(node, "id", entry.id);
        setText(node, entry.text);
    }
}

} // namespace

std::string writeArchiveXml(const TournamentArchive& archive) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");

    pugi::xml_node root = document.append_child("tournament");
    setAttribute(root, "name", archive.name);
    setAttribute(root, "short", archive.shortName);
    root.append_attribute("style").set_value("bp");
    for (const ArchiveRound& round : archive.rounds)
        writeRound(root, round);
    writeParticipants(root, archive);
    // Institutions go straight under the root, after the participants.
    for (const ArchiveInstitution& institution : archive.institutions) {
        pugi::xml_node node = root.append_child("institution");
        setAttribute(node, "id", institution.id);
        setAttribute(node, "reference", institution.reference);
        setText(node, institution.name);
    }
    writeEntries(root, "motion", archive.motions);
    writeEntries(root, "venue", archive.venues);

    std::ostringstream out;
    // Indented by two spaces per level, encoded as UTF-8.
    document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

} // namespace palavrine
