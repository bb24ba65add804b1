#include "registration/import_text.h"

#include "store/codepage.h"
#include "store/text_lines.h"
#include "store/xml_text.h"

#include <vector>

namespace palavrine {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr std::size_t kFieldLength = 128;

// Splits at TAB. With `lastTakesRest` the last field runs to the end of the line, TABs included.
std::vector<std::string_view> splitFields(std::string_view line, std::size_t fieldCount, bool lastTakesRest) {
    std::vector<std::string_view> fields;
    while (fields.size() + 1 < fieldCount || (!lastTakesRest && fields.size() < fieldCount)) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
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
    return text.empty() ? fallback : text;
}

bool isFlagged(std::string_view text, char letter) {
    return !text.empty() && (text[0] == letter || text[0] == letter - 'a' + 'A');
}

// Cut, converted to UTF-8 and escaped. Control characters are replaced first: XML does not allow
// them even escaped, and one stray byte from a spreadsheet must not make the whole import unreadable.
std::string xmlText(std::string_view text) {
    std::string cut(text.substr(0, kFieldLength));
    for (char& c : cut)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    return xmlEscape(utf8FromAnsi(cut));
}

void appendTeam(std::string& out, const std::vector<std::string_view>& fields, int ident,
                const std::string& codepage) {
    const std::string name = xmlText(field(fields, 0));
    out += "  <team codepage=\"" + codepage + "\" name=\"" + name + "\" ident=\"" + std::to_string(ident) +
           "\">" + kLineEnd;
    out += "    <home codepage=\"" + codepage + "\">" + xmlText(fieldOr(fields, 3, "unnamed team home")) +
           "</home>" + kLineEnd;
    if (isFlagged(field(fields, 5), 'y'))
        out += std::string("    <esl/>") + kLineEnd;
    if (isFlagged(field(fields, 4), 'y'))
        out += std::string("    <special/>") + kLineEnd;
    if (isFlagged(field(fields, 6), 'n'))
        out += std::string("    <inactive/>") + kLineEnd;
    for (const char* line : {"    <rank>0</rank>", "    <points>0</points>", "    <positions></positions>",
                             "    <adjuds></adjuds>"})
        out += std::string(line) + kLineEnd;
    for (std::size_t member = 1; member <= 2; ++member) {
        out += "    <member name=\"" + xmlText(fieldOr(fields, member, "unnamed speaker")) + "\">" + kLineEnd;
        out += std::string("      <points>0</points>") + kLineEnd;
        out += std::string("      <rounds>0</rounds>") + kLineEnd;
        out += std::string("    </member>") + kLineEnd;
    }
    out += std::string("  </team>") + kLineEnd;
}

bool isSingleDigit(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

void appendAdjudicator(std::string& out, const std::vector<std::string_view>& fields, int id) {
    std::string_view secondHome;
    std::string_view classText;
    std::string_view special;
    if (isSingleDigit(field(fields, 2))) {
        classText = field(fields, 2);
        special = field(fields, 3);
    } else {
        secondHome = field(fields, 2);
        classText = fieldOr(fields, 3, "5");
        special = field(fields, 4);
    }
    out += "  <adjud name=\"" + xmlText(field(fields, 0)) + "\" class=\"" + xmlText(classText) + "\" id=\"" +
           std::to_string(id) + "\">" + kLineEnd;
    out += "    <home>" + xmlText(fieldOr(fields, 1, "unnamed juror home")) + "</home>" + kLineEnd;
    if (!secondHome.empty())
        out += "    <home>" + xmlText(secondHome) + "</home>" + kLineEnd;
    if (isFlagged(special, 'y'))
        out += std::string("    <special/>") + kLineEnd;
    out += std::string("  </adjud>") + kLineEnd;
}

} // namespace

ImportConversion convertTeamText(std::string_view text) {
    ImportConversion result;
    const std::string codepage = std::to_string(ansiCodePageNumber());
    result.xml = std::string("<?xml version='1.0' encoding='utf-8'?>") + kLineEnd +
                 "<round name=\"main\" parent=\"main\" knockout=\"no\" repeatless=\"0\">" + kLineEnd;
    for (const std::string_view line : splitLines(text)) {
        const std::vector<std::string_view> fields = splitFields(line, 7, true);
        if (field(fields, 0).empty())
            continue;
        appendTeam(result.xml, fields, result.recordCount++, codepage);
    }
    result.xml += std::string("</round>") + kLineEnd;
    return result;
}

ImportConversion convertAdjudicatorText(std::string_view text) {
    ImportConversion result;
    result.xml =
        std::string("<?xml version='1.0' encoding='utf-8'?>") + kLineEnd + "<adjudicators>" + kLineEnd;
    for (const std::string_view line : splitLines(text)) {
        const std::vector<std::string_view> fields = splitFields(line, 5, false);
        // A blank line (often the last one of a pasted block) is not a nameless adjudicator.
        if (field(fields, 0).empty())
            continue;
        appendAdjudicator(result.xml, fields, result.recordCount++);
    }
    result.xml += std::string("</adjudicators>") + kLineEnd;
    return result;
}

} // namespace palavrine
