/*
 * Tests the RTF round documents. RtfEscape turns UTF-8 or ANSI text into RTF, and FillBody
 * replaces "#" codes while moving through the draw with "#+". FillTemplate repeats a template's
 * body once per run of debates, with page breaks between the copies. WriteRoundDocuments writes
 * the ballot sheets and the round overview from the templates in the tournament folder.
 */
#include "publish/rtf_documents.h"

#include "support/drawn_round.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace palavrine {
namespace {

using test::drawRound;
using test::TempFolder;

TEST(RtfEscape, WritesEveryCodeUnitAsRtfReadsIt) {
    const struct {
        const char* text;
        TextSource source;
        const char* expected;
    } cases[] = {
        {"a{b}c\\d", TextSource::Utf8, "a\\{b\\}c\\\\d"},
        {"Caf\xC3\xA9", TextSource::Utf8, "Caf\xE9"},                  // below 256: the byte itself
        {"\xD0\x96", TextSource::Utf8, "\\u1046?"},                    // Cyrillic Zhe
        {"\xEF\xBF\xBD", TextSource::Utf8, "\\u-3?"},                  // U+FFFD, above 32767: signed
        {"\xFF", TextSource::Utf8, "\\u-3?"},                          // a damaged byte becomes U+FFFD
        {"\xF0\x9F\x98\x80", TextSource::Utf8, "\\u-10179?\\u-8704?"}, // surrogate pair
        {"Caf\xE9", TextSource::Ansi, "Caf\xE9"},
        {"\x80", TextSource::Ansi, "\\u8364?"}, // the euro sign of Windows-1252
    };
    for (const auto& c : cases)
        EXPECT_EQ(RtfEscape(c.text, c.source), c.expected) << c.text;
}

TEST(FillBody, ReplacesEachPlaceholderCode) {
    Tournament tournament;
    drawRound(tournament, 2);
    // Team 1 is the opening opposition of room 1; its braces must come out escaped.
    tournament.team(1).name.assignUtf8("{Braces}");
    tournament.sortOrderByVenue();
    const struct {
        const char* body;
        const char* expected;
    } cases[] = {
        {"#v #t #r #m", "Room 1 Spring Open 4 This House would ban homework"},
        {"#og1/#og2/#og #oo", "Speaker 1a/Speaker 1b/Team 1 \\{Braces\\}"},
        {"#co2 #cg3", "Speaker 4b Team 33"}, // no speaker 3: the team code, then text
        {"#j", "Chair 1, Wing 1"},           // chair first, whatever the list order
        {"#x #o #", "#x #o #"},              // no code: the "#" stays, the rest is text
        {"#v#+#v#+#v #t", "Room 1Room 2 "},  // past the draw everything is empty
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillBody(tournament, c.body, 0).text, c.expected) << c.body;
    // Starting at debate 0, two "#+" leave the fill at debate 2.
    EXPECT_EQ(FillBody(tournament, "#+#+", 0).lastDebate, 2);
}

// Runs FillTemplate on a string and reports its result through `ok` when one is given.
std::string fill(Tournament& tournament, const std::string& rtfTemplate, bool* ok = nullptr) {
    std::istringstream in(rtfTemplate);
    std::ostringstream out;
    const bool filled = FillTemplate(tournament, in, out);
    if (ok)
        *ok = filled;
    return out.str();
}

int count(const std::string& text, const std::string& part) {
    int found = 0;
    // Restarting one byte after each hit counts overlapping occurrences too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

TEST(FillTemplate, RepeatsTheBodyPerDebateWithPageBreaks) {
    Tournament seven;
    drawRound(seven, 7);
    // CR and LF are dropped from the output, and the body from "\par" up to the last "}" is
    // repeated; with two debates per copy, seven debates make four copies, the last ending in an
    // empty "#v".
    const std::string twoPerPage = fill(seven, "{\\rtf1 head\r\nx\\par [#v|#+#v]\r\n\\par}\r\n");
    EXPECT_EQ(twoPerPage, "{\\rtf1 headx\\par [Room 1|Room 2]\\par\\page \\par [Room 3|Room 4]\\par\\page "
                          "\\par [Room 5|Room 6]\\par\\page \\par [Room 7|]\\par}");

    Tournament one;
    drawRound(one, 1);
    const std::string single = fill(one, "{\\rtf1 \\pard #og\\par}");
    EXPECT_EQ(single, "{\\rtf1 \\pard Team 1\\par}");
    // A body that covers the whole draw in one copy gets no page break.
    EXPECT_EQ(count(single, "\\page"), 0);
}

TEST(FillTemplate, RefusesATemplateWithoutBody) {
    Tournament tournament;
    drawRound(tournament, 2);
    // One template has no "\par" and one has no closing brace; each gives no output and a false
    // result.
    for (const char* broken : {"{\\rtf1 no paragraph}", "{\\rtf1 \\par no closing brace"}) {
        bool ok = true;
        EXPECT_EQ(fill(tournament, broken, &ok), "") << broken;
        EXPECT_FALSE(ok) << broken;
    }
}

TEST(WriteRoundDocuments, WritesBothAndKeepsTheOldOnesWhenATemplateFails) {
    TempFolder folder;
    Tournament tournament;
    tournament.folder = folder.path();
    drawRound(tournament, 3);
    folder.write(kBallotTemplate, "{\\rtf1 \\par #v#+}");
    folder.write(kOverviewTemplate, "{\\rtf1 \\par #v #+#v #+#v}");
    ASSERT_TRUE(WriteRoundDocuments(tournament));
    EXPECT_EQ(folder.read("Round 4 - main/Ballot sheets 4.rtf"), "{\\rtf1 \\par Room 1\\page \\par Room 3}");
    EXPECT_EQ(folder.read("Round 4 - main/Round overview 4.rtf"), "{\\rtf1 \\par Room 1 Room 2 Room 3}");

    // A template saved without its closing brace, and one deleted: the second is still written,
    // and the documents of the last good run stay.
    folder.write(kBallotTemplate, "{\\rtf1 \\par #v");
    tournament.venues[0].name.assignBytes("Hall");
    EXPECT_FALSE(WriteRoundDocuments(tournament));
    // The ballot file of the last good run stays, while the overview is rewritten with the new
    // venue name, and the call still reports failure.
    EXPECT_EQ(folder.read("Round 4 - main/Ballot sheets 4.rtf"), "{\\rtf1 \\par Room 1\\page \\par Room 3}");
    EXPECT_EQ(folder.read("Round 4 - main/Round overview 4.rtf"), "{\\rtf1 \\par Hall Room 2 Room 3}");
    std::remove(folder.file(kOverviewTemplate).c_str());
    // A deleted template also makes the call fail.
    EXPECT_FALSE(WriteRoundDocuments(tournament));
}

} // namespace
} // namespace palavrine
