// The adjudicators file of a round and branch: names, institutions, class, id, attribute texts, team
// conflicts and the special-needs flag. All texts are UTF-8 as stored; no code-page conversion here.
#include "store/adjudicators_file.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "store/atomic_file.h"
#include "store/xml_parser.h"
#include "store/xml_text.h"

#include <algorithm>
#include <cstdint>

namespace palavrine {

namespace {

// Every written line ends with CRLF.
constexpr const char* kLineEnd = "\r\n";
constexpr int kSlots = 4; // institutions, attribute texts and team conflicts per adjudicator
// Classes read from the file are clamped to 0..kHighestClass.
constexpr int32_t kHighestClass = 9;

// The first institution is written both as the home attribute and as the first <home> child; on
// reading, that child overwrites home[0] with the same text. Attribute slots are written 1-based,
// and team conflict slots holding -1 are skipped.
void appendAdjudicator(std::string& out, const Adjudicator& adjudicator) {
    out += "  <adjud name=\"" + xmlEscape(adjudicator.name.view()) + "\" class=\"" +
           std::to_string(adjudicator.adjudicatorClass) + "\" home=\"" +
           xmlEscape(adjudicator.home[0].view()) + "\" id=\"" + std::to_string(adjudicator.id) + "\">" +
           kLineEnd;
    for (const auto& home : adjudicator.home) {
        if (!home.empty())
            out += "    <home>" + xmlEscape(home.view()) + "</home>" + kLineEnd;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto& text = adjudicator.attrib[static_cast<std::size_t>(slot)];
        if (!text.empty())
            out += "    <attrib nr=\"" + std::to_string(slot + 1) + "\">" + xmlEscape(text.view()) +
                   "</attrib>" + kLineEnd;
    }
    for (const int32_t ident : adjudicator.teamconflict) {
        if (ident != -1)
            out += "    <teamconflict>" + std::to_string(ident) + "</teamconflict>" + kLineEnd;
    }
    if (adjudicator.special)
        out += std::string("      <special/>") + kLineEnd;
    out += std::string("  </adjud>") + kLineEnd;
}

// Outside an adjud element everything is ignored (the root among it); inside, the known elements fill
// the adjudicator started last.
class AdjudicatorsReader : public XmlHandler {
  public:
    explicit AdjudicatorsReader(Tournament& tournament) : m_tournament(tournament) {}

    int completed() const { return m_completed; }

    // m_text is cleared at every opening tag, so at a closing tag it holds the text since the last
    // opening tag, which for the leaf elements is their content. m_attribSlot is reset to 0 for
    // every element, so an attrib without nr fills the first slot. nr="2" gives slot 1, and nr="7"
    // gives -1.
    void startElement(std::string_view name, const Attributes& attributes) override {
        m_text.clear();
        if (m_adjudicator == nullptr) {
            if (name == "adjud")
                startAdjudicator(attributes);
            return;
        }
        m_attribSlot = 0;
        if (name != "attrib")
            return;
        for (const auto& [key, value] : attributes) {
            if (key != "nr")
                continue;
            const long number = parseLong(value);
            // A number outside 1..4 names no slot: its text is dropped.
            m_attribSlot = number >= 1 && number <= kSlots ? static_cast<int>(number - 1) : -1;
        }
    }

    // home and teamconflict fill the next free slot in document order, and those past the fourth
    // are dropped. special counts anywhere inside the element.
    void endElement(std::string_view name) override {
        if (m_adjudicator == nullptr)
            return;
        Adjudicator& adjudicator = *m_adjudicator;
        const std::string_view text = m_text.view();
        if (name == "home") {
            if (m_homeIndex < kSlots)
                adjudicator.home[static_cast<std::size_t>(m_homeIndex++)].assignUtf8(text);
        } else if (name == "attrib") {
            if (m_attribSlot >= 0)
                adjudicator.attrib[static_cast<std::size_t>(m_attribSlot)].assignUtf8(text);
        } else if (name == "teamconflict") {
            if (m_conflictIndex < kSlots)
                adjudicator.teamconflict[static_cast<std::size_t>(m_conflictIndex++)] = parseInt32(text);
        } else if (name == "special") {
            adjudicator.special = true;
        } else if (name == "adjud") {
            ++m_completed;
            m_adjudicator = nullptr;
        }
    }

    // Character data may arrive in several pieces, so it is appended.
    void characters(std::string_view text) override { m_text.append(text); }

  private:
    // The adjudicator is appended before its attributes are checked. On a refusal, abortReason is
    // set and m_adjudicator stays null, so this handler ignores its children and closing tag.
    void startAdjudicator(const Attributes& attributes) {
        Adjudicator* adjudicator = m_tournament.appendBlankAdjudicator();
        if (adjudicator == nullptr) {
            abortReason = "too many adjudicators";
            return;
        }
        // An adjudicator without an id attribute gets 0, so a second one without an id is refused
        // as a duplicate.
        adjudicator->id = 0;
        for (const auto& [key, value] : attributes) {
            if (key == "name") {
                adjudicator->name.assignUtf8(value);
            } else if (key == "home") {
                adjudicator->home[0].assignUtf8(value);
            } else if (key == "class") {
                // Example: class="12" becomes 9, and class="-3" becomes 0.
                adjudicator->adjudicatorClass =
                    static_cast<int32_t>(std::clamp(parseLong(value), 0L, static_cast<long>(kHighestClass)));
            } else if (key == "id") {
                const long id = parseLong(value);
                if (id < 0) {
                    abortReason = "negative adjudicator id";
                    return;
                }
                // The next id is the largest + 1, which must still fit.
                if (id >= INT32_MAX) {
                    abortReason = "adjudicator id out of range";
                    return;
                }
                adjudicator->id = static_cast<int32_t>(id);
            }
        }
        if (isDuplicateId(*adjudicator)) {
            abortReason = "duplicate adjudicator id";
            return;
        }
        m_adjudicator = adjudicator;
        m_homeIndex = 0;
        m_conflictIndex = 0;
        m_attribSlot = 0;
    }

    // Skips the adjudicator itself by address and scans the whole list each time, so reading n
    // adjudicators takes on the order of n squared comparisons.
    bool isDuplicateId(const Adjudicator& adjudicator) const {
        return std::any_of(
            m_tournament.adjudicators.begin(), m_tournament.adjudicators.end(),
            [&](const auto& other) { return other.get() != &adjudicator && other->id == adjudicator.id; });
    }

    Tournament& m_tournament;
    Adjudicator* m_adjudicator = nullptr; // the one being read; none outside an adjud element
    int m_completed = 0;
    int m_homeIndex = 0;
    int m_conflictIndex = 0;
    int m_attribSlot = 0;
    ElementText m_text;
};

} // namespace

// Builds the whole document in memory and hands it to writeFileAtomically in one call, returning
// that call's result.
bool writeAdjudicators(const Tournament& tournament, const std::string& path) {
    std::string out = "<?xml version='1.0' encoding='utf-8'?>";
    out += kLineEnd;
    out += "<adjudicators>";
    out += kLineEnd;
    for (const auto& adjudicator : tournament.adjudicators)
        appendAdjudicator(out, *adjudicator);
    out += "</adjudicators>";
    out += kLineEnd;
    return writeFileAtomically(tournament.resolve(path), out);
}

bool readAdjudicators(Tournament& tournament, const std::string& path, Prompter& prompter) {
    std::string content;
    // When the file cannot be read, the adjudicators already held are left untouched and only
    // adjudicatorsLoaded is cleared.
    if (!readWholeFile(tournament.resolve(path), content)) {
        tournament.adjudicatorsLoaded = false;
        return false;
    }
    tournament.clearAdjudicators();
    tournament.nextAdjudicatorId = 0;
    sanitizeUtf8(content);

    AdjudicatorsReader reader(tournament);
    XmlParseError error;
    // A parse error is reported through the prompter, with the path relative to the tournament and
    // the error's line, and the adjudicators completed before it are still kept.
    const bool parsed = parseXml(content, reader, error);
    if (!parsed)
        prompter.tell(kErrorTitle, readErrorMessage(tournament.relativePath(path), error.text, error.line));
    // The adjudicators completed before an error stay; one cut off by it does not.
    tournament.adjudicators.resize(static_cast<std::size_t>(reader.completed()));
    tournament.adjudicatorsLoaded = parsed;

    // Starting at -1 makes an empty list give a next id of 0, while ids 0, 3 and 7 give 8. The id
    // checks keep largestId below INT32_MAX, so adding 1 cannot overflow.
    int32_t largestId = -1;
    for (const auto& adjudicator : tournament.adjudicators)
        largestId = std::max(largestId, adjudicator->id);
    tournament.nextAdjudicatorId = largestId + 1;
    return parsed;
}

} // namespace palavrine
