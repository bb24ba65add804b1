/*
 * Tests export-archive and import-archive on the three-rounds fixture. The fixture is exported to
 * XML, and the import into the fixture itself is refused because its round is drawn. The archive
 * is then imported into a new tournament, which first shows a review without --yes and writes only
 * with it. Both registrations are read back through registrationOf and compared. A second test
 * feeds three hostile archives and requires each to be refused with its reason, leaving every file
 * under the tournament folder byte for byte as before.
 */
#include "cli_run.h"

#include "model/tournament.h"
#include "registration/data_import.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "tabroom/lifecycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

namespace palavrine::cli {
namespace {

using palavrine::test::TempFolder;
using test::CommandRun;
using test::contains;
using test::runCommand;

// What an archive carries of a tournament's registration, in a form two tournaments can be compared by.
struct Registration {
    // Team name, both member names and both home fields; sorted later so the order teams are
    // stored in does not affect the comparison.
    std::vector<std::tuple<std::string, std::string, std::string, std::string, std::string>> teams;
    // Name, both homes and class, kept in the tournament's own order because this list is never
    // sorted.
    std::vector<std::tuple<std::string, std::string, std::string, int>> adjudicators;
    // Venue names in table order, limited to venueCount entries.
    std::vector<std::string> venues;
    // A set, so an institution named by several teams or judges counts once.
    std::set<std::string> institutions;

    // The defaulted comparison checks all four members, so a difference in any one of them fails
    // the test.
    bool operator==(const Registration&) const = default;
};

Registration registrationOf(const std::string& path) {
    Tournament tournament;
    palavrine::test::ScriptedPrompter prompter;
    // EXPECT_TRUE records a failed open but lets the function go on, returning whatever
    // registration was read.
    EXPECT_TRUE(openTournament(tournament, path, prompter));
    Registration registration;
    // Expects every team to have at least two members and two home entries; for teams, only the
    // first home is added to institutions.
    for (const auto& team : tournament.teams) {
        registration.teams.emplace_back(team->name.str(), team->members[0].name.str(),
                                        team->members[1].name.str(), team->home[0].str(),
                                        team->home[1].str());
        registration.institutions.insert(team->home[0].str());
    }
    std::sort(registration.teams.begin(), registration.teams.end());
    for (const auto& adjudicator : tournament.adjudicators) {
        registration.adjudicators.emplace_back(adjudicator->name.str(), adjudicator->home[0].str(),
                                               adjudicator->home[1].str(), adjudicator->adjudicatorClass);
        // For adjudicators, every non-empty home is added, so a second institution counts too.
        for (const auto& home : adjudicator->home)
            if (!home.empty())
                registration.institutions.insert(home.str());
    }
    for (int v = 0; v < tournament.venueCount; ++v)
        registration.venues.push_back(tournament.venues[static_cast<std::size_t>(v)].name.str());
    return registration;
}

TEST(CliArchiveTest, AnExportedArchiveGivesANewTournamentTheSameRegistration) {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    const std::string fixture = folder.file("three-rounds.trm");
    const CommandRun exported = runCommand({"export-archive", fixture, folder.file("a.xml")});
    ASSERT_EQ(exported.status, 0) << exported.err;
    // The summary gives counts of finished rounds, teams, adjudicators and venues taken from the
    // fixture.
    EXPECT_EQ(exported.out, "The tournament archive '" + folder.file("a.xml") +
                                "' holds 3 finished rounds, 9 teams, 4 adjudicators and 2 venues.\n");
    // The fixture's round is drawn: its registration is not replaced.
    const CommandRun refused = runCommand({"--yes", "import-archive", fixture, folder.file("a.xml")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(contains(refused.err, kImportNotAllowedText)) << refused.err;

    const std::string fresh = folder.file("new/N.trm");
    // The new tournament's venues differ from the fixture's, so the review has a kept venue, a
    // removed one and an added one to report.
    ASSERT_EQ(runCommand({"new", fresh, "--venue", "Room B", "--venue", "Annex"}).status, 0);
    const std::string teamsBefore = folder.read("new/Data/teams1-main.xml");
    // Without --yes the review is shown and nothing is written.
    const CommandRun review = runCommand({"import-archive", fresh, folder.file("a.xml")});
    ASSERT_EQ(review.status, 0) << review.err;
    EXPECT_TRUE(contains(review.out, "Added team: Albatross\n")) << review.out;
    EXPECT_TRUE(contains(review.out, "Added adjudicator: Tess Doran\n")) << review.out;
    // Venue changes are listed in this order: the kept Room B, the removed Annex, then the added
    // Room A.
    EXPECT_TRUE(contains(review.out, "Unchanged venue: Room B\nRemoved venue: Annex\nAdded venue: Room A\n"))
        << review.out;
    // The unchanged teams file shows that a review without --yes writes nothing.
    EXPECT_EQ(folder.read("new/Data/teams1-main.xml"), teamsBefore);

    const CommandRun imported = runCommand({"--yes", "import-archive", fresh, folder.file("a.xml")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // The expected registration is read from the fixture only after the import, so both sides are
    // read the same way.
    Registration expected = registrationOf(fixture);
    EXPECT_EQ(registrationOf(fresh), expected);
}

TEST(CliArchiveTest, AHostileArchiveIsRefusedWithItsReasonAndNothingIsWritten) {
    TempFolder folder;
    const std::string fresh = folder.file("new/N.trm");
    ASSERT_EQ(runCommand({"new", fresh, "--venue", "Room B"}).status, 0);
    // Snapshots every entry under "new" as a path with its contents, using empty contents for
    // directories. The list is sorted so the order of traversal does not matter. folder.read is
    // given the path with the folder's own prefix cut off.
    const auto files = [&] {
        std::vector<std::pair<std::string, std::string>> contents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.file("new")))
            contents.emplace_back(entry.path().string(),
                                  entry.is_regular_file()
                                      ? folder.read(entry.path().string().substr(folder.path().size()))
                                      : "");
        std::sort(contents.begin(), contents.end());
        return contents;
    };
    const auto before = files();
    std::string teams = "<participants>";
    // 513 teams, one more than the 512 the error names; each team is self-closing inside
    // participants.
    for (int t = 0; t < 513; ++t)
        teams += "<team name=\"Team " + std::to_string(t) + "\"/>";
    // Each pair holds an archive and a part of its expected error. The three archives declare
    // their own document type and entity, list too many teams, or give a 200-character adjudicator
    // name, whose message is matched only by its start.
    const std::pair<std::string, std::string> archives[] = {
        {"<!DOCTYPE t [<!ENTITY a \"a\">]><tournament><venue>&a;</venue></tournament>",
         "The archive declares a document type of its own"},
        {"<tournament>" + teams + "</participants></tournament>",
         "The import holds 513 teams, more than the 512 a tournament can take."},
        {"<tournament><venue>Hall</venue><participants><adjudicator name=\"" + std::string(200, 'x') +
             "\"/></participants></tournament>",
         "The adjudicator name 'xxxxxxxx"},
    };
    for (const auto& [xml, reason] : archives) {
        folder.write("hostile.xml", xml);
        const CommandRun run = runCommand({"--yes", "import-archive", fresh, folder.file("hostile.xml")});
        EXPECT_EQ(run.status, 1) << reason;
        // Both the reason and the closing sentence must be on the error stream, nothing on
        // standard output, and the snapshot must match the one taken before.
        EXPECT_TRUE(contains(run.err, reason) && contains(run.err, "Nothing was imported.")) << run.err;
        EXPECT_EQ(run.out, "") << reason;
        EXPECT_EQ(files(), before) << reason;
    }
}

} // namespace
} // namespace palavrine::cli
