/*
 * Builds the ballot sheets and round overview RTF documents from templates in the tournament
 * folder. WriteRoundDocuments checks that the round is drawn and that its folder exists, then
 * writeDocument reads each template. FillTemplate splits the template at its first "\par" into a
 * preamble and a body and sorts the debates by venue. It then repeats the body through FillBody,
 * once per debate or per group of debates, replacing "#" placeholders with escaped names. The
 * whole document is built in memory and only handed to writePage when filling succeeded.
 */
#include "publish/rtf_documents.h"

#include "model/tournament.h"
#include "publish/draw_order.h"
#include "publish/page_file.h"
#include "publish/unicode_text.h"
#include "store/codepage.h"
#include "store/paths.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

namespace palavrine {
namespace {

// Adjudicator names come in the order panelInClassOrder gives. Each name is escaped as UTF-8 and
// joined with ", ". A debate without adjudicators yields an empty string.
std::string panelOf(const Tournament& tournament, const Debate* debate) {
    std::string panel;
    for (const Adjudicator* adjudicator : panelInClassOrder(tournament, debate)) {
        if (!panel.empty())
            panel += ", ";
        panel += RtfEscape(adjudicator->name.view(), TextSource::Utf8);
    }
    return panel;
}

const Team* teamOn(const Debate* debate, std::size_t position) {
    return debate ? debate->teams[position] : nullptr;
}

// `speaker` is zero-based. A missing team or an index past its members gives an empty string, so
// the placeholder is left blank.
std::string speakerName(const Team* team, int speaker) {
    if (!team || static_cast<std::size_t>(speaker) >= team->members.size())
        return {};
    return RtfEscape(team->members[static_cast<std::size_t>(speaker)].name.view(), TextSource::Utf8);
}

} // namespace

std::string RtfEscape(std::string_view text, TextSource source) {
    const std::u16string units =
        utf16FromUtf8(source == TextSource::Ansi ? utf8FromAnsi(text) : std::string(text));
    std::string out;
    out.reserve(units.size());
    for (const char16_t unit : units) {
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit < 256) {
            out += static_cast<char>(unit);
        } else {
            // The int16_t cast makes units 0x8000 and above negative, e.g. 0xFFFD → -3.
            out += "\\u" + std::to_string(static_cast<int16_t>(unit)) + "?";
        }
    }
    return out;
}

// Scans the body for '#' and copies the text between placeholders unchanged. Letter codes use one
// character after '#'. A code positionOfCode recognises uses two characters, or three when the
// third is '1' or '2'; that third character picks speaker 0 or 1. Any other '#' is copied
// literally and scanning resumes right after it.
FilledBody FillBody(Tournament& tournament, std::string_view body, int d) {
    FilledBody filled;
    std::string& out = filled.text;
    std::size_t at = 0;
    while (at < body.size()) {
        const std::size_t hash = body.find('#', at);
        if (hash == std::string_view::npos) {
            out += body.substr(at);
            break;
        }
        out += body.substr(at, hash - at);
        const std::string_view code = body.substr(hash + 1);
        // Checked per placeholder because "#+" can move `d` past the last debate. Values are still
        // computed there but dropped, so later copies stay blank rather than reading another
        // debate.
        const bool inDraw = d < tournament.debateCount();
        // Uses the current `d`, so placeholders after a "#+" refer to the next debate.
        const Debate* debate = debateInUse(tournament, d);
        const int position = positionOfCode(code);
        std::size_t used = 1;
        std::string value;
        if (code.starts_with('v')) {
            if (const Venue* venue = venueInUse(tournament, d))
                value = RtfEscape(venue->name.view(), TextSource::Ansi);
        } else if (code.starts_with('t')) {
            value = RtfEscape(tournament.name, TextSource::Ansi);
        } else if (code.starts_with('r')) {
            value = std::to_string(tournament.roundsDone + 1);
        } else if (code.starts_with('m')) {
            value = RtfEscape(tournament.motion, TextSource::Ansi);
        } else if (code.starts_with('+')) {
            // "#+" writes nothing itself and consumes one character.
            ++d;
        } else if (code.starts_with('j')) {
            value = panelOf(tournament, debate);
        } else if (position >= 0 && code.size() >= 3 && (code[2] == '1' || code[2] == '2')) {
            value = speakerName(teamOn(debate, static_cast<std::size_t>(position)), code[2] - '1');
            used = 3;
        } else if (position >= 0) {
            if (const Team* team = teamOn(debate, static_cast<std::size_t>(position)))
                value = RtfEscape(team->name.view(), TextSource::Utf8);
            used = 2;
        } else {
            out += '#';
            at = hash + 1;
            continue;
        }
        if (inDraw)
            out += value;
        // Skips the '#' plus `used` code characters; with used = 3, four characters of the body
        // are consumed.
        at = hash + 1 + used;
    }
    // Reports the debate after all "#+" moves, so the caller resumes at the following one.
    filled.lastDebate = d;
    return filled;
}

bool FillTemplate(Tournament& tournament, std::istream& rtfTemplate, std::ostream& output) {
    std::string preamble;
    std::string body;
    bool inBody = false;
    std::string line;
    // Line breaks are dropped when lines are joined; RTF readers ignore bare line breaks.
    while (std::getline(rtfTemplate, line)) {
        // Strips the CR of CRLF templates, which are read in binary mode.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (inBody) {
            body += line;
            continue;
        }
        // Everything before the first "\par" is preamble, written once. The body starts at that
        // "\par" and includes every later line.
        const std::size_t par = line.find("\\par");
        if (par == std::string::npos) {
            preamble += line;
            continue;
        }
        preamble += line.substr(0, par);
        body = line.substr(par);
        inBody = true;
    }
    const std::size_t closing = body.rfind('}');
    // Without either there is no body to repeat; writing the preamble alone would replace the
    // previous documents with an empty one.
    if (!inBody || closing == std::string::npos)
        return false;
    // Drops the last '}' and anything after it, closing the RTF group, so copies can be joined; a
    // single '}' is appended after the last copy.
    body.resize(closing);

    // Debate indices passed to FillBody follow this venue order.
    tournament.sortOrderByVenue();
    std::string document = std::move(preamble);
    // Advances past the debates a copy consumed. With one "#+" in the body, debates 0 and 1 share
    // the first page and 2 and 3 the next. With no debates, only the preamble and '}' are written.
    for (int d = 0; d < tournament.debateCount();) {
        if (d > 0)
            document += "\\page ";
        FilledBody copy = FillBody(tournament, body, d);
        document += copy.text;
        d = copy.lastDebate + 1;
    }
    document += '}';
    output << document;
    // Reports whether the stream accepted the whole document.
    return static_cast<bool>(output);
}

namespace {

// The template is filled into a string first, and writePage is only reached when filling
// succeeded, so a bad template leaves the previous file in place.
bool writeDocument(Tournament& tournament, const char* templateName, const std::string& target) {
    std::ifstream rtfTemplate(tournament.resolve(templateName), std::ios::binary);
    if (!rtfTemplate)
        return false;
    std::ostringstream document;
    return FillTemplate(tournament, rtfTemplate, document) &&
           writePage(tournament.resolve(target), document.str());
}

} // namespace

// For round 3: roundFolderName(3, branch) + "/Ballot sheets 3.rtf".
std::string ballotSheetsFile(int round, std::string_view branch) {
    return roundFolderName(round, branch) + "/Ballot sheets " + std::to_string(round) + ".rtf";
}

std::string roundOverviewFile(int round, std::string_view branch) {
    return roundFolderName(round, branch) + "/Round overview " + std::to_string(round) + ".rtf";
}

// The round being drawn is roundsDone + 1.
bool WriteRoundDocuments(Tournament& tournament) {
    const int round = tournament.roundsDone + 1;
    const std::string_view branch = tournament.branch.view();
    if (!tournament.isDrawn() || !roundFolderPath(tournament, round, branch))
        return false;
    // Both results are computed before they are combined, so the overview is attempted even when
    // the ballot sheets fail.
    const bool ballots = writeDocument(tournament, kBallotTemplate, ballotSheetsFile(round, branch));
    const bool overview = writeDocument(tournament, kOverviewTemplate, roundOverviewFile(round, branch));
    return ballots && overview;
}

} // namespace palavrine
