/*
 * Tests the import of an XML tournament archive. readArchiveRegistration parses text into a
 * TournamentArchive and returns a problem description, or an empty string when the archive is
 * taken. The cases cover limits a tournament can hold, broken references, over-long names and
 * hostile XML, and check that a refused archive keeps no teams or venues. importArchiveFile reads
 * a file into a Tournament the way the text import would, reporting refusals through the prompter.
 */
#include "model/tournament.h"
#include "publish/tournament_archive.h"
#include "registration/archive_import.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

// Wraps a body in a tournament root with the British Parliamentary style, unless other root
// attributes are given.
std::string archiveWith(const std::string& body, const std::string& rootAttributes = "style=\"bp\"") {
    return "<?xml version=\"1.0\"?><tournament name=\"T\" " + rootAttributes + ">" + body + "</tournament>";
}

std::string repeated(const std::string& element, int count) {
    std::string body;
    for (int i = 0; i < count; ++i)
        body += element;
    return body;
}

TEST(ArchiveImportTest, RefusesWhatATournamentCannotHold) {
    const std::string uni = "<institution id=\"I1\" reference=\"U\">Uni</institution>";
    const struct {
        const char* label;
        std::string xml;
        std::string problem;
    } cases[] = {
        {"not XML", "<tournament><participants>", "The archive is not well-formed XML (line 1: "},
        {"other root", "<debates/>", "The file is not a tournament archive."},
        {"other style", archiveWith("", "style=\"ap\""),
         "The archive is not of a British Parliamentary tournament (style 'ap')."},
        {"513 teams", archiveWith("<participants>" + repeated("<team name=\"x\"/>", 513) + "</participants>"),
         "The import holds 513 teams, more than the 512 a tournament can take."},
        {"513 adjudicators",
         archiveWith("<participants>" + repeated("<adjudicator name=\"x\"/>", 513) + "</participants>"),
         "The import holds 513 adjudicators, more than the 512 a tournament can take."},
        {"129 venues", archiveWith(repeated("<venue>Hall</venue>", 129)),
         "The import holds 129 venues, more than the 128 a tournament can take."},
        {"three speakers",
         archiveWith("<participants><team name=\"Kites\"><speaker>A</speaker><speaker>B</speaker><speaker>C"
                     "</speaker></team></participants>"),
         "The team 'Kites' has 3 speakers; a team has two."},
        {"unknown institution",
         archiveWith(uni + "<participants><team name=\"Kites\"><speaker institutions=\"I1 I9\">A</speaker>"
                           "</team></participants>"),
         "The team 'Kites' names the institution 'I9', which the archive does not list."},
        {"three institutions of a team",
         archiveWith("<institution id=\"I1\">A</institution><institution id=\"I2\">B</institution>"
                     "<institution id=\"I3\">C</institution><participants><team name=\"Kites\">"
                     "<speaker institutions=\"I1 I2\">A</speaker><speaker institutions=\"I3\">B</speaker>"
                     "</team></participants>"),
         "The team 'Kites' belongs to 3 institutions; a team can have two."},
        {"identifier twice", archiveWith(uni + "<venue id=\"I1\">Hall</venue>"),
         "The identifier 'I1' is given to more than one record."},
        {"team name of 64 bytes",
         archiveWith("<participants><team name=\"" + std::string(64, 'n') + "\"/></participants>"),
         "The team name '" + std::string(40, 'n') + "...' is longer than the 63 bytes it can hold."},
        {"speaker name of 64 bytes",
         archiveWith("<participants><team name=\"K\"><speaker>" + std::string(64, 's') +
                     "</speaker></team></participants>"),
         "The speaker name '" + std::string(40, 's') + "...' is longer than the 63 bytes it can hold."},
        {"score not a number",
         archiveWith("<participants><adjudicator name=\"Ann\" score=\"high\"/></participants>"),
         "The adjudicator 'Ann' has the score 'high', which is not a number."},
        {"venue name of 32 characters", archiveWith("<venue id=\"V1\">" + std::string(32, 'v') + "</venue>"),
         "The venue name '" + std::string(32, 'v') + "' is longer than 31 characters."},
        {"nameless team", archiveWith("<participants><team name=\" \"/></participants>"),
         "A team has no name."},
    };
    for (const auto& c : cases) {
        TournamentArchive archive;
        const std::string problem = readArchiveRegistration(c.xml, archive);
        // Only the start of each message is compared, as some go on with detail, such as the XML
        // parser's position.
        EXPECT_EQ(problem.substr(0, c.problem.size()), c.problem) << c.label;
        // A refused archive keeps nothing it read before the problem was found.
        EXPECT_TRUE(archive.teams.empty() && archive.venues.empty()) << c.label;
    }
}

TEST(ArchiveImportTest, AHostileFileIsRefusedBeforeItCostsMemoryOrReachesElsewhere) {
    const std::string uni = "<institution id=\"I1\">Uni</institution>";
    const std::string laughs = "<!DOCTYPE t [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>";
    const struct {
        const char* label;
        std::string xml;
        std::string problem;
    } cases[] = {
        {"entities of its own", laughs + archiveWith("<participants><team name=\"&b;\"/></participants>"),
         "The archive declares a document type of its own, which a tournament archive does not have."},
        {"external entity",
         "<!DOCTYPE t [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + archiveWith("<venue>&x;</venue>"),
         "The archive declares a document type of its own, which a tournament archive does not have."},
        {"reference to character 0",
         archiveWith("\n<participants><team name=\"Kites&#x000;Owls\"/></participants>"),
         "The archive refers to a control character on line 2, which XML does not allow."},
        {"references without an end, as many as fit",
         archiveWith("<venue>" + repeated("&#", 8'000'000) + "</venue>"),
         "The venue name '" + repeated("&#", 20) + "...' is longer than 31 characters."},
        {"zero byte", archiveWith(std::string("<venue>Hall\0</venue>", 17)),
         "The archive is not UTF-8 text (a zero byte on line 1)."},
        {"markup beyond any tournament", archiveWith(repeated("<x/>", 1'000'001)),
         "The archive holds more than 1000000 elements, far more than a tournament has."},
        {"long identifier", archiveWith("<venue id=\"" + std::string(65, 'v') + "\">Hall</venue>"),
         "The identifier '" + std::string(40, 'v') + "...' is longer than the 64 bytes it can hold."},
        {"adjudicator name of 128 bytes",
         archiveWith("<participants><adjudicator name=\"" + std::string(128, 'a') + "\"/></participants>"),
         "The adjudicator name '" + std::string(40, 'a') + "...' is longer than the 127 bytes it can hold."},
        {"institution name of 128 bytes",
         archiveWith("<institution>" + std::string(128, 'i') + "</institution>"),
         "The institution '" + std::string(40, 'i') + "...' is longer than the 127 bytes it can hold."},
        {"five institutions of an adjudicator",
         archiveWith(uni + "<institution id=\"I2\">B</institution><institution id=\"I3\">C</institution>"
                           "<institution id=\"I4\">D</institution><institution id=\"I5\">E</institution>"
                           "<participants><adjudicator name=\"Ann\" institutions=\"I1 I2 I3 I4 I5\"/>"
                           "</participants>"),
         "The adjudicator 'Ann' belongs to 5 institutions; an adjudicator can have four."},
        {"adjudicator of an unknown institution",
         archiveWith(uni + "<participants><adjudicator name=\"Ann\" institutions=\"I2\"/></participants>"),
         "The adjudicator 'Ann' names the institution 'I2', which the archive does not list."},
        {"score out of range",
         archiveWith("<participants><adjudicator name=\"Ann\" score=\"1e400\"/></participants>"),
         "The adjudicator 'Ann' has the score '1e400', which is not a number."},
        {"a name of control characters only",
         archiveWith("<participants><team name=\"&#x7f;\xC2\x85\t\"/></participants>"),
         "A team has no name."},
    };
    for (const auto& c : cases) {
        TournamentArchive archive;
        EXPECT_EQ(readArchiveRegistration(c.xml, archive), c.problem) << c.label;
        EXPECT_TRUE(archive.teams.empty() && archive.venues.empty()) << c.label;
    }
    // Nesting as deep as the file allows is only walked where a tournament has its records.
    TournamentArchive archive;
    // The 200,000 nested copies of the team are ignored; only the team at the normal depth is
    // imported.
    const std::string deep = archiveWith(repeated("<participants>", 200'000) + "<team name=\"Inner\"/>" +
                                         repeated("</participants>", 200'000) +
                                         "<participants><team name=\"Kites\"/></participants>");
    EXPECT_EQ(readArchiveRegistration(deep, archive), "");
    ASSERT_EQ(archive.teams.size(), 1u);
    EXPECT_EQ(archive.teams[0].name, "Kites");
}

TEST(ArchiveImportTest, FillsTheImportAsTheTextImportWould) {
    test::TempFolder folder;
    folder.write("a.xml", archiveWith("<participants>"
                                      "<team id=\"T1\" name=\" Caf\xC3\xA9\t&amp; Co \"><speaker id=\"S1\" "
                                      "institutions=\"I1\">Ann</speaker></team>"
                                      "<adjudicator name=\"Ada\" score=\"7.6\"/>"
                                      "<adjudicator name=\"Bo\" score=\"-3\" institutions=\"I1 I2\"/>"
                                      "<adjudicator name=\"Cy\" score=\"42\"/>"
                                      "<adjudicator name=\"Di\"/>"
                                      "</participants>"
                                      "<institution id=\"I1\" reference=\"N\">Northfield</institution>"
                                      "<institution id=\"I2\" reference=\"R\"/>"
                                      "<venue id=\"V1\">R\xC3\xA4um A</venue>"));
    Tournament tournament;
    tournament.name = "T";
    tournament.folder = folder.path();
    Tournament imported;
    test::ScriptedPrompter prompter;
    // On failure, the prompter's first message is printed to explain why.
    ASSERT_TRUE(importArchiveFile(tournament, imported, folder.file("a.xml"), prompter))
        << prompter.texts()[0];

    ASSERT_EQ(imported.teamCount(), 1);
    const Team& team = imported.team(0);
    EXPECT_EQ(team.name, "Caf\xC3\xA9 & Co");
    // The imported team is numbered from 0; the archive's "T1" is not kept.
    EXPECT_EQ(team.ident, 0);
    EXPECT_EQ(team.members[0].name, "Ann");
    EXPECT_EQ(team.members[1].name, "unnamed speaker");
    EXPECT_EQ(team.home[0], "Northfield");
    // Expected classes: 7.6 rounds to 8, −3 is held at 0, 42 is held at 9, and no score gives 5.
    const std::pair<const char*, int> classes[] = {{"Ada", 8}, {"Bo", 0}, {"Cy", 9}, {"Di", 5}};
    ASSERT_EQ(imported.adjudicatorCount(), 4);
    for (int a = 0; a < 4; ++a) {
        EXPECT_EQ(imported.adjudicator(a).name, classes[a].first);
        EXPECT_EQ(imported.adjudicator(a).adjudicatorClass, classes[a].second) << classes[a].first;
    }
    // An institution without a text is named by its reference; one without any is the text import's.
    EXPECT_EQ(imported.adjudicator(1).home[1], "R");
    EXPECT_EQ(imported.adjudicator(0).home[0], "unnamed juror home");
    ASSERT_EQ(imported.venueCount, 1);
    EXPECT_EQ(imported.venues[0].name, "R\xE4um A"); // kept in the ANSI code page
}

TEST(ArchiveImportTest, ANotAllowedImportOrAnUnreadableFileChangesNothing) {
    test::TempFolder folder;
    // One byte over the size limit is refused before the contents count.
    folder.write("big.xml", std::string(kArchiveSizeLimit + 1, ' '));
    Tournament tournament;
    tournament.name = "T";
    tournament.folder = folder.path();
    Tournament imported;
    test::ScriptedPrompter prompter;
    EXPECT_FALSE(importArchiveFile(tournament, imported, folder.file("big.xml"), prompter));
    EXPECT_FALSE(importArchiveFile(tournament, imported, folder.file("missing.xml"), prompter));
    // Once a round is done, the import is refused with its own message, even for a missing file.
    tournament.roundsDone = 1;
    EXPECT_FALSE(importArchiveFile(tournament, imported, folder.file("missing.xml"), prompter));
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{
                  "'" + folder.file("big.xml") +
                      "' is larger than an archive of a tournament can be. Nothing was "
                      "imported.",
                  "Could not read '" + folder.file("missing.xml") + "'. Nothing was imported.",
                  "Teams and adjudicators can only be imported before the first round has been drawn."}));
}

} // namespace
} // namespace palavrine
