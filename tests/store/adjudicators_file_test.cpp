/*
 * Checks the adjudicators XML file through writeAdjudicators and readAdjudicators, with a
 * temporary folder as the tournament folder and a scripted prompter that records every message. A
 * fixed two-adjudicator document with CRLF line ends is the exact layout the writer must produce,
 * and reading it back and writing again must reproduce it byte for byte. Hand-written XML, wrapped
 * by a helper with LF line ends, checks how elements fill fixed slots, how long texts are cut, and
 * how out-of-range values are clamped. Other cases check that a missing file stays silent, and
 * that a damaged file is reported once while the adjudicators completed before the fault are kept.
 */
#include "store/adjudicators_file.h"

#include "model/tournament.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace palavrine {
namespace {

using test::ScriptedPrompter;
using test::TempFolder;

// The adjudicator is appended blank, and only its name and id are set here.
Adjudicator& addTestAdjudicator(Tournament& tournament, std::string_view name, int32_t id) {
    Adjudicator* adjudicator = tournament.appendBlankAdjudicator();
    adjudicator->name.assignUtf8(name);
    adjudicator->id = id;
    return *adjudicator;
}

std::string adjudicatorsXml(std::string_view adjudicators) {
    return "<?xml version='1.0' encoding='utf-8'?>\n<adjudicators>\n" + std::string(adjudicators) +
           "</adjudicators>\n";
}

// This is the exact writer layout. The home attribute repeats the first institution. Only
// non-empty home, attrib and teamconflict slots get elements, and attrib carries its 1-based slot
// as nr, so slot 2 becomes nr="3". Special is an empty element. An adjudicator with nothing set
// writes just its opening and closing tags.
const std::string kTwoAdjudicators = "<?xml version='1.0' encoding='utf-8'?>\r\n"
                                     "<adjudicators>\r\n"
                                     "  <adjud name=\"Ann &amp; Co\" class=\"7\" home=\"Uni A\" id=\"3\">\r\n"
                                     "    <home>Uni A</home>\r\n"
                                     "    <home>Uni C</home>\r\n"
                                     "    <attrib nr=\"1\">chair</attrib>\r\n"
                                     "    <attrib nr=\"3\">&lt;trainee&gt;</attrib>\r\n"
                                     "    <teamconflict>4</teamconflict>\r\n"
                                     "    <teamconflict>7</teamconflict>\r\n"
                                     "      <special/>\r\n"
                                     "  </adjud>\r\n"
                                     "  <adjud name=\"B\xC3\xA9\x61\" class=\"0\" home=\"\" id=\"0\">\r\n"
                                     "  </adjud>\r\n"
                                     "</adjudicators>\r\n";

// The gaps are deliberate: home[1], attrib[1], and conflicts 1 and 3 are left empty or -1, so the
// writer has to skip them.
void fillTwoAdjudicators(Tournament& tournament) {
    Adjudicator& first = addTestAdjudicator(tournament, "Ann & Co", 3);
    first.adjudicatorClass = 7;
    first.home[0].assignUtf8("Uni A");
    first.home[2].assignUtf8("Uni C");
    first.attrib[0].assignUtf8("chair");
    first.attrib[2].assignUtf8("<trainee>");
    first.teamconflict = {4, -1, 7, -1};
    first.special = true;
    addTestAdjudicator(tournament, "B\xC3\xA9\x61", 0);
}

TEST(WriteAdjudicators, WritesTheLayoutByteForByte) {
    TempFolder folder;
    Tournament tournament;
    tournament.folder = folder.path();
    fillTwoAdjudicators(tournament);
    ASSERT_TRUE(writeAdjudicators(tournament, "adjudicators1-main.xml"));
    EXPECT_EQ(folder.read("adjudicators1-main.xml"), kTwoAdjudicators);
}

// No adjudicators means the root element alone, still with CRLF line ends.
TEST(WriteAdjudicators, AnEmptyListIsTheRootAloneAndReadsBackEmpty) {
    TempFolder folder;
    Tournament tournament;
    tournament.folder = folder.path();
    ASSERT_TRUE(writeAdjudicators(tournament, "adjudicators1-main.xml"));
    EXPECT_EQ(folder.read("adjudicators1-main.xml"),
              "<?xml version='1.0' encoding='utf-8'?>\r\n<adjudicators>\r\n</adjudicators>\r\n");

    // The reader is pre-filled with an old adjudicator and a next id of 10, to show that a read
    // replaces the list and recomputes the next id.
    Tournament reader;
    reader.folder = folder.path();
    addTestAdjudicator(reader, "old", 9);
    reader.nextAdjudicatorId = 10;
    ScriptedPrompter prompter;
    ASSERT_TRUE(readAdjudicators(reader, "adjudicators1-main.xml", prompter));
    EXPECT_EQ(reader.adjudicatorCount(), 0);
    // The next id is 0 when the list is empty.
    EXPECT_EQ(reader.nextAdjudicatorId, 0);
    EXPECT_TRUE(reader.adjudicatorsLoaded);
}

// The writer does not create missing folders, so a path through one fails.
TEST(WriteAdjudicators, FailsWhenTheFileCannotBeCreated) {
    TempFolder folder;
    Tournament tournament;
    tournament.folder = folder.path();
    EXPECT_FALSE(writeAdjudicators(tournament, "missing folder/adjudicators1-main.xml"));
}

TEST(ReadAdjudicators, ReadsBackWhatWasWrittenWithInstitutionsClosedUp) {
    TempFolder folder;
    folder.write("adjudicators.xml", kTwoAdjudicators);
    Tournament tournament;
    tournament.folder = folder.path();
    ScriptedPrompter prompter;
    ASSERT_TRUE(readAdjudicators(tournament, "adjudicators.xml", prompter));
    EXPECT_TRUE(prompter.messages.empty());
    ASSERT_EQ(tournament.adjudicatorCount(), 2);
    // The next id is the largest id read plus one: 3 + 1 = 4.
    EXPECT_EQ(tournament.nextAdjudicatorId, 4);

    const Adjudicator& first = tournament.adjudicator(0);
    EXPECT_EQ(first.name.view(), "Ann & Co");
    EXPECT_EQ(first.adjudicatorClass, 7);
    EXPECT_EQ(first.id, 3);
    EXPECT_EQ(first.home[0].view(), "Uni A");
    // Home elements fill slots in order, so "Uni C", written from slot 2, lands in slot 1.
    EXPECT_EQ(first.home[1].view(), "Uni C");
    EXPECT_TRUE(first.home[2].empty());
    EXPECT_EQ(first.attrib[0].view(), "chair");
    EXPECT_TRUE(first.attrib[1].empty());
    // Attribs go to the slot their nr names, so the gap at slot 1 stays.
    EXPECT_EQ(first.attrib[2].view(), "<trainee>");
    // Conflicts close up as well: {4, -1, 7, -1} written comes back as {4, 7, -1, -1}.
    EXPECT_EQ(first.teamconflict, (std::array<int32_t, 4>{4, 7, -1, -1}));
    EXPECT_TRUE(first.special);

    const Adjudicator& second = tournament.adjudicator(1);
    EXPECT_EQ(second.name.view(), "B\xC3\xA9\x61");
    EXPECT_FALSE(second.special);
    EXPECT_TRUE(second.home[0].empty());

    // Closing up the institutions does not change what is written.
    ASSERT_TRUE(writeAdjudicators(tournament, "again.xml"));
    // The writer skips empty slots, so where a value sat among the home and conflict slots does
    // not change the output.
    EXPECT_EQ(folder.read("again.xml"), kTwoAdjudicators);
}

// Found by fuzzing: an adjudicator with a second institution but no first. The slots close up on the
// next read, so the second writing is the first that stays as it is.
TEST(ReadAdjudicators, ASecondInstitutionWithoutAFirstMovesUpOnceAndThenStays) {
    TempFolder folder;
    // The root is not named "adjudicators" and the adjudicator has no id, yet the read still
    // succeeds.
    folder.write("adjudicators.xml", "<a><adjud><home></home><home>v</home></adjud></a>");
    ScriptedPrompter prompter;
    // Each pass reads the previous file and writes the next, from adjudicators.xml to 1.xml, 2.xml
    // and 3.xml.
    std::array<Tournament, 3> passes;
    const std::array<const char*, 4> files = {"adjudicators.xml", "1.xml", "2.xml", "3.xml"};
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        passes[pass].folder = folder.path();
        ASSERT_TRUE(readAdjudicators(passes[pass], files[pass], prompter));
        ASSERT_TRUE(writeAdjudicators(passes[pass], files[pass + 1]));
    }
    // On the first read, the empty first home element keeps slot 0 empty, so "v" lands in slot 1.
    EXPECT_TRUE(passes[0].adjudicator(0).home[0].empty());
    EXPECT_EQ(passes[0].adjudicator(0).home[1].view(), "v");
    // The second read finds "v" as its first home element, so it moves to slot 0.
    EXPECT_EQ(passes[1].adjudicator(0).home[0].view(), "v");
    EXPECT_TRUE(passes[1].adjudicator(0).home[1].empty());
    // 1.xml was written from an empty slot 0 and 2.xml from "v" in slot 0, so they differ; after
    // that the content is stable.
    EXPECT_NE(folder.read("1.xml"), folder.read("2.xml"));
    EXPECT_EQ(folder.read("2.xml"), folder.read("3.xml"));
}

TEST(ReadAdjudicators, FillsSlotsAsTheElementsSay) {
    TempFolder folder;
    folder.write(
        "adjudicators.xml",
        adjudicatorsXml("<adjud name=\"A\" home=\"From attribute\" class=\"3\" id=\"5\" namecp=\"1252\">\n"
                        "<home>First</home><home>2</home><home>3</home><home>4</home><home>5</home>\n"
                        "<teamconflict>1</teamconflict><teamconflict>2</teamconflict>\n"
                        "<teamconflict>3</teamconflict><teamconflict>4</teamconflict>\n"
                        "<teamconflict>5</teamconflict>\n"
                        "<attrib nr=\"3\">third</attrib><attrib>first</attrib>\n"
                        "<attrib nr=\"0\">none</attrib><attrib nr=\"5\">none</attrib>\n"
                        "<attrib nr=\"x\">none</attrib>\n"
                        "</adjud>\n"
                        "<adjud name=\"B\" home=\"Only attribute\" class=\"12\" id=\"2\"/>\n"
                        "<adjud name=\"C\" class=\"-3\" id=\"1\"/>\n"
                        "<adjud name=\"D\" class=\"abc\" id=\"0\"/>\n"));
    Tournament tournament;
    tournament.folder = folder.path();
    ScriptedPrompter prompter;
    ASSERT_TRUE(readAdjudicators(tournament, "adjudicators.xml", prompter));
    // Four adjudicators are read, with ids 5, 2, 1 and 0 in file order.
    ASSERT_EQ(tournament.adjudicatorCount(), 4);
    // The next id is the largest id plus one, 5 + 1 = 6, whatever the file order.
    EXPECT_EQ(tournament.nextAdjudicatorId, 6);

    const Adjudicator& first = tournament.adjudicator(0);
    EXPECT_EQ(first.home[0].view(), "First"); // the first element replaces the attribute
    // There are only four home slots, so the fifth home element is dropped.
    EXPECT_EQ(first.home[3].view(), "4");
    // There are only four conflict slots, so the fifth conflict is dropped.
    EXPECT_EQ(first.teamconflict, (std::array<int32_t, 4>{1, 2, 3, 4}));
    // An attrib with no nr lands in slot 0. nr values of 0, 5 and "x" are dropped, which leaves
    // slots 1 and 3 empty.
    EXPECT_EQ(first.attrib[0].view(), "first");
    EXPECT_TRUE(first.attrib[1].empty());
    EXPECT_EQ(first.attrib[2].view(), "third");
    EXPECT_TRUE(first.attrib[3].empty());

    EXPECT_EQ(tournament.adjudicator(1).home[0].view(), "Only attribute");
    // Class 12 is clamped to 9, while -3 and the non-numeric "abc" both become 0.
    EXPECT_EQ(tournament.adjudicator(1).adjudicatorClass, 9);
    EXPECT_EQ(tournament.adjudicator(2).adjudicatorClass, 0);
    EXPECT_EQ(tournament.adjudicator(3).adjudicatorClass, 0);
}

TEST(ReadAdjudicators, CutsLongTextsToTheirFields) {
    const std::string longText(2000, 't');
    std::string accented; // 70 two-byte characters: 127 bytes would split the 64th
    for (int k = 0; k < 70; ++k)
        accented += "\xC3\xA9";
    TempFolder folder;
    // The accented name and attrib come to 140 bytes, the home text to 2000 bytes, and the
    // conflict text to 1101 bytes with the digit last.
    folder.write("adjudicators.xml",
                 adjudicatorsXml("<adjud name=\"" + accented + "\" id=\"0\"><home>" + longText +
                                 "</home><attrib>" + accented + "</attrib>" + "<teamconflict>" +
                                 std::string(1100, ' ') + "9</teamconflict></adjud>\n"));
    Tournament tournament;
    tournament.folder = folder.path();
    ScriptedPrompter prompter;
    ASSERT_TRUE(readAdjudicators(tournament, "adjudicators.xml", prompter));
    const Adjudicator& adjudicator = tournament.adjudicator(0);
    // The name is cut to 126 bytes, 63 whole characters, instead of 127, which would split the
    // 64th.
    EXPECT_EQ(adjudicator.name.view(), accented.substr(0, 126));
    // Single-byte text is cut at the full 127 bytes.
    EXPECT_EQ(adjudicator.home[0].view(), longText.substr(0, 127));
    EXPECT_EQ(adjudicator.attrib[0].view(), accented.substr(0, 126));
    EXPECT_EQ(adjudicator.teamconflict[0], 0); // cut at 1023 bytes, before the digit
}

// A missing file returns false, clears the loaded flag, and leaves the adjudicators already in
// memory in place.
TEST(ReadAdjudicators, AMissingFileLeavesTheListAndSaysNothing) {
    TempFolder folder;
    Tournament tournament;
    tournament.folder = folder.path();
    addTestAdjudicator(tournament, "kept", 1);
    tournament.adjudicatorsLoaded = true;
    ScriptedPrompter prompter;
    EXPECT_FALSE(readAdjudicators(tournament, "Data/adjudicators4-main.xml", prompter));
    EXPECT_FALSE(tournament.adjudicatorsLoaded);
    EXPECT_EQ(tournament.adjudicatorCount(), 1);
    // No message is shown for a missing file.
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(ReadAdjudicators, ADamagedFileIsReportedAndKeepsTheAdjudicatorsCompletedBeforeIt) {
    std::string tooMany;
    for (int id = 0; id < 513; ++id)
        tooMany += "<adjud id=\"" + std::to_string(id) + "\"/>\n";
    // Each case holds the adjudicator lines, the reason expected in the error message, and how
    // many adjudicators survive the read.
    struct Case {
        std::string adjudicators;
        std::string message;
        int kept;
    };
    // adjudicatorsXml puts the first adjudicator on line 3.
    const Case cases[] = {
        {"<adjud name=\"A\" id=\"0\"/>\n<adjud name=\"B\" id=\"1\">\n<home>x</adjud>\n",
         "mismatched tag at line 5", 1},
        {tooMany, "too many adjudicators at line 515", 512},
        {"<adjud id=\"0\"/>\n<adjud id=\"-1\"/>\n", "negative adjudicator id at line 4", 1},
        {"<adjud id=\"4\"/>\n<adjud id=\"5\"/>\n<adjud id=\"4\"/>\n", "duplicate adjudicator id at line 5",
         2},
        {"<adjud name=\"no id\"/>\n<adjud name=\"no id either\"/>\n", "duplicate adjudicator id at line 4",
         1},
        {"<adjud id=\"99999999999\"/>\n", "adjudicator id out of range at line 3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempFolder folder;
        folder.write("Data/adjudicators1-main.xml", adjudicatorsXml(c.adjudicators));
        Tournament tournament;
        tournament.folder = folder.path();
        // The flag is set beforehand, so the check below shows that a failed read clears it.
        tournament.adjudicatorsLoaded = true;
        ScriptedPrompter prompter;
        EXPECT_FALSE(readAdjudicators(tournament, "Data/adjudicators1-main.xml", prompter));
        EXPECT_FALSE(tournament.adjudicatorsLoaded);
        EXPECT_EQ(tournament.adjudicatorCount(), c.kept);
        // The next id is recomputed from the survivors, e.g. ids 4 and 5 kept give 6; with none
        // kept it is 0.
        EXPECT_EQ(tournament.nextAdjudicatorId, c.kept > 0 ? tournament.largestAdjudicatorId() + 1 : 0);
        // A damaged file produces exactly one message.
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].title, "Palavrine Error");
        // The message names the file as given, then a blank line, then the reason with the line it
        // was found on.
        EXPECT_EQ(prompter.messages[0].text,
                  "While reading Data/adjudicators1-main.xml:\n\n" + c.message + "\n");
    }
}

} // namespace
} // namespace palavrine
