// The largest tournament the files hold, played through every round: 512 teams, 512 adjudicators,
// 128 venues, 15 rounds. What the run computed must be what a fresh open of its files computes, and
// every page it published must be well-formed HTML.
#include "model/tournament.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "tabroom/advance_round.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_commands.h"
#include "tabroom/simulation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace palavrine {
namespace {

using test::ScriptedPrompter;
using test::TempFolder;
namespace fs = std::filesystem;

constexpr int kTeams = 512;
constexpr int kRounds = 15;

// Splits tab-separated text into rows, one per line, each holding its cells in order; an empty
// line gives an empty row.
std::vector<std::vector<std::string>> rowsOf(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string>& row = rows.emplace_back();
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            row.push_back(cell);
    }
    return rows;
}

// Maps each .html file's path, relative to the folder, to its full contents. Files are read in
// binary so the comparison is byte for byte, and the map's sorted keys make two scans compare
// directly.
std::map<std::string, std::string> pagesUnder(const std::string& folder) {
    std::map<std::string, std::string> pages;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".html") {
            std::ifstream in(entry.path(), std::ios::binary);
            pages[fs::relative(entry.path(), folder).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    return pages;
}

TEST(FullSizeSimulation, PlaysFifteenRoundsAtTheLimitsAndReadsBackTheSame) {
    TempFolder folder;
    ScriptedPrompter prompter;
    SimulationResult result;
    int steps = 0;
    // Teams, adjudicators and venues are 512, 512 and 128, as the reopened counts below confirm,
    // followed by the round count.
    const SimulationSize size{kTeams, 512, 128, kRounds, 0, 2024};
    const CommandOutcome played = simulateTournament(
        folder.file("full"), size, prompter, [&](const SimulationStep&) { ++steps; }, result);
    ASSERT_TRUE(played) << played.reason;
    // One step before the rounds, then kPhasesPerRound steps for each round.
    EXPECT_EQ(steps, 1 + kRounds * kPhasesPerRound);
    // The run must finish without raising a single prompt.
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{});

    // The tabs of the run are the tabs of its files.
    Tournament reopened;
    ASSERT_TRUE(openTournament(reopened, result.settingsPath, prompter));
    EXPECT_EQ(reopened.roundsDone, kRounds);
    EXPECT_EQ(reopened.teamCount(), kTeams);
    EXPECT_EQ(reopened.adjudicatorCount(), 512);
    EXPECT_EQ(reopened.venueCount, 128);
    std::string teamTab, speakerTab;
    ASSERT_TRUE(tabText(reopened, TabKind::Teams, prompter, teamTab));
    ASSERT_TRUE(tabText(reopened, TabKind::Speakers, prompter, speakerTab));
    EXPECT_EQ(teamTab, result.teamTab);
    EXPECT_EQ(speakerTab, result.speakerTab);

    // Each round gave 3 + 2 + 1 + 0 rank points in each of its debates, and every total adds up.
    const auto rows = rowsOf(teamTab);
    ASSERT_EQ(rows.size(), 1u + kTeams);
    // In the team tab, column 1 is the name, 2 the rank-point total and 3 the speaker total.
    // Per-round speaker points start at column 5 and per-round rank points follow after all 15 of
    // them.
    const std::size_t firstSpeakerRound = 5, firstRankRound = firstSpeakerRound + kRounds;
    ASSERT_EQ(rows[0].size(), firstRankRound + kRounds);
    std::set<std::string> names;
    std::vector<int> roundRankPoints(kRounds);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        names.insert(row[1]);
        int rank = 0, speaker = 0;
        for (int round = 0; round < kRounds; ++round) {
            speaker += std::stoi(row[firstSpeakerRound + static_cast<std::size_t>(round)]);
            const int points = std::stoi(row[firstRankRound + static_cast<std::size_t>(round)]);
            EXPECT_TRUE(points >= 0 && points <= 3) << row[1];
            rank += points;
            roundRankPoints[static_cast<std::size_t>(round)] += points;
        }
        EXPECT_EQ(std::stoi(row[2]), rank) << row[1];
        EXPECT_EQ(std::stoi(row[3]), speaker) << row[1];
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kTeams));
    // Each debate hands out 3 + 2 + 1 + 0 = 6 rank points, and 512 teams make 128 debates, so
    // every round totals 768.
    EXPECT_EQ(roundRankPoints, std::vector<int>(kRounds, 6 * kTeams / 4));

    // Publishing again from the files rewrites every page with the same bytes.
    const std::string tournamentFolder = folder.file("full/");
    const auto published = pagesUnder(tournamentFolder);
    // The run must have published more pages than it played rounds.
    EXPECT_GT(published.size(), static_cast<std::size_t>(kRounds));
    RepublishReport pages;
    ASSERT_TRUE(publishAllPages(reopened, prompter, pages));
    EXPECT_EQ(pagesUnder(tournamentFolder), published);

    const std::string log = folder.file("xmllint.log");
    // Runs xmllint over every published page in HTML mode and writes its complaints to a log. Both
    // a zero exit and an empty log are required, and the check needs a shell with find, xargs and
    // xmllint.
    const std::string check = "cd '" + tournamentFolder +
                              "' && find . -name '*.html' -print0 | xargs -0 xmllint --html --noout 2>'" +
                              log + "'";
    EXPECT_EQ(std::system(check.c_str()), 0);
    EXPECT_EQ(folder.read("xmllint.log"), "");
}

} // namespace
} // namespace palavrine
