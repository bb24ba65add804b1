/*
 * Tests the teams XML file of a round. A round element carries branch, parent and knockout, and
 * inside it each team element holds name, ident, flags, institutions, optional results, position
 * history and members. writeTeams emits a fixed CRLF layout, which the string constants rebuild
 * piece by piece. readTeams turns the file back into the team list: it cuts long text to its
 * fields, replaces malformed UTF-8 and recounts pull-ups. On a damaged file it clears the list and
 * reports one message through the prompter. readTeamsRoundElement reads the round element alone.
 * Branch names are held in memory in Windows-1252 and stored in the file as UTF-8.
 */
#include "store/teams_file.h"

#include "model/tournament.h"
#include "store/adjudicators_file.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace palavrine {
namespace {

using test::ScriptedPrompter;
using test::TempFolder;

// Shared setup: the folder that relative file names resolve in, two members per team, and branch
// and parent both "main".
void prepare(Tournament& tournament, const TempFolder& folder) {
    tournament.folder = folder.path();
    tournament.teamSize = 2;
    tournament.branch.assignBytes("main");
    tournament.parent.assignBytes("main");
}

// Appends a blank team and sets only name and ident, so every other field keeps its blank value.
Team& addTestTeam(Tournament& tournament, std::string_view name, int32_t ident) {
    Team* team = tournament.appendBlankTeam();
    team->name.assignUtf8(name);
    team->ident = ident;
    return *team;
}

// The round element around a list of team elements, one per line.
std::string teamsXml(std::string_view teams) {
    return "<?xml version='1.0' encoding='utf-8'?>\n<round name=\"main\" parent=\"main\" knockout=\"no\">\n" +
           std::string(teams) + "</round>\n";
}

// Reads one team whose positions element holds the given text. {-99} marks a read that did not
// yield exactly one team, so it cannot be mistaken for any positions list.
std::vector<int32_t> positionsAfterReading(std::string_view positionsText) {
    TempFolder folder;
    folder.write("teams.xml", teamsXml("<team ident=\"1\"><positions>" + std::string(positionsText) +
                                       "</positions></team>\n"));
    Tournament tournament;
    prepare(tournament, folder);
    ScriptedPrompter prompter;
    EXPECT_TRUE(readTeams(tournament, "teams.xml", prompter));
    if (tournament.teamCount() != 1)
        return {-99};
    return tournament.team(0).positionsInOrder();
}

void fillTwoTeams(Tournament& tournament) {
    // The byte 0xE9 is é in Windows-1252; the header must show it as the UTF-8 bytes C3 A9.
    tournament.branch.assignBytes("Final\xE9"); // ANSI code page in memory
    tournament.knockout = true;
    // The name holds both quote kinds, an ampersand and an apostrophe, and each must be escaped as
    // an entity.
    Team& first = addTestTeam(tournament, "The \"Best\" & 'Co'", 4);
    first.pullups = 2;
    first.esl = first.special = true;
    // An inactive team is written with an empty inactive element.
    first.active = false;
    first.home[0].assignUtf8("Uni A");
    first.home[1].assignUtf8("Uni B");
    for (const int32_t position : {0, 3, 2})
        first.appendPosition(position);
    // Rank and points appear in the file only when writeTeams is asked for results.
    first.rankPoints = 12.5;
    first.speakerPoints = 301;
    first.members[0] = Member{FixedText<64>("Ann"), 150, 2};
    first.members[1] = Member{FixedText<64>("Bob"), 148, 2};
    Team& second = addTestTeam(tournament, "Z\xC3\xBCrich 1", 7);
    // 150000 is printed in its short general form, 1.5e+05, and reads back as 150000.
    second.rankPoints = 150000;
    // The second member stays blank, yet both member slots are written.
    second.members[0].name.assignUtf8("C\xC3\xA9");
}

// The team start ends after the institutions, so the results test can insert rank and points
// between the start and the end.
const std::string kFirstTeamStart =
    "  <team name=\"The &quot;Best&quot; &amp; &#39;Co&#39;\" ident=\"4\" pullups=\"2\">\r\n"
    "    <esl/>\r\n"
    "    <special/>\r\n"
    "    <inactive/>\r\n"
    "    <home>Uni A</home>\r\n"
    "    <home>Uni B</home>\r\n";
// Every position is followed by a blank, which the reader needs in order to take the last one.
const std::string kFirstTeamEnd = "    <positions>0 3 2 </positions>\r\n"
                                  "    <member name=\"Ann\">\r\n"
                                  "      <points>150</points>\r\n"
                                  "      <rounds>2</rounds>\r\n"
                                  "    </member>\r\n"
                                  "    <member name=\"Bob\">\r\n"
                                  "      <points>148</points>\r\n"
                                  "      <rounds>2</rounds>\r\n"
                                  "    </member>\r\n"
                                  "  </team>\r\n";
// A team with no institutions still gets one empty home element.
const std::string kSecondTeamStart = "  <team name=\"Z\xC3\xBCrich 1\" ident=\"7\" pullups=\"0\">\r\n"
                                     "    <home></home>\r\n";
const std::string kSecondTeamEnd = "    <positions></positions>\r\n"
                                   "    <member name=\"C\xC3\xA9\">\r\n"
                                   "      <points>0</points>\r\n"
                                   "      <rounds>0</rounds>\r\n"
                                   "    </member>\r\n"
                                   "    <member name=\"\">\r\n"
                                   "      <points>0</points>\r\n"
                                   "      <rounds>0</rounds>\r\n"
                                   "    </member>\r\n"
                                   "  </team>\r\n";
const std::string kHeader = "<?xml version='1.0' encoding='utf-8'?>\r\n"
                            "<round name=\"Final\xC3\xA9\" parent=\"main\" knockout=\"yes\">\r\n";

TEST(WriteTeams, WritesTheLayoutByteForByte) {
    TempFolder folder;
    Tournament tournament;
    prepare(tournament, folder);
    fillTwoTeams(tournament);

    // The count selects how many teams from the front of the list go into the file, and false
    // leaves results out.
    ASSERT_TRUE(writeTeams(tournament, "teams1-main.xml", tournament.teamCount(), false));
    EXPECT_EQ(folder.read("teams1-main.xml"),
              kHeader + kFirstTeamStart + kFirstTeamEnd + kSecondTeamStart + kSecondTeamEnd + "</round>\r\n");
}

TEST(WriteTeams, WithResultsAddsRankAndPointsAfterTheInstitutions) {
    TempFolder folder;
    Tournament tournament;
    prepare(tournament, folder);
    fillTwoTeams(tournament);

    ASSERT_TRUE(writeTeams(tournament, "teams1-main.$$$", tournament.teamCount(), true));
    // With results, rank and then points follow the home elements of each team.
    EXPECT_EQ(folder.read("teams1-main.$$$"),
              kHeader + kFirstTeamStart + "    <rank>12.5</rank>\r\n    <points>301</points>\r\n" +
                  kFirstTeamEnd + kSecondTeamStart +
                  "    <rank>1.5e+05</rank>\r\n    <points>0</points>\r\n" + kSecondTeamEnd + "</round>\r\n");
}

TEST(WriteTeams, WritesOnlyTheFirstCountTeamsAndAnEmptyRoundWithout) {
    TempFolder folder;
    Tournament tournament;
    prepare(tournament, folder);
    fillTwoTeams(tournament);

    ASSERT_TRUE(writeTeams(tournament, "one.xml", 1, false));
    EXPECT_EQ(folder.read("one.xml"), kHeader + kFirstTeamStart + kFirstTeamEnd + "</round>\r\n");
    // A count of 0 leaves the round element empty.
    ASSERT_TRUE(writeTeams(tournament, "none.xml", 0, false));
    EXPECT_EQ(folder.read("none.xml"), kHeader + "</round>\r\n");
    // A count beyond the list never reads past it.
    ASSERT_TRUE(writeTeams(tournament, "all.xml", 600, false));
    EXPECT_EQ(folder.read("all.xml"),
              kHeader + kFirstTeamStart + kFirstTeamEnd + kSecondTeamStart + kSecondTeamEnd + "</round>\r\n");
}

TEST(WriteTeams, FailsWhenTheFileCannotBeCreated) {
    TempFolder folder;
    Tournament tournament;
    prepare(tournament, folder);
    // The file cannot be created in a folder that does not exist.
    EXPECT_FALSE(writeTeams(tournament, "missing folder/teams1-main.xml", 0, false));
}

TEST(ReadTeams, ReadsBackWhatWasWrittenAndWritesItAgainUnchanged) {
    TempFolder folder;
    Tournament written;
    prepare(written, folder);
    fillTwoTeams(written);
    ASSERT_TRUE(writeTeams(written, "teams1.xml", written.teamCount(), true));

    Tournament tournament;
    prepare(tournament, folder);
    ScriptedPrompter prompter;
    // The reader takes its own output without any message.
    ASSERT_TRUE(readTeams(tournament, "teams1.xml", prompter));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(tournament.teamsLoaded);
    // The UTF-8 name in the file is turned back into the Windows-1252 byte 0xE9.
    EXPECT_EQ(tournament.branch.view(), "Final\xE9");
    EXPECT_EQ(tournament.parent.view(), "main");
    EXPECT_TRUE(tournament.knockout);
    ASSERT_EQ(tournament.teamCount(), 2);
    // Only the second team is active.
    EXPECT_EQ(tournament.activeTeamCount, 1);
    // nextTeamId is one past the largest ident read: 7 + 1 = 8.
    EXPECT_EQ(tournament.nextTeamId, 8);

    const Team& first = tournament.team(0);
    EXPECT_EQ(first.name.view(), "The \"Best\" & 'Co'");
    EXPECT_EQ(first.ident, 4);
    EXPECT_EQ(first.pullups, 0); // recounted from the earlier rounds, never taken from the file
    EXPECT_TRUE(first.esl);
    EXPECT_TRUE(first.special);
    EXPECT_FALSE(first.active);
    EXPECT_EQ(first.home[0].view(), "Uni A");
    EXPECT_EQ(first.home[1].view(), "Uni B");
    EXPECT_EQ(first.rankPoints, 12.5);
    EXPECT_EQ(first.speakerPoints, 301);
    EXPECT_EQ(first.positionsInOrder(), (std::vector<int32_t>{0, 3, 2}));
    EXPECT_EQ(first.members[1].name.view(), "Bob");
    EXPECT_EQ(first.members[1].points, 148);
    EXPECT_EQ(first.members[1].rounds, 2);

    const Team& second = tournament.team(1);
    EXPECT_TRUE(second.home[0].empty());
    EXPECT_TRUE(second.active);
    EXPECT_FALSE(second.esl);
    EXPECT_EQ(second.rankPoints, 150000);
    EXPECT_EQ(second.members[0].name.view(), "C\xC3\xA9");

    // Restoring pull-ups makes the data match the first write, so the second file must have the
    // same bytes.
    tournament.team(0).pullups = 2; // the only field the reader does not keep
    ASSERT_TRUE(writeTeams(tournament, "again.xml", tournament.teamCount(), true));
    EXPECT_EQ(folder.read("again.xml"), folder.read("teams1.xml"));
}

TEST(ReadTeams, TakesOnlyPositionsEndedByABlank) {
    struct Case {
        std::string text;
        std::vector<int32_t> positions;
    };
    // A number counts only when whitespace follows it. The first token that is not an accepted
    // position stops the reading, and only what came before it is kept, so "0 7 1 " keeps 0 alone
    // and "-1 2 " keeps nothing.
    const Case cases[] = {
        {"0 3 2 ", {0, 3, 2}},
        {"0 3 2", {0, 3}}, // the last number has nothing after it
        {"", {}},
        {"1\n2\t3 ", {1, 2, 3}},
        {"  3  ", {3}},
        {"-2 1 ", {-2, 1}}, // a round without a debate is part of the history
        // Anything that is not a position ends the text.
        {"0 7 1 ", {0}},
        {"0 x 1 ", {0}},
        {"-1 2 ", {}},
        {"2abc 1 ", {}},
        {"99999999999999999999 1 ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(positionsAfterReading(c.text), c.positions);
    }
}

TEST(ReadTeams, IgnoresUnknownAttributesAndElementsAndTheImportsExtras) {
    TempFolder folder;
    // The file carries things the reader skips: codepage attributes, a pullups value, a repeatless
    // attribute, rank and points without results, an adjuds element and a "Member" element whose
    // case does not match.
    folder.write(
        "teams.$$$",
        "<?xml version='1.0' encoding='utf-8'?>\r\n"
        "<round name=\"main\" parent=\"main\" knockout=\"no\" repeatless=\"0\">\r\n"
        "  <team codepage=\"1252\" name=\"A\" ident=\"0\" pullups=\"5\">\r\n"
        "    <home codepage=\"1252\">Uni</home>\r\n"
        "    <rank>0</rank>\r\n"
        "    <points>0</points>\r\n"
        "    <positions></positions>\r\n"
        "    <adjuds></adjuds>\r\n"
        "    <Member name=\"wrong case\"/>\r\n"
        "    <member name=\"x\">\r\n      <points>0</points>\r\n      <rounds>0</rounds>\r\n    </member>\r\n"
        "    <member name=\"y\">\r\n      <points>0</points>\r\n      <rounds>0</rounds>\r\n    </member>\r\n"
        "  </team>\r\n"
        "</round>\r\n");
    Tournament tournament;
    prepare(tournament, folder);
    tournament.knockout = true;
    ScriptedPrompter prompter;
    // A .$$$ name is read the same way as .xml.
    ASSERT_TRUE(readTeams(tournament, "teams.$$$", prompter));
    ASSERT_EQ(tournament.teamCount(), 1);
    const Team& team = tournament.team(0);
    EXPECT_EQ(team.name.view(), "A");
    // The file's pullups="5" is not taken.
    EXPECT_EQ(team.pullups, 0);
    EXPECT_EQ(team.home[0].view(), "Uni");
    EXPECT_EQ(team.members[0].name.view(), "x");
    EXPECT_EQ(team.members[1].name.view(), "y");
    // knockout="no" turns off the knockout the tournament had before reading.
    EXPECT_FALSE(tournament.knockout);
    // The only ident is 0, so the next one is 1.
    EXPECT_EQ(tournament.nextTeamId, 1);
}

TEST(ReadTeams, KeepsTwoInstitutionsAndCutsLongTextsToTheirFields) {
    TempFolder folder;
    const std::string longName(70, 'n');
    std::string accented; // 40 two-byte characters: 63 bytes would split the 32nd
    for (int k = 0; k < 40; ++k)
        accented += "\xC3\xA9";
    const std::string longText(3000, 'h');
    const std::string longBranch(200, 'b');
    // Three home elements are given but only two are kept. The member's points text has 1100
    // blanks before its digit.
    folder.write("teams.xml", "<round name=\"" + longBranch + "\" parent=\"main\">\n<team name=\"" +
                                  longName + "\" ident=\"3\"><home>" + longText + "</home><home>" + accented +
                                  "</home><home>third</home><member name=\"" + accented + "\"><points>" +
                                  std::string(1100, ' ') + "5</points></member></team>\n</round>\n");
    Tournament tournament;
    prepare(tournament, folder);
    ScriptedPrompter prompter;
    ASSERT_TRUE(readTeams(tournament, "teams.xml", prompter));
    ASSERT_EQ(tournament.teamCount(), 1);
    const Team& team = tournament.team(0);
    // Names and institutions keep at most 63 bytes.
    EXPECT_EQ(team.name.view(), longName.substr(0, 63));
    EXPECT_EQ(team.home[0].view(), longText.substr(0, 63));
    // A cut never splits a UTF-8 character, so 31 whole é fill 62 bytes.
    EXPECT_EQ(team.home[1].view(), accented.substr(0, 62));
    EXPECT_EQ(team.members[0].name.view(), accented.substr(0, 62));
    // The text is cut at 1023 bytes, before the digit: only blanks remain.
    EXPECT_EQ(team.members[0].points, 0);
    // The branch keeps 127 bytes.
    EXPECT_EQ(tournament.branch.view(), longBranch.substr(0, 127));
}

TEST(ReadTeams, ReplacesMalformedUtf8ByQuestionMarks) {
    TempFolder folder;
    // A lone 0xE9 is no valid UTF-8 sequence.
    folder.write("teams.xml",
                 teamsXml("<team name=\"Caf\xE9 Club\" ident=\"0\"><home>B\xE9ta</home></team>\n"));
    Tournament tournament;
    prepare(tournament, folder);
    ScriptedPrompter prompter;
    ASSERT_TRUE(readTeams(tournament, "teams.xml", prompter));
    ASSERT_EQ(tournament.teamCount(), 1);
    // Each malformed byte becomes one question mark and the rest of the text is kept.
    EXPECT_EQ(tournament.team(0).name.view(), "Caf? Club");
    EXPECT_EQ(tournament.team(0).home[0].view(), "B?ta");
}

TEST(ReadTeams, AFileWithoutTeamsGivesAnEmptyListAndNextIdZero) {
    TempFolder folder;
    folder.write("teams.xml", "<?xml version='1.0' encoding='utf-8'?>\r\n"
                              "<round name=\"main\" parent=\"main\" knockout=\"no\">\r\n</round>\r\n");
    Tournament tournament;
    prepare(tournament, folder);
    // A team from an earlier read must be cleared by reading a file without teams.
    addTestTeam(tournament, "old", 12);
    tournament.nextTeamId = 13;
    tournament.activeTeamCount = 1;
    ScriptedPrompter prompter;
    ASSERT_TRUE(readTeams(tournament, "teams.xml", prompter));
    EXPECT_EQ(tournament.teamCount(), 0);
    // With no ident read, the next ident starts again at 0.
    EXPECT_EQ(tournament.nextTeamId, 0);
    EXPECT_EQ(tournament.activeTeamCount, 0);
}

TEST(ReadTeams, AMissingFileLeavesTheListAndSaysNothing) {
    TempFolder folder;
    Tournament tournament;
    prepare(tournament, folder);
    addTestTeam(tournament, "kept", 5);
    tournament.teamsLoaded = true;
    ScriptedPrompter prompter;
    // An absent file is not treated as damaged: there is no message and the list is kept, but
    // teamsLoaded is cleared.
    EXPECT_FALSE(readTeams(tournament, "Data/teams9-main.xml", prompter));
    EXPECT_FALSE(tournament.teamsLoaded);
    ASSERT_EQ(tournament.teamCount(), 1);
    EXPECT_EQ(tournament.team(0).name.view(), "kept");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(ReadTeams, AMalformedFileIsReportedAndLeavesNoTeams) {
    TempFolder folder;
    folder.write("Data/teams2-main.xml", "<?xml version='1.0' encoding='utf-8'?>\r\n"
                                         "<round name=\"main\">\r\n"
                                         "  <team name=\"A\" ident=\"0\">\r\n"
                                         "  </team>\r\n"
                                         "  <team name=\"B\" ident=\"1\">\r\n"
                                         "</round>\r\n");
    Tournament tournament;
    prepare(tournament, folder);
    addTestTeam(tournament, "old", 3);
    tournament.teamsLoaded = true;
    ScriptedPrompter prompter;
    EXPECT_FALSE(readTeams(tournament, "Data/teams2-main.xml", prompter));
    EXPECT_FALSE(tournament.teamsLoaded);
    // A damaged file clears the list rather than keeping the old team or the first one read.
    EXPECT_EQ(tournament.teamCount(), 0);
    EXPECT_EQ(tournament.nextTeamId, 0);
    ASSERT_EQ(prompter.messages.size(), 1u);
    // The title and the "While reading" prefix come from the reader; the rest is the parser's
    // message with its line.
    EXPECT_EQ(prompter.messages[0].title, "Palavrine Error");
    EXPECT_EQ(prompter.messages[0].text, "While reading Data/teams2-main.xml:\n\nmismatched tag at line 6\n");

    // The next read starts afresh.
    folder.write("Data/teams2-main.xml", teamsXml("<team ident=\"2\"/>\n"));
    EXPECT_TRUE(readTeams(tournament, "Data/teams2-main.xml", prompter));
    EXPECT_EQ(tournament.teamCount(), 1);
}

TEST(ReadTeams, MessagesNameTheFileAsTheTournamentSeesIt) {
    TempFolder folder;
    TempFolder elsewhere;
    const std::string damaged = "<?xml version='1.0' encoding='utf-8'?>\r\n<round>\r\n<team>\r\n</round>\r\n";
    folder.write("Data/teams2-main.xml", damaged);
    folder.write("Data/adjudicators2-main.xml", damaged);
    elsewhere.write("teams.xml", damaged);
    // The shown name is relative to the tournament folder when the file lies inside it, whether
    // given relative or absolute, and is the full path otherwise. The adjudicators reader reports
    // the same way.
    const struct {
        bool teams;
        std::string path;
        std::string shown;
    } cases[] = {
        {true, "Data/teams2-main.xml", "Data/teams2-main.xml"},
        {true, folder.file("Data/teams2-main.xml"), "Data/teams2-main.xml"},
        {false, folder.file("Data/adjudicators2-main.xml"), "Data/adjudicators2-main.xml"},
        {true, elsewhere.file("teams.xml"), elsewhere.file("teams.xml")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Tournament tournament;
        prepare(tournament, folder);
        ScriptedPrompter prompter;
        EXPECT_FALSE(c.teams ? readTeams(tournament, c.path, prompter)
                             : readAdjudicators(tournament, c.path, prompter));
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, "While reading " + c.shown + ":\n\nmismatched tag at line 4\n");
    }
}

TEST(ReadTeams, RefusesFilesBeyondTheFormatAsDamaged) {
    std::string tooManyTeams;
    for (int ident = 0; ident < 513; ++ident)
        tooManyTeams += "<team ident=\"" + std::to_string(ident) + "\"/>\n";
    const std::string member = "<member name=\"m\"></member>";
    // A third member in a two-member team fails on its own line, 6. Two teams without an ident
    // clash as duplicates on the second one. 2147483647 is refused as an ident, and "inf" is
    // refused as rank points.
    struct Case {
        std::string teams;
        std::string message;
    };
    // teamsXml puts the first team on line 3.
    const Case cases[] = {
        {tooManyTeams, "too many teams at line 515"},
        {"<team ident=\"0\">\n" + member + "\n" + member + "\n" + member + "\n</team>\n",
         "too many members in a team at line 6"},
        {"<team ident=\"0\"/>\n<team ident=\"-4\"/>\n", "negative team ident at line 4"},
        {"<team ident=\"0\"/>\n<team ident=\"1\"/>\n<team ident=\"0\"/>\n", "duplicate team ident at line 5"},
        {"<team name=\"no ident\"/>\n<team name=\"no ident either\"/>\n", "duplicate team ident at line 4"},
        {"<team ident=\"2147483647\"/>\n", "team ident out of range at line 3"},
        {"<team ident=\"0\"><rank>inf</rank></team>\n", "rank points out of range at line 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempFolder folder;
        folder.write("teams.xml", teamsXml(c.teams));
        Tournament tournament;
        prepare(tournament, folder);
        // Set so the test shows that rejection clears it.
        tournament.teamsLoaded = true;
        ScriptedPrompter prompter;
        EXPECT_FALSE(readTeams(tournament, "teams.xml", prompter));
        EXPECT_FALSE(tournament.teamsLoaded);
        // Nothing of a rejected file is kept, not even the teams before the failing line.
        EXPECT_EQ(tournament.teamCount(), 0);
        EXPECT_EQ(tournament.activeTeamCount, 0);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].title, "Palavrine Error");
        EXPECT_EQ(prompter.messages[0].text, "While reading teams.xml:\n\n" + c.message + "\n");
    }
}

TEST(ReadTeams, Reads512TeamsAndAsManyMembersAsTheTeamSize) {
    std::string teams;
    // Even idents 0, 2, ..., 1022, all inactive.
    for (int ident = 0; ident < 512; ++ident)
        teams += "<team ident=\"" + std::to_string(ident * 2) + "\"><inactive/></team>\n";
    teams += "";
    TempFolder folder;
    folder.write("teams.xml", teamsXml(teams));
    Tournament tournament;
    prepare(tournament, folder);
    ScriptedPrompter prompter;
    ASSERT_TRUE(readTeams(tournament, "teams.xml", prompter));
    EXPECT_EQ(tournament.teamCount(), 512);
    EXPECT_EQ(tournament.activeTeamCount, 0);
    // The largest ident is 1022, so the next is 1023.
    EXPECT_EQ(tournament.nextTeamId, 1023);

    folder.write("three.xml", teamsXml("<team ident=\"0\"><member name=\"a\"/><member name=\"b\"/>"
                                       "<member name=\"c\"/></team>\n"));
    // A third member is accepted once the team size allows three.
    tournament.teamSize = 3;
    ASSERT_TRUE(readTeams(tournament, "three.xml", prompter));
    EXPECT_EQ(tournament.team(0).members[2].name.view(), "c");
}

} // namespace
} // namespace palavrine

namespace palavrine {
namespace {

// A branch named with a character outside Latin-1 (the euro sign, 0x80 in Windows-1252) must come
// back as the same byte, or the round's files would be looked for under another name.
TEST(ReadTeams, BranchNamesRoundTripThroughTheCodePage) {
    test::TempFolder folder;
    Tournament written;
    written.folder = folder.path();
    written.teamSize = 2;
    written.branch.assignBytes("\x80uro");
    written.parent.assignBytes("main");
    // A count of 0 writes the round element alone, which is all this test needs.
    ASSERT_TRUE(writeTeams(written, "teams1.xml", 0, false));
    // On disk the byte appears as the UTF-8 euro sign, E2 82 AC.
    EXPECT_NE(folder.read("teams1.xml").find("name=\"\xE2\x82\xACuro\""), std::string::npos);

    Tournament read;
    read.folder = folder.path();
    read.teamSize = 2;
    test::ScriptedPrompter prompter;
    ASSERT_TRUE(readTeams(read, "teams1.xml", prompter));
    EXPECT_EQ(read.branch.view(), "\x80uro");

    Tournament peeked;
    peeked.folder = folder.path();
    // readTeamsRoundElement converts the names the same way.
    ASSERT_TRUE(readTeamsRoundElement(peeked, "teams1.xml"));
    EXPECT_EQ(peeked.branch.view(), "\x80uro");
    EXPECT_EQ(peeked.parent.view(), "main");
}

TEST(ReadTeamsRoundElement, ReadsTheBranchNamesAloneOrLeavesTheFileToReadTeams) {
    TempFolder folder;
    Tournament tournament;
    prepare(tournament, folder);
    // This team must survive, since only the round element is read.
    addTestTeam(tournament, "Kept", 3);
    // A damaged team list does not matter: only the round element is read.
    folder.write("damaged.xml", "<?xml version='1.0'?>\n<round name=\"b2\" parent=\"b1\" knockout=\"yes\">"
                                "<team ident=\"-4\"><member></round>");
    ASSERT_TRUE(readTeamsRoundElement(tournament, "damaged.xml"));
    EXPECT_EQ(tournament.branch.view(), "b2");
    EXPECT_EQ(tournament.parent.view(), "b1");
    EXPECT_TRUE(tournament.knockout);
    EXPECT_EQ(tournament.teamCount(), 1);

    // Whatever does not start with a whole round element is not guessed at.
    for (const char* content : {"<teams><round name=\"x\"/></teams>", "<round name=\"a>b\" parent=\"y\">",
                                "<?xml version='1.0'?>\n<round name=\"x\"", "not xml"}) {
        SCOPED_TRACE(content);
        folder.write("other.xml", content);
        // Refused here: a root that is not round, a > inside an attribute value, a round start tag
        // never closed, and text that is not XML.
        EXPECT_FALSE(readTeamsRoundElement(tournament, "other.xml"));
        // A refused file leaves the branch from the earlier read.
        EXPECT_EQ(tournament.branch.view(), "b2");
    }
    // A missing file also returns false.
    EXPECT_FALSE(readTeamsRoundElement(tournament, "missing.xml"));
}

} // namespace
} // namespace palavrine
