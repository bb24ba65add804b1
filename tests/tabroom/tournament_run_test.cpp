// A whole tournament run through the tab room's commands: a new folder, registration by import, then
// five rounds of draw, confirmed draw, random results and "Enter results". Everything is then checked
// from the files the run left behind.
#include "model/random_source.h"
#include "model/tournament.h"
#include "publish/page_head.h"
#include "registration/data_import.h"
#include "results/round_results.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "tabroom/accept_import.h"
#include "tabroom/advance_round.h"
#include "tabroom/enter_results.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_creation.h"
#include "tabroom/save_round.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <regex>

namespace palavrine {
namespace {

using test::ScriptedPrompter;
using test::TempFolder;

constexpr int kTeams = 24;
// One debate per venue each round: 24 teams fill kTeams / kPositions venues.
constexpr int kVenues = kTeams / kPositions;
constexpr int kRounds = 5;

// Per-team totals, compared three ways: the ledger built debate by debate, the tournament's own
// after the last commit, and a reopened tournament. The defaulted == checks every field, including
// position order and each member's points.
struct Totals {
    double rankPoints = 0;
    int32_t speakerPoints = 0;
    int32_t pullups = 0;
    std::vector<int32_t> positions;
    std::vector<int32_t> memberPoints;
    friend bool operator==(const Totals&, const Totals&) = default;
};

// googletest finds this by argument-dependent lookup and prints a Totals readably when a
// comparison fails.
void PrintTo(const Totals& totals, std::ostream* out) {
    *out << "{rank " << totals.rankPoints << ", speaker " << totals.speakerPoints << ", pull-ups "
         << totals.pullups << ", positions " << ::testing::PrintToString(totals.positions) << ", members "
         << ::testing::PrintToString(totals.memberPoints) << "}";
}

std::map<int32_t, Totals> totalsOf(const Tournament& tournament) {
    std::map<int32_t, Totals> totals;
    for (const auto& team : tournament.teams) {
        Totals& entry = totals[team->ident];
        // memberPoints starts empty and is filled member by member below.
        entry = {team->rankPoints, team->speakerPoints, team->pullups, team->positionsInOrder(), {}};
        for (const Member& member : team->members)
            entry.memberPoints.push_back(member.points);
    }
    return totals;
}

// One run shared by the checks below: playing it is what takes the time.
struct TournamentRun {
    // The folder is declared before path because path's initializer uses it, and members are
    // initialized in declaration order.
    TempFolder folder;
    std::string path = folder.file("Run.trm");
    Tournament tournament;
    ScriptedPrompter prompter;
    // Kept apart from the tournament: what each committed debate gave its teams, added up.
    std::map<int32_t, Totals> ledger;
    // The tournament's own totals right after the last commit.
    std::map<int32_t, Totals> committed;
    // Team names by ident, used to match the rows of the published tab.
    std::map<int32_t, std::string> names;
    // Set only when every step of play passed; SetUp checks it before each test.
    bool played = false;

    void registerEveryone() {
        NewTournamentSteps steps;
        // editSettings runs on the created tournament: it names Room 1 to Room 6 and sets
        // venueCount itself.
        steps.editSettings = [](Tournament& created) {
            for (int venue = 0; venue < kVenues; ++venue)
                created.setVenue(venue, "Room " + std::to_string(venue + 1), false);
            created.venueCount = kVenues;
        };
        ASSERT_TRUE(newTournament(tournament, path, prompter, steps));

        std::string teams;
        for (int index = 0; index < kTeams; ++index) {
            // Teams are named Team A to Team X by index, with six colleges in turn, so each
            // college has four teams.
            const std::string name = "Team " + std::string(1, static_cast<char>('A' + index));
            teams +=
                name + "\t" + name + " One\t" + name + " Two\tCollege " + std::to_string(index % 6) + "\n";
        }
        std::string adjudicators;
        // Twelve adjudicators, two per venue; the third field cycles from 3 to 9.
        for (int index = 0; index < 2 * kVenues; ++index)
            adjudicators += "Judge " + std::to_string(index + 1) + "\tCollege " + std::to_string(index % 6) +
                            "\t" + std::to_string(3 + index % 7) + "\n";
        Tournament imported;
        ASSERT_TRUE(importTeamText(tournament, imported, teams, prompter));
        // acceptImport gets one true answer so the import is accepted.
        prompter.answers = {true};
        ASSERT_TRUE(acceptImport(tournament, imported, prompter));
        ASSERT_TRUE(importAdjudicatorText(tournament, imported, adjudicators, prompter));
        prompter.answers = {true};
        ASSERT_TRUE(acceptImport(tournament, imported, prompter));
        ASSERT_EQ(tournament.teamCount(), kTeams);
        // Registration messages are cleared so that each round's check for no prompts starts from
        // empty.
        prompter.messages.clear();
    }

    // Adds each debate's rank points, team points, pull-up, position and per-member points to the
    // ledger, then stores the tournament's own totals for comparison.
    void recordCommittedRound() {
        for (const Debate& debate : tournament.debates) {
            for (int position = 0; position < kPositions; ++position) {
                const Team* team = debate.teams[static_cast<std::size_t>(position)];
                Totals& entry = ledger[team->ident];
                entry.rankPoints += debate.roundRankPoints[static_cast<std::size_t>(position)];
                entry.speakerPoints += debate.teamPoints[static_cast<std::size_t>(position)];
                entry.pullups += team->pulledUp ? 1 : 0;
                entry.positions.push_back(position);
                // resize keeps earlier rounds' sums and only grows the vector on a team's first
                // debate.
                entry.memberPoints.resize(team->members.size());
                for (std::size_t m = 0; m < team->members.size(); ++m)
                    entry.memberPoints[m] += debate.speakerPoints[static_cast<std::size_t>(position)][m];
                names[team->ident] = team->name.str();
            }
        }
        committed = totalsOf(tournament);
    }

    void playRound(int round) {
        // Every venue is selected, so the draw must make exactly kVenues debates.
        selectVenues(tournament, std::vector<bool>(kVenues, true));
        RandomSource drawRandom;
        // Fixed seeds make the run repeatable: 1001 to 1005 for the draws, 1 to 5 for the results.
        drawRandom.Seed(static_cast<uint32_t>(1000 + round));
        ASSERT_TRUE(createDraw(tournament, DrawRequest{}, drawRandom, prompter)) << "round " << round;
        ASSERT_EQ(tournament.debateCount(), kVenues);
        ASSERT_TRUE(
            saveDrawnRound(tournament, "This House would hold round " + std::to_string(round), prompter));
        // Each round played is the latest, so no later rounds are counted.
        EXPECT_EQ(countLaterRounds(tournament, prompter), 0);

        // enterResults runs this as its results window; false means the commit failed.
        auto resultsWindow = [&] {
            RandomSource results;
            results.Seed(static_cast<uint32_t>(round));
            RandomiseResults(tournament, results);
            if (!CommitRoundResults(tournament, prompter))
                return false;
            // Recorded only after a successful commit, so the ledger holds committed debates
            // alone.
            recordCommittedRound();
            return true;
        };
        // Advanced means the results were committed and the tournament moved on, which roundsDone
        // confirms.
        ASSERT_EQ(enterResults(tournament, prompter, resultsWindow), EnterResultsOutcome::Advanced);
        ASSERT_EQ(tournament.roundsDone, round);
        EXPECT_EQ(prompter.texts(), std::vector<std::string>{}) << "round " << round;
    }

    void play() {
        registerEveryone();
        // Stops after a fatal failure, since later rounds would build on a broken one.
        for (int round = 1; round <= kRounds && !::testing::Test::HasFatalFailure(); ++round)
            playRound(round);
        played = !::testing::Test::HasFatalFailure();
    }
};

class TournamentRunTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Played once before the suite's tests and shared by all of them.
        run = new TournamentRun;
        run->play();
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    // Each test stops at once if the shared run did not finish.
    void SetUp() override { ASSERT_TRUE(run->played) << "the tournament could not be played"; }

    static TournamentRun* run;
};

TournamentRun* TournamentRunTest::run = nullptr;

// The cells of every row of a page's last table (the tab, below the navigation).
std::vector<std::vector<std::string>> lastTableRows(const std::string& page) {
    // Non-greedy patterns take each row and each cell separately instead of running on to the last
    // closing tag.
    static const std::regex row("<tr>(.*?)</tr>");
    static const std::regex cell("<td>(.*?)</td>");
    // Starting at the last "<table" skips the navigation above the tab; with no table the whole
    // page is searched.
    const std::size_t start = page.rfind("<table");
    const auto begin = page.begin() + static_cast<std::ptrdiff_t>(start == std::string::npos ? 0 : start);
    std::vector<std::vector<std::string>> rows;
    for (auto r = std::sregex_iterator(begin, page.end(), row); r != std::sregex_iterator(); ++r) {
        const std::string text = (*r)[1];
        auto& cells = rows.emplace_back();
        for (auto c = std::sregex_iterator(text.begin(), text.end(), cell); c != std::sregex_iterator(); ++c)
            cells.push_back((*c)[1]);
    }
    return rows;
}

TEST_F(TournamentRunTest, ReopeningGivesTheTotalsOfTheRun) {
    Tournament reopened;
    ScriptedPrompter quiet;
    ASSERT_TRUE(openTournament(reopened, run->path, quiet));
    EXPECT_EQ(quiet.texts(), std::vector<std::string>{});
    EXPECT_EQ(reopened.roundsDone, kRounds);
    EXPECT_EQ(reopened.teamCount(), kTeams);

    const std::map<int32_t, Totals> fromFiles = totalsOf(reopened);
    ASSERT_EQ(run->ledger.size(), static_cast<std::size_t>(kTeams));
    // The files must agree both with the sums built debate by debate and with what the tournament
    // held after the last commit.
    EXPECT_EQ(fromFiles, run->ledger);
    EXPECT_EQ(fromFiles, run->committed);
    // Random results over five rounds must have pulled someone up, or the count is not tested.
    EXPECT_TRUE(
        std::any_of(fromFiles.begin(), fromFiles.end(), [](const auto& t) { return t.second.pullups > 0; }));
}

TEST_F(TournamentRunTest, TeamTabIsOrderedByRankPointsThenSpeakerPoints) {
    const std::string tab = run->folder.read("Round " + std::to_string(kRounds) + " - main/" +
                                             roundPageFileName(PageKind::TeamTab, kRounds));
    const auto rows = lastTableRows(tab);
    // One header row plus one row per team.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kTeams + 1));
    EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 4),
              (std::vector<std::string>{"Position", "Name", "Total rank", "Total speaker"}));

    std::map<std::string, int32_t> identOf;
    for (const auto& [ident, name] : run->names)
        identOf[name] = ident;
    // Starts above any real total so that the first row passes the descending check.
    std::pair<double, int32_t> previous{1e9, 0};
    for (std::size_t r = 1; r < rows.size(); ++r) {
        SCOPED_TRACE(rows[r][1]);
        const std::pair<double, int32_t> totals{std::stod(rows[r][2]), std::stoi(rows[r][3])};
        ASSERT_EQ(identOf.count(rows[r][1]), 1U);
        const Totals& ledger = run->ledger.at(identOf.at(rows[r][1]));
        EXPECT_EQ(totals, std::make_pair(ledger.rankPoints, ledger.speakerPoints));
        // Pair comparison orders by rank points first and, at equal rank points, by speaker
        // points.
        EXPECT_TRUE(totals < previous || totals == previous);
        // Equal totals share the place of the first of them.
        const int expectedPlace = totals == previous ? std::stoi(rows[r - 1][0]) : static_cast<int>(r);
        EXPECT_EQ(std::stoi(rows[r][0]), expectedPlace);
        previous = totals;
    }
}

// Wraps the text in single quotes for the shell and writes each quote inside as '\'' so a path
// with blanks or quotes reaches xmllint as one argument.
std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

TEST_F(TournamentRunTest, EveryPageOfEveryRoundExistsAndParsesAsHtml) {
    std::vector<std::string> pages = {"Registration/Teams overview.html",
                                      "Registration/Adjudicators overview.html",
                                      "Registration/Institutions and People.html"};
    // The round being prepared has its tab pages (saying it is not finished), but no draw to show.
    for (int round = 1; round <= kRounds + 1; ++round) {
        for (PageKind kind : {PageKind::TeamTab, PageKind::SpeakerTab, PageKind::Debates,
                              PageKind::Statistics, PageKind::Positions, PageKind::Motions}) {
            // The round after the last one has tab pages but no debates or motions page.
            if (round > kRounds && (kind == PageKind::Debates || kind == PageKind::Motions))
                continue;
            pages.push_back("Round " + std::to_string(round) + " - main/" + roundPageFileName(kind, round));
        }
    }
    std::string command = "xmllint --html --noout";
    for (const std::string& page : pages) {
        EXPECT_TRUE(run->folder.exists(page)) << page;
        command += " " + shellQuoted(run->folder.file(page));
    }
    // Pages are checked for existence before this skip, so a missing page fails even without
    // xmllint.
    if (std::system("xmllint --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed (scripts/bootstrap.sh installs it)";

    // xmllint reports some faults with status 0, so any output at all fails.
    FILE* lint = ::popen((command + " 2>&1").c_str(), "r");
    ASSERT_NE(lint, nullptr);
    std::string output;
    char buffer[4096];
    // Reads in 4096-byte chunks until fread returns 0 at the end of the output.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, lint)) > 0;)
        output.append(buffer, read);
    // The exit status that pclose returns must be 0 as well as the output being empty.
    EXPECT_EQ(::pclose(lint), 0);
    EXPECT_EQ(output, "");
}

} // namespace
} // namespace palavrine
