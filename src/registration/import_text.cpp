/*
 * Turns tab-separated registration text into the XML that the team and adjudicator readers take,
 * and collects warnings and the first duplicate name along the way. convertLines splits the text
 * into lines and each line into fields, skips any line whose first field is empty, and hands the
 * rest to appendTeam or appendAdjudicator, each of which appends one element. Every field goes
 * through fieldText (cut to 128 characters, control bytes replaced, converted to UTF-8), and
 * stored gives the part that a record of a given byte limit keeps; the warnings compare the two.
 * recordCount is read by the append step before convertLines increments it, so it numbers the
 * record being written. The name set lives for one conversion, so duplicates are found only within
 * one text.
 */
#include "registration/import_text.h"

#include "model/fixed_text.h"
#include "model/records.h"
#include "store/codepage.h"
#include "store/text_lines.h"
#include "store/xml_text.h"

#include <algorithm>
#include <set>
#include <vector>

namespace palavrine {

namespace {

constexpr const char* kLineEnd = "\r\n";
// Counted in characters, not bytes; each record's byte limit is applied afterwards by stored.
constexpr std::size_t kFieldLength = 128;
// Only bounds the class that the warning reports.
constexpr long kHighestClass = 9;

// Splits at TAB. With `lastTakesRest` the last field runs to the end of the line, TABs included.
std::vector<std::string_view> splitFields(std::string_view line, std::size_t fieldCount, bool lastTakesRest) {
    std::vector<std::string_view> fields;
    // With lastTakesRest the loop cuts fieldCount-1 fields and the rest becomes the last one;
    // without it, it cuts up to fieldCount fields and drops whatever follows the last TAB. For
    // "a\tb\tc" with fieldCount 2, that gives "a", "b" or "a", "b\tc".
    while (fields.size() + 1 < fieldCount || (!lastTakesRest && fields.size() < fieldCount)) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        // No TAB is left, so fewer than fieldCount fields come back; field() reads the missing
        // ones as empty.
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
    if (lastTakesRest)
        fields.push_back(line);
    return fields;
}

std::string_view field(const std::vector<std::string_view>& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string_view();
}

std::string_view fieldOr(const std::vector<std::string_view>& fields, std::size_t index,
                         std::string_view fallback) {
    const std::string_view text = field(fields, index);
    // A field that is missing and a field that is present but empty both take the fallback. A
    // field of spaces is not empty and is kept.
    return text.empty() ? fallback : text;
}

bool isFlagged(std::string_view text, char letter) {
    // Only the first character counts, in either case: "yes", "Y" and "yup" are all flagged. The
    // letter must be given in lower case.
    return !text.empty() && (text[0] == letter || text[0] == letter - 'a' + 'A');
}

// Bytes of the first `count` characters: single bytes in the code page, whole sequences in UTF-8.
std::size_t charactersPrefix(std::string_view text, std::size_t count, ImportEncoding encoding) {
    if (encoding == ImportEncoding::Ansi)
        return std::min(text.size(), count);
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
        // characters.
        const bool continuation = (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
        // seen is compared before it is incremented, so the loop stops at the lead byte of
        // character count+1. With count 2 and "aéb": a is at 0, é at 1..2, and b is at 3, which
        // stops the loop, so the result is 3. Shorter text gives its whole size.
        if (!continuation && seen++ == count)
            break;
    }
    return at;
}

// A field as the record will see it: cut to 128 characters, control characters replaced (XML does not
// allow them even escaped, and one stray byte from a spreadsheet must not make the whole import
// unreadable), in UTF-8. `cut` tells whether the 128 characters left anything out.
struct FieldText {
    std::string utf8;
    bool cut = false;
};

FieldText fieldText(std::string_view raw, ImportEncoding encoding) {
    const std::size_t kept = charactersPrefix(raw, kFieldLength, encoding);
    // The cut comes before conversion, so that in the code page one byte is one character.
    std::string text(raw.substr(0, kept));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    // cut means only that the 128-character limit dropped something; the record's byte limit is
    // checked separately in warnIfCut.
    return {encoding == ImportEncoding::Ansi ? utf8FromAnsi(text) : text, kept < raw.size()};
}

// What the record keeps of a field of `limit` bytes.
std::string stored(const FieldText& text, std::size_t limit) {
    // The XML carries the whole 128-character text. This shorter form is used only for comparing
    // names and for the warnings.
    return text.utf8.substr(0, utf8PrefixLength(text.utf8, limit));
}

std::string lineLabel(int line) {
    return "Line " + std::to_string(line) + ": ";
}

// Reports a field the record cannot hold whole; `what` says which ("the name", "the institution of
// 'Alpha'").
void warnIfCut(ImportConversion& conversion, int line, const std::string& what, const FieldText& text,
               std::size_t limit) {
    const std::string kept = stored(text, limit);
    // Either cut warns. For example, 128 two-byte letters take 256 bytes, which is more than a
    // smaller record limit can keep.
    if (!text.cut && kept.size() == text.utf8.size())
        return;
    conversion.warnings.push_back(lineLabel(line) + what + " was cut to " + std::to_string(limit) +
                                  " bytes: '" + kept + "'.");
}

// Names are compared as the records hold them, after the cut: two names that differ only beyond the
// field's end would be the same team.
bool noteName(ImportConversion& conversion, std::set<std::string>& names, const std::string& name, int line,
              const char* record) {
    // Only the first repeated name is recorded. Later repeats return true and are written to the
    // XML like any other record.
    if (names.insert(name).second || !conversion.duplicate.empty())
        return true;
    conversion.duplicate = lineLabel(line) + "the " + record + " '" + name + "' appears twice in the list.";
    return false;
}

std::string quoted(const std::string& name) {
    return "'" + name + "'";
}

void appendTeam(ImportConversion& conversion, const std::vector<std::string_view>& fields, int line,
                ImportEncoding encoding, const std::string& codepage, std::set<std::string>& names) {
    std::string& out = conversion.xml;
    const FieldText name = fieldText(field(fields, 0), encoding);
    const std::string storedName = stored(name, kTeamTextLimit);
    noteName(conversion, names, storedName, line, "team");
    warnIfCut(conversion, line, "the name", name, kTeamTextLimit);
    // Team fields are 0 name, 1 and 2 speakers, 3 institution, 4 special needs, 5 second language
    // and 6 active.
    const FieldText home = fieldText(fieldOr(fields, 3, "unnamed team home"), encoding);
    warnIfCut(conversion, line, "the institution of " + quoted(storedName), home, kTeamTextLimit);

    // The ident is the record's 0-based place among the lines used, not its text line.
    out += "  <team codepage=\"" + codepage + "\" name=\"" + xmlEscape(name.utf8) + "\" ident=\"" +
           std::to_string(conversion.recordCount) + "\">" + kLineEnd;
    out += "    <home codepage=\"" + codepage + "\">" + xmlEscape(home.utf8) + "</home>" + kLineEnd;
    if (isFlagged(field(fields, 5), 'y'))
        out += std::string("    <esl/>") + kLineEnd;
    if (isFlagged(field(fields, 4), 'y'))
        out += std::string("    <special/>") + kLineEnd;
    // Only a field beginning with n or N makes the team inactive; an empty field or any other text
    // leaves it active.
    if (isFlagged(field(fields, 6), 'n'))
        out += std::string("    <inactive/>") + kLineEnd;
    // A new team starts with no rank, points or position history.
    for (const char* fixed : {"    <rank>0</rank>", "    <points>0</points>", "    <positions></positions>",
                              "    <adjuds></adjuds>"})
        out += std::string(fixed) + kLineEnd;
    for (std::size_t member = 1; member <= 2; ++member) {
        const FieldText speaker = fieldText(fieldOr(fields, member, "unnamed speaker"), encoding);
        warnIfCut(conversion, line,
                  std::string(member == 1 ? "the first" : "the second") + " speaker of " + quoted(storedName),
                  speaker, kTeamTextLimit);
        out += "    <member name=\"" + xmlEscape(speaker.utf8) + "\">" + kLineEnd;
        out += std::string("      <points>0</points>") + kLineEnd;
        out += std::string("      <rounds>0</rounds>") + kLineEnd;
        out += std::string("    </member>") + kLineEnd;
    }
    out += std::string("  </team>") + kLineEnd;
}

bool isSingleDigit(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

// The reader takes the leading number and keeps it within 0..9; anything else in the field is lost.
void warnIfClassUnreadable(ImportConversion& conversion, int line, const std::string& name,
                           const std::string& classText) {
    std::size_t first = classText.find_first_not_of(' ');
    std::size_t last = classText.find_last_not_of(' ');
    // An empty or all-space class becomes "", which then fails the single-digit test.
    const std::string trimmed = first == std::string::npos ? "" : classText.substr(first, last - first + 1);
    if (isSingleDigit(trimmed))
        return;
    // If parseLong reads 12, the warning says 9; if it reads a negative number, it says 0.
    const long taken = std::clamp(parseLong(classText), 0L, kHighestClass);
    conversion.warnings.push_back(lineLabel(line) + "the class '" + classText + "' of " + quoted(name) +
                                  " could not be read; it is taken as " + std::to_string(taken) + ".");
}

void appendAdjudicator(ImportConversion& conversion, const std::vector<std::string_view>& fields, int line,
                       ImportEncoding encoding, std::set<std::string>& names) {
    std::string_view secondHome;
    std::string_view classField;
    std::string_view special;
    // The single-digit test picks the layout. "A\tUni\t3\ty" gives class 3 and special needs y.
    // "A\tUni\tOther\t3" gives second institution Other and class 3. " 3" is not a single digit,
    // so it is taken as an institution.
    if (isSingleDigit(field(fields, 2))) {
        classField = field(fields, 2);
        special = field(fields, 3);
    } else {
        secondHome = field(fields, 2);
        // In the short layout field 4 is never read.
        classField = fieldOr(fields, 3, "5");
        special = field(fields, 4);
    }
    const FieldText name = fieldText(field(fields, 0), encoding);
    const std::string storedName = stored(name, kAdjudicatorTextLimit);
    noteName(conversion, names, storedName, line, "adjudicator");
    warnIfCut(conversion, line, "the name", name, kAdjudicatorTextLimit);
    const FieldText home = fieldText(fieldOr(fields, 1, "unnamed juror home"), encoding);
    warnIfCut(conversion, line, "the institution of " + quoted(storedName), home, kAdjudicatorTextLimit);
    const FieldText classText = fieldText(classField, encoding);
    // The warning checks the class text in the form the XML will carry it, after the cut and the
    // control-byte replacement.
    warnIfClassUnreadable(conversion, line, storedName, classText.utf8);

    std::string& out = conversion.xml;
    out += "  <adjud name=\"" + xmlEscape(name.utf8) + "\" class=\"" + xmlEscape(classText.utf8) +
           "\" id=\"" + std::to_string(conversion.recordCount) + "\">" + kLineEnd;
    out += "    <home>" + xmlEscape(home.utf8) + "</home>" + kLineEnd;
    // An empty second institution writes a single home element.
    if (!secondHome.empty()) {
        const FieldText second = fieldText(secondHome, encoding);
        warnIfCut(conversion, line, "the second institution of " + quoted(storedName), second,
                  kAdjudicatorTextLimit);
        out += "    <home>" + xmlEscape(second.utf8) + "</home>" + kLineEnd;
    }
    if (isFlagged(special, 'y'))
        out += std::string("    <special/>") + kLineEnd;
    out += std::string("  </adjud>") + kLineEnd;
}

// Calls `append(fields, line)` for every line with a name, counting records and their lines.
template <typename Append>
void convertLines(ImportConversion& conversion, std::string_view text, std::size_t fieldCount,
                  bool lastTakesRest, Append append) {
    int line = 0;
    for (const std::string_view lineText : splitLines(text)) {
        // Counted before blank lines are skipped, so lineNumbers hold real text lines from 1.
        ++line;
        const std::vector<std::string_view> fields = splitFields(lineText, fieldCount, lastTakesRest);
        // A blank line (often the last one of a pasted block) is not a nameless record.
        if (field(fields, 0).empty())
            continue;
        append(fields, line);
        // These two steps run after append because append reads recordCount as the record's id.
        conversion.lineNumbers.push_back(line);
        ++conversion.recordCount;
    }
}

} // namespace

ImportConversion convertTeamText(std::string_view text, ImportEncoding encoding) {
    ImportConversion result;
    // Only the team XML carries the code page number; the adjudicator XML has none.
    const std::string codepage = std::to_string(ansiCodePageNumber());
    std::set<std::string> names;
    result.xml = std::string("<?xml version='1.0' encoding='utf-8'?>") + kLineEnd +
                 "<round name=\"main\" parent=\"main\" knockout=\"no\" repeatless=\"0\">" + kLineEnd;
    // Anything after the sixth TAB lands in the active field, of which only the first character is
    // read.
    convertLines(result, text, 7, true, [&](const std::vector<std::string_view>& fields, int line) {
        appendTeam(result, fields, line, encoding, codepage, names);
    });
    result.xml += std::string("</round>") + kLineEnd;
    return result;
}

ImportConversion convertAdjudicatorText(std::string_view text, ImportEncoding encoding) {
    ImportConversion result;
    std::set<std::string> names;
    result.xml =
        std::string("<?xml version='1.0' encoding='utf-8'?>") + kLineEnd + "<adjudicators>" + kLineEnd;
    // Anything after the fifth TAB is dropped.
    convertLines(result, text, 5, false, [&](const std::vector<std::string_view>& fields, int line) {
        appendAdjudicator(result, fields, line, encoding, names);
    });
    result.xml += std::string("</adjudicators>") + kLineEnd;
    return result;
}

} // namespace palavrine
