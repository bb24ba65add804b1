/*
 * Tests the page text helpers and the navigation head that opens each round page. Escaping,
 * Latin-1 conversion, number formatting and the locale's monetary separator are checked on their
 * own. The navigation checks cover a round folder and the root folder.
 */
#include "publish/page_head.h"

#include "publish/html_text.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

// htmlFromAnsi turns the Latin-1 byte 0xE9 into its two-byte UTF-8 form and escapes '&' as
// HtmlEscape does.
TEST(PageText, EscapesTheFiveMarkupCharactersAndKeepsUtf8) {
    EXPECT_EQ(HtmlEscape("A&B <C> \"D\" 'E' \xC3\xA9"),
              "A&amp;B &lt;C&gt; &quot;D&quot; &#39;E&#39; \xC3\xA9");
    EXPECT_EQ(htmlFromAnsi("Caf\xE9 & bar"), "Caf\xC3\xA9 &amp; bar");
}

// The results match six significant digits with trailing zeros dropped: 333 * 0.1 is not exactly
// 33.3 in binary yet prints as 33.3, and 1234567 switches to exponent form.
TEST(PageText, RealsInTheShortestFormWithAPoint) {
    EXPECT_EQ(formatReal(25), "25");
    EXPECT_EQ(formatReal(333 * 0.1), "33.3");
    EXPECT_EQ(formatReal(753 * 0.1), "75.3");
    EXPECT_EQ(formatReal(1000 * 0.1), "100");
    EXPECT_EQ(formatReal(0), "0");
    EXPECT_EQ(formatReal(1234567), "1.23457e+06");
}

// An unknown locale name also falls back to the point, and the default locale gives some
// separator.
TEST(PageText, MonetarySeparatorFallsBackToAPoint) {
    EXPECT_EQ(monetaryDecimalSeparator("C"), "."); // the C locale has no monetary separator
    EXPECT_EQ(monetaryDecimalSeparator("no_SUCH.locale"), ".");
    EXPECT_FALSE(monetaryDecimalSeparator().empty());
}

// A page in a round folder links to its CSS one level up. The five pages of round 3 are linked in
// that folder, while Motions and the round list use the count, 2: Motions points into round 2's
// folder and the list links rounds 1 and 2. The title has two spaces before the round number.
TEST(PageHead, NavigationLinksThisRoundsPagesAndEveryRoundOfMain) {
    std::string page;
    WriteNavigation(page, false, PageKind::Statistics, 3, 2);
    EXPECT_EQ(page,
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
              "<html><head><title>Statistics After Round  3</title>\n"
              "<link href=\"../palavrine.css\" rel=\"stylesheet\" type=\"text/css\">\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>\n"
              "<body><table border='1' cellspacing='0' cellpadding='2'><tr>"
              "<td><a href='Team Tab After Round 3.html'>Team Tab</a></td>"
              "<td><a href='Speaker Tab After Round 3.html'>Speaker Tab</a></td>"
              "<td><a href='Debates In Round 3.html'>Debates</a></td>"
              "<td><a href='Statistics After Round 3.html'>Statistics</a></td>"
              "<td><a href='Positions Up To Round 3.html'>Positions</a></td>"
              "<td><a href='../Round 2 - main/Motions Up To Round 2.html'>Motions</a></td></tr></table>\n"
              "<br><table border='1' cellspacing='0' cellpadding='2' width='100%'><tr>"
              "<td><a href='../Round 1 - main/Statistics After Round 1.html'>Round 1</a></td>"
              "<td><a href='../Round 2 - main/Statistics After Round 2.html'>Round 2</a></td></tr></table>\n"
              "<p>Statistics After Round  3</p>");
}

// From the root the CSS and the Motions link take no "../". The Motions page has no table of round
// links.
TEST(PageHead, MotionsPageHasNoRoundLinksAndTheRootHeadLinksBeside) {
    std::string page;
    WriteNavigation(page, true, PageKind::Motions, 1, 1);
    EXPECT_NE(page.find("<link href=\"palavrine.css\""), std::string::npos);
    EXPECT_NE(
        page.find("<td><a href='Round 1 - main/Motions Up To Round 1.html'>Motions</a></td></tr></table>\n"
                  "<p>Motions Up To Round  1</p>"),
        std::string::npos);
    EXPECT_EQ(page.find("<br><table"), std::string::npos);
}

} // namespace
} // namespace palavrine
