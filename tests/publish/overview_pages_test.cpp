/*
 * Tests the three registration overviews, for teams, adjudicators and institutions, against the
 * Registered fixture. roundsDone of 2 makes each title read "before Round 3". Each expected page
 * starts with head() and then the page's own table rows, with markup characters in the names
 * escaped.
 */
#include "publish/overview_pages.h"

#include "model/tournament.h"
#include "publish/page_head.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

// Two teams and two adjudicators before round 3, with names that need escaping, a team without a
// second institution and an adjudicator whose first institution slot is empty.
struct Registered {
    Tournament tournament;

    Registered() {
        tournament.teamSize = 2;
        tournament.roundsDone = 2;
        Team* alpha = tournament.addTeam("Alpha & Co", "Ann", "Al");
        // Alpha has two institutions and esl set, which shows as SL; Beta has only its first slot
        // and shows FL.
        alpha->home = {FixedText<64>("Uni <A>"), FixedText<64>("Uni B")};
        alpha->esl = true;
        Team* beta = tournament.addTeam("Beta", "Bea", "Ben");
        beta->home[0].assignUtf8("Uni B");

        Adjudicator* quinn = tournament.addAdjudicator();
        quinn->name.assignUtf8("Quinn");
        quinn->home[0].assignUtf8("Uni B");
        // Only teams that exist are listed, joined by a comma with no space: 99 and -1 are left
        // out.
        quinn->teamconflict = {alpha->ident, 99, beta->ident, -1}; // 99 names no team
        Adjudicator* rosa = tournament.addAdjudicator();
        rosa->name.assignUtf8("Rosa 'R'");
        // Rosa's first slot is empty. The adjudicators page still joins all three slots, so her
        // cell starts with a comma.
        rosa->home[1].assignUtf8("Uni C");
        rosa->home[2].assignUtf8("Uni D");
    }
};

// The shared page opening: the HTML head, the title repeated in the body, and the table's first
// row tag.
std::string head(const char* title) {
    std::string page;
    WriteHtmlHead(page, title, false);
    return page + "<body>" + title + "<br><br><table border='1' cellspacing='0' cellpadding='2'><tr>";
}

TEST(OverviewPages, TeamsShowInstitutionsSpeakersAndLanguageStatus) {
    EXPECT_EQ(
        teamsOverviewHtml(Registered().tournament),
        head("All Teams in the Tab before Round 3") +
            "<td>Name</td><td>Institution(s)</td><td>Speaker 1</td><td>Speaker 2</td><td>FL-SL</td></tr>\n"
            "<tr><td>Alpha &amp; Co</td><td>Uni &lt;A&gt;, Uni "
            "B</td><td>Ann</td><td>Al</td><td>SL</td></tr>\n"
            "<tr><td>Beta</td><td>Uni B</td><td>Bea</td><td>Ben</td><td>FL</td></tr>\n"
            "</table></body></html>\n");
}

TEST(OverviewPages, AdjudicatorsShowFilledInstitutionSlotsAndExistingConflicts) {
    EXPECT_EQ(adjudicatorsOverviewHtml(Registered().tournament),
              head("All Adjudicators in the Tab before Round 3") +
                  "<td>Name</td><td>Institution(s)</td><td>Conflict(s)</td></tr>\n"
                  "<tr><td>Quinn</td><td>Uni B</td><td>Alpha &amp; Co,Beta</td></tr>\n"
                  "<tr><td>Rosa &#39;R&#39;</td><td>,Uni C,Uni D</td><td>&nbsp;</td></tr>\n"
                  "</table></body></html>\n");
}

// Only the first institution slot counts. Alpha's second "Uni B" and Rosa's "Uni C" and "Uni D"
// never appear, and Rosa falls under the empty name. The order is by bytes: "" before "Uni <A>"
// before "Uni B", since '<' is below 'B'.
TEST(OverviewPages, InstitutionsAreCountedInByteOrderAndListTheirPeople) {
    EXPECT_EQ(institutionsPageHtml(Registered().tournament),
              head("All Institutions and People in the Tab before Round 3") +
                  "<td>Institution</td><td># adjs</td><td># teams</td></tr>\n"
                  "<tr><td></td><td>1</td><td>0</td></tr>\n"
                  "<tr><td>Uni &lt;A&gt;</td><td>0</td><td>1</td></tr>\n"
                  "<tr><td>Uni B</td><td>1</td><td>1</td></tr>\n"
                  "</table><br>\n"
                  "<table border='1' cellspacing='0' cellpadding='2'><tr><td>Institution</td><td>Job</td>"
                  "<td>Name</td><td>(Opt. team)</td></tr>\n"
                  "<tr><td></td><td>adj</td><td>Rosa &#39;R&#39;</td><td>&nbsp;</td></tr>\n"
                  "<tr><td>Uni &lt;A&gt;</td><td>spk</td><td>Ann</td><td>Alpha &amp; Co</td></tr>\n"
                  "<tr><td>Uni &lt;A&gt;</td><td>spk</td><td>Al</td><td>Alpha &amp; Co</td></tr>\n"
                  "<tr><td>Uni B</td><td>adj</td><td>Quinn</td><td>&nbsp;</td></tr>\n"
                  "<tr><td>Uni B</td><td>spk</td><td>Bea</td><td>Beta</td></tr>\n"
                  "<tr><td>Uni B</td><td>spk</td><td>Ben</td><td>Beta</td></tr>\n"
                  "</table></body></html>\n");
}

} // namespace
} // namespace palavrine
