/*
 * Tests the HTML pages that ComputeTabs writes through RoundPagesWriter, using the "three-rounds"
 * fixture: three played rounds and a round 4 that is drawn but not played. PublishedFixture copies
 * that fixture into a temporary folder. It can first delete round 4's debates or replace round
 * 1's, then opens the tournament and clears the loaded draw. The tests read the written pages back
 * by their round folder paths, and the first one also runs each page through xmllint.
 */
#include "publish/round_pages.h"

#include "model/tournament.h"
#include "publish/overview_pages.h"
#include "results/tabs.h"
#include "store/atomic_file.h"
#include "store/paths.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "tabroom/lifecycle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace palavrine {
namespace {

using test::ScriptedPrompter;
using test::TempFolder;

// The six page names each round gets; "%i" stands for the round number.
const std::vector<std::string> kPageNames = {
    "Debates In Round %i.html",     "Motions Up To Round %i.html",    "Speaker Tab After Round %i.html",
    "Team Tab After Round %i.html", "Statistics After Round %i.html", "Positions Up To Round %i.html"};

// Replaces the first "%i" in the name with the round and puts the page in that round's "main"
// folder.
std::string pagePath(int round, std::string name) {
    name.replace(name.find("%i"), 2, std::to_string(round));
    return roundFolderName(round, "main") + "/" + name;
}

// What the HTML parser complains about; empty for a page that parses cleanly.
std::string htmlParserComplaints(const std::string& path) {
    // 2>&1 sends xmllint's complaints, which go to standard error, into the pipe this code reads.
    const std::string command = "xmllint --html --noout '" + path + "' 2>&1";
    // The deleter is pclose, so the pipe is closed on every return path.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return "cannot run xmllint";
    std::string output;
    char buffer[512];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        output.append(buffer, read);
    return output;
}

// The three-rounds fixture opened, with no draw loaded, as the publishing callers leave it.
struct PublishedFixture {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;

    // By default round 4 stays drawn and round 1's debates are the fixture's own. An empty
    // roundOneDebates keeps the fixture file.
    explicit PublishedFixture(bool roundFourDrawn = true, const std::string& roundOneDebates = {}) {
        folder.copyFixture("three-rounds");
        if (!roundFourDrawn)
            std::remove(folder.file("Data/debates4-main.dat").c_str());
        if (!roundOneDebates.empty())
            folder.write("Data/debates1-main.dat", roundOneDebates);
        EXPECT_TRUE(openTournament(tournament, folder.file("three-rounds.trm"), prompter));
        // openTournament loads the current draw; resetRound(false) drops it, as the publishing
        // callers leave the tournament.
        tournament.resetRound(false);
    }

    // The tab computation walks the rounds and hands each to the HTML pages writer.
    bool publish() {
        RoundPagesWriter pages;
        return ComputeTabs(tournament, true, prompter, nullptr, &pages);
    }
};

// Three overview pages and six pages for each of rounds 1 to 4 must exist and give no parser
// output. The prompter must have received no messages.
TEST(RoundPages, EveryPageOfEveryDrawnRoundIsWrittenAndParses) {
    ASSERT_EQ(std::system("xmllint --version > /dev/null 2>&1"), 0) << "xmllint (libxml2-utils) is needed";
    PublishedFixture fixture;
    ASSERT_TRUE(fixture.publish());
    ASSERT_TRUE(WriteTeamsOverview(fixture.tournament, kTeamsOverviewFile));
    ASSERT_TRUE(WriteAdjudicatorsOverview(fixture.tournament, kAdjudicatorsOverviewFile));
    ASSERT_TRUE(WriteInstitutionsPage(fixture.tournament, kInstitutionsFile));

    std::vector<std::string> pages = {kTeamsOverviewFile, kAdjudicatorsOverviewFile, kInstitutionsFile};
    for (int round = 1; round <= 4; ++round)
        for (const std::string& name : kPageNames)
            pages.push_back(pagePath(round, name));
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(fixture.folder.exists(page));
        EXPECT_EQ(htmlParserComplaints(fixture.folder.file(page)), "");
    }
    EXPECT_TRUE(fixture.prompter.messages.empty());
}

TEST(RoundPages, TabsOfTheFinishedRoundsAndNotesForTheCurrentOne) {
    PublishedFixture fixture;
    ASSERT_TRUE(fixture.publish());
    const TempFolder& folder = fixture.folder;

    // Albatross leads round 3's team tab with 8 rank points and 467 speaker points.
    const std::string teamTab = folder.read(pagePath(3, "Team Tab After Round %i.html"));
    EXPECT_NE(teamTab.find("<tr><td>1</td><td>Albatross</td><td>8</td><td>467</td><td>0</td>"),
              std::string::npos);
    // Crane and Heron are level on rank points; Crane has the more speaker points.
    EXPECT_LT(teamTab.find("<td>Crane</td><td>4</td><td>441</td>"),
              teamTab.find("<td>Heron</td><td>4</td><td>299"));
    // Round 4 has no results, so its team tab carries only the not-finished note.
    EXPECT_NE(folder.read(pagePath(4, "Team Tab After Round %i.html")).find("Round not finished yet."),
              std::string::npos);
    // Round 4 is drawn but not played: every team with no points yet.
    const std::string debates = folder.read(pagePath(4, "Debates In Round %i.html"));
    EXPECT_NE(debates.find("Motion: This House would ban zoos<br><br>"), std::string::npos);
    EXPECT_NE(debates.find(" (0)</td>"), std::string::npos);
    // No "(#" means no rank is shown for any team.
    EXPECT_EQ(debates.find("(#"), std::string::npos);
    // Heron sat out round 2.
    EXPECT_NE(folder.read(pagePath(2, "Positions Up To Round %i.html"))
                  .find("<tr><td>Heron</td><td>4</td><td> - </td>"),
              std::string::npos);
}

// With round 4's debates file deleted, round 4 gets neither a Debates nor a Motions page, while
// round 3's Motions page is still written.
TEST(RoundPages, AnUndrawnCurrentRoundHasNoDebatesOrMotionsPage) {
    PublishedFixture fixture(false);
    ASSERT_TRUE(fixture.publish());
    EXPECT_FALSE(fixture.folder.exists(pagePath(4, "Debates In Round %i.html")));
    EXPECT_FALSE(fixture.folder.exists(pagePath(4, "Motions Up To Round %i.html")));
    EXPECT_TRUE(fixture.folder.exists(pagePath(3, "Motions Up To Round %i.html")));
    EXPECT_NE(
        fixture.folder.read(pagePath(4, "Positions Up To Round %i.html")).find("Round not created yet."),
        std::string::npos);
}

TEST(RoundPages, APositionWithoutARankIsLeftOutOfTheStatistics) {
    // Albatross in Opening Government of round 1 has points but the rank field of "no result".
    std::string debates;
    ASSERT_TRUE(readWholeFile(PALAVRINE_FIXTURES "/three-rounds/Data/debates1-main.dat", debates));
    // The search text and its replacement are both 10 characters, so exactly that line's second
    // field changes, from 3 to 4.
    debates.replace(debates.find("\n0 3 78 77"), 10, "\n0 4 78 77");
    PublishedFixture fixture(true, debates);
    ASSERT_TRUE(fixture.publish());
    // Round 1's statistics should show Opening Government with 0% firsts and 100% seconds.
    const std::string statistics = fixture.folder.read(pagePath(1, "Statistics After Round %i.html"));
    // Only Egret's second place counts for Opening Government.
    EXPECT_NE(statistics.find("<tr><td>1st</td><td>0&#37;</td>"), std::string::npos) << statistics;
    EXPECT_NE(statistics.find("<tr><td>2nd</td><td>100&#37;</td>"), std::string::npos);
}

} // namespace
} // namespace palavrine
