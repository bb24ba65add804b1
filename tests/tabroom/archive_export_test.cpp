/*
 * Tests exporting a fixture tournament's finished rounds to an XML archive. importerProblems
 * parses the archive with pugixml and lists every way it departs from what the importer takes:
 * duplicate ids, references to a missing element or to one of the wrong kind, booleans other than
 * "True"/"False", debates without four sides, and ballots that are not whole numbers or whose
 * speech points do not add up to the team's points. An empty list means the archive reads in full.
 * The tests also check that exporting leaves the tournament folder, the state in memory and the
 * prompter untouched, that it writes nothing when a round cannot be read, and that it refuses a
 * target that is one of the tournament's own files.
 */
#include "tabroom/archive_export.h"

#include "fixture_tournament.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace palavrine {
namespace {

using test::OpenFixture;

// Splits on whitespace, giving the ids of a space-separated list attribute; an empty or missing
// attribute yields no ids.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;)
        found.push_back(word);
    return found;
}

// Digits only, so "", "-3" and "7.5" all fail.
bool isWholeNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Reads an archive as the web tab system's importer does, and names everything it could not take.
std::vector<std::string> importerProblems(const std::string& xml) {
    std::vector<std::string> problems;
    pugi::xml_document document;
    // Text that does not parse gives this one problem, and nothing else is checked.
    if (!document.load_string(xml.c_str()))
        return {"not XML"};
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "tournament" ||
        std::string_view(root.attribute("style").value()) != "bp")
        problems.push_back("root is not a bp tournament");
    // Maps every id in the document to its element name. For a repeated id, emplace keeps the
    // first element and the repeat is reported.
    std::map<std::string, std::string> kinds;
    for (const pugi::xpath_node& node : document.select_nodes("//*[@id]"))
        if (!kinds.emplace(node.node().attribute("id").value(), node.node().name()).second)
            problems.push_back(std::string("id used twice: ") + node.node().attribute("id").value());
    const auto expect = [&](const std::string& id, const char* kind) {
        // count is checked first, so operator[] never inserts an id that is missing.
        if (kinds.count(id) == 0 || kinds[id] != kind)
            problems.push_back(std::string("no ") + kind + " '" + id + "'");
    };
    // A missing attribute reads as "" and is reported like any other value that is not "True" or
    // "False".
    const auto expectBoolean = [&](pugi::xml_node node, const char* attribute) {
        const std::string_view value = node.attribute(attribute).value();
        if (value != "True" && value != "False")
            problems.push_back(std::string(attribute) + " is '" + std::string(value) + "'");
    };
    for (pugi::xml_node round : root.children("round")) {
        expectBoolean(round, "elimination");
        for (pugi::xml_node debate : round.children("debate")) {
            // After this report the debate's panel is empty, so the chair check below is skipped
            // for it.
            if (!debate.attribute("adjudicators"))
                problems.push_back(std::string("debate without adjudicators: ") +
                                   debate.attribute("id").value());
            const std::vector<std::string> panel = words(debate.attribute("adjudicators").value());
            for (const std::string& id : panel)
                expect(id, "adjudicator");
            // The chair must be the first id on the panel.
            if (!panel.empty() && panel.front() != debate.attribute("chair").value())
                problems.push_back("the chair is not first on the panel");
            expect(debate.attribute("venue").value(), "venue");
            expect(debate.attribute("motion").value(), "motion");
            int sides = 0;
            for (pugi::xml_node side : debate.children("side")) {
                ++sides;
                expect(side.attribute("team").value(), "team");
                const pugi::xml_node ballot = side.child("ballot");
                // rank must lie between 1 and 4. A missing rank reads as 0 and fails.
                const int rank = ballot.attribute("rank").as_int();
                if (!isWholeNumber(ballot.text().get()) || rank < 1 || rank > 4)
                    problems.push_back("side without a numeric ballot and rank");
                int speakerPoints = 0;
                for (pugi::xml_node speech : side.children("speech")) {
                    expect(speech.attribute("speaker").value(), "speaker");
                    expectBoolean(speech, "reply");
                    if (!isWholeNumber(speech.child("ballot").text().get()))
                        problems.push_back("speech without a numeric ballot");
                    // A ballot that is not a number adds 0 here and has already been reported. The
                    // sum must equal the side's ballot, for example 78 + 77 = 155 in round 1.
                    speakerPoints += speech.child("ballot").text().as_int();
                }
                if (speakerPoints != ballot.text().as_int())
                    problems.push_back("the speeches do not add up to the team's points");
            }
            // A British Parliamentary debate has exactly four sides.
            if (sides != 4)
                problems.push_back("a debate has " + std::to_string(sides) + " sides");
        }
    }
    // Checks the institution ids of every participant carrying an institutions attribute and of
    // every speaker; a speaker without the attribute contributes nothing.
    for (const pugi::xpath_node& node : document.select_nodes("//participants/*[@institutions]|//speaker"))
        for (const std::string& id : words(node.node().attribute("institutions").value()))
            expect(id, "institution");
    for (pugi::xml_node adjudicator : root.child("participants").children("adjudicator")) {
        expectBoolean(adjudicator, "core");
        expectBoolean(adjudicator, "independent");
    }
    return problems;
}

// Reads every regular file by its full path and content. Folders count only through the files
// inside them.
std::map<std::string, std::string> folderContents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            contents[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    return contents;
}

TEST(ArchiveExportTest, TheFinishedRoundsReadAsTheImporterReadsThemAndNothingElseChanges) {
    OpenFixture open;
    // Round 3 becomes a knockout round; round 2 already has a substitute team (Grebe, ident 6).
    const std::string teams3 = open.folder.read("Data/teams3-main.xml");
    open.folder.write("Data/teams3-main.xml",
                      std::string(teams3).replace(teams3.find("knockout=\"no\""), 13, "knockout=\"yes\""));
    // The snapshot is taken after the edit, so the later comparison sees only what the export
    // itself changes.
    const auto files = folderContents(open.folder.path());
    const int32_t pointsBefore = open.tournament.team(0).speakerPoints;

    // The archive goes to a separate folder, so the tournament folder can be compared file for
    // file afterwards.
    test::TempFolder elsewhere;
    std::string written;
    ASSERT_TRUE(exportArchive(open.tournament, elsewhere.file("a.xml"), open.prompter, written));
    EXPECT_EQ(written, "The tournament archive '" + elsewhere.file("a.xml") +
                           "' holds 3 finished rounds, 9 teams, 4 adjudicators and 2 venues.");
    const std::string xml = elsewhere.read("a.xml");

    // Comparing with an empty vector prints every problem found if the check fails.
    EXPECT_EQ(importerProblems(xml), std::vector<std::string>{});
    // Exporting writes nothing into the tournament folder and leaves the rounds, debates, points
    // and prompter as they were.
    EXPECT_EQ(files, folderContents(open.folder.path()));
    EXPECT_EQ(open.tournament.roundsDone, 3);
    EXPECT_EQ(open.tournament.debateCount(), 2);
    EXPECT_EQ(open.tournament.team(0).speakerPoints, pointsBefore);
    EXPECT_TRUE(open.prompter.messages.empty());

    // Round 1's first debate begins with Albatross first on 78 and 77, Quinn Adler chairing Sami Castro.
    EXPECT_EQ(xml.substr(0, xml.find("      <side team=\"T1\"")), R"(<?xml version="1.0" encoding="UTF-8"?>
<tournament name="Three Rounds Open" short="Three Rounds Open" style="bp">
  <round name="Round 1" elimination="False">
    <debate id="D1" venue="V0" motion="M1" adjudicators="A0 A2" chair="A0">
      <side team="T0">
        <ballot adjudicators="A0 A2" rank="1">155</ballot>
        <speech speaker="S1" reply="False">
          <ballot adjudicators="A0 A2">78</ballot>
        </speech>
        <speech speaker="S2" reply="False">
          <ballot adjudicators="A0 A2">77</ballot>
        </speech>
      </side>
)");
    // Each fragment must appear word for word: the knockout round marked as an elimination, a
    // ballot flagged as ignored, a speaker and an adjudicator with their institution ids, an
    // institution and a venue.
    for (const char* part : {"<round name=\"Round 3\" elimination=\"True\">",
                             "<side team=\"T6\">\n        <ballot adjudicators=\"A1 A0\" rank=\"1\" "
                             "ignored=\"True\">153</ballot>",
                             "<speaker id=\"S10\" institutions=\"I1\">\xC3\x89mile Eberhardt</speaker>",
                             "<adjudicator id=\"A3\" name=\"Tess Doran\" institutions=\"I4 I5\" score=\"3\" "
                             "core=\"False\" independent=\"False\" />",
                             "<institution id=\"I5\" reference=\"Riverside\">Riverside</institution>",
                             "<venue id=\"V1\">Room B</venue>"})
        EXPECT_NE(xml.find(part), std::string::npos) << part;
}

TEST(ArchiveExportTest, ARoundThatDoesNotReadStopsTheExportBeforeAnythingIsWritten) {
    OpenFixture open;
    // A shortened debates file makes round 2 unreadable. The export fails with a reason that names
    // the round and branch, and no archive file appears.
    open.folder.write("Data/debates2-main.dat", "2 0 motion\r\n0\r\n");
    std::string written;
    const CommandOutcome outcome =
        exportArchive(open.tournament, open.folder.file("a.xml"), open.prompter, written);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.reason, "round 2 of branch 'main' could not be read completely; nothing was written");
    EXPECT_FALSE(open.folder.exists("a.xml"));

    // A slip in the file name must not put the archive in place of the files it is made from.
    for (const std::string target : {"three-rounds.trm", "Data/../Data/teams1-main.xml"}) {
        const std::string before = open.folder.read(target);
        const CommandOutcome refused =
            exportArchive(open.tournament, open.folder.file(target), open.prompter, written);
        EXPECT_FALSE(refused) << target;
        EXPECT_TRUE(refused.reason.ends_with("' is a file of the tournament itself; nothing was written"))
            << refused.reason;
        EXPECT_EQ(open.folder.read(target), before) << target;
    }
}

} // namespace
} // namespace palavrine
