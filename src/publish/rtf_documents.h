#pragma once

// The ballot sheets and the round overview: RTF templates of the tournament folder whose body is
// repeated for every debate of the drawn round, with "#" placeholders filled in.

#include <iosfwd>
#include <string>
#include <string_view>

namespace palavrine {

struct Tournament;

inline constexpr const char* kBallotTemplate = "generic ballot.rtf";
inline constexpr const char* kOverviewTemplate = "round overview.rtf";

// Where a name comes from: the settings and venues hold the ANSI code page, the XML files UTF-8.
enum class TextSource { Ansi, Utf8 };

// RTF for a name: "\", "{" and "}" escaped; UTF-16 units below 256 as that byte; the others as
// "\uN?" with N the unit as a signed 16-bit value, as RTF reads it.
std::string RtfEscape(std::string_view text, TextSource source);

struct FilledBody {
    std::string text;
    int lastDebate = 0; // the debate the copy ended on; "#+" moves on by one
};

// One copy of a template body with its placeholders filled, starting at debate `d` in the order of
// the venues in use. Placeholders of debates past the last one are left empty.
FilledBody FillBody(Tournament& tournament, std::string_view body, int d);

// The preamble of the template once, then its body for every debate of the round, "\page " between
// the copies. False, with nothing written, when the template has no "\par" or no closing "}".
[[nodiscard]] bool FillTemplate(Tournament& tournament, std::istream& rtfTemplate, std::ostream& output);

// The two documents of round `round` on `branch`, relative to the tournament folder.
std::string ballotSheetsFile(int round, std::string_view branch);
std::string roundOverviewFile(int round, std::string_view branch);

// "Round N - BRANCH/Ballot sheets N.rtf" from "generic ballot.rtf" and "Round N - BRANCH/Round
// overview N.rtf" from "round overview.rtf", for the drawn round N. Both are attempted; true only
// when both were written. A document that fails keeps its previous copy.
[[nodiscard]] bool WriteRoundDocuments(Tournament& tournament);

} // namespace palavrine
