/*
 * Tests the tournament settings form, which copies a tournament's name, rules flag and venue table
 * into editable fields, lets the user select, rename, flag, add and remove venues, and writes them
 * back through apply. The tests drive the form the way a dialog would. They build it from a
 * Tournament, call select before any per-venue setter, then call apply with a prompter that
 * receives any alert. Which controls are enabled depends on how far the tournament has got, so
 * fresh, drawn, earlier-round and completed tournaments are compared. The helpers that format,
 * parse and clean venue lines and names are checked on their own, and so is the step that saves
 * the venue and settings files.
 */
#include "tabroom/settings_form.h"

#include "fixture_tournament.h"
#include "store/settings_file.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

using test::OpenFixture;
using test::ScriptedPrompter;

// A tournament that has not started: no round completed, none drawn, venues as given.
struct FreshTournament {
    Tournament tournament;
    explicit FreshTournament(std::initializer_list<std::pair<const char*, bool>> venues) {
        // The blank-name test expects this name to survive a refused apply.
        tournament.name = "Spring Open";
        int index = 0;
        for (const auto& [name, special] : venues)
            tournament.setVenue(index++, name, special);
    }
};

TEST(VenueLine, IsWrittenAndReadBack) {
    // venueLineText writes the number it is given, a dot and a blank, then "[SN] " only for a
    // flagged venue, then the name: 12 and a flagged "Lift room" give "12. [SN] Lift room".
    EXPECT_EQ(venueLineText(3, {"Hall B", false}), "3. Hall B");
    EXPECT_EQ(venueLineText(12, {"Lift room", true}), "12. [SN] Lift room");

    VenueLine venue;
    // Parsing drops the number and turns the mark back into specialNeeds.
    ASSERT_TRUE(parseVenueLine("12. [SN] Lift room", venue));
    EXPECT_EQ(venue.name, "Lift room");
    EXPECT_TRUE(venue.specialNeeds);
    ASSERT_TRUE(parseVenueLine("3. [SN]x", venue)); // no blank after the mark: part of the name
    EXPECT_EQ(venue.name, "[SN]x");
    EXPECT_FALSE(venue.specialNeeds);
    // Text with no leading number, or with no blank after the dot, is refused.
    EXPECT_FALSE(parseVenueLine("Hall B", venue));
    EXPECT_FALSE(parseVenueLine("3.Hall B", venue));
}

TEST(VenueNames, LoseControlCharactersAndAreCutToWhatTheTableTakes) {
    // Carriage returns, line feeds and tabs are removed rather than replaced, so the words run
    // together.
    EXPECT_EQ(cleanVenueName("Room\r\nA\t1"), "RoomA1");
    // The cut keeps the first characters: 40 of them become 31.
    EXPECT_EQ(cleanVenueName(std::string(40, 'v')), std::string(31, 'v'));
    // Tournament names lose the same control characters and also the DEL character at the end.
    EXPECT_EQ(cleanTournamentName("Spring\r\nOpen\x7f"), "SpringOpen");
}

// The fixture is saved with three rounds completed and two venues, the second flagged.
TEST(SettingsForm, FillsFromTheTournament) {
    OpenFixture open;
    SettingsForm form(open.tournament);
    EXPECT_EQ(form.name, "Three Rounds Open");
    EXPECT_EQ(form.lines(), (std::vector<std::string>{"1. Room A", "2. [SN] Room B"}));
    EXPECT_EQ(form.positionText(), "3 rounds completed (main branch)");
    // Nothing is selected at first (-1), so the name input and Remove are off while Add is on.
    EXPECT_EQ(form.selected(), -1);
    EXPECT_FALSE(form.nameInputEnabled());
    EXPECT_FALSE(form.removeVenueEnabled());
    EXPECT_TRUE(form.addVenueEnabled());
}

// Once a round is completed the rules checkbox is disabled and apply keeps wudcRules as it was,
// even though apply itself succeeds.
TEST(SettingsForm, TheWudcRulesAreFixedOnceARoundIsCompleted) {
    OpenFixture open;
    ASSERT_TRUE(open.tournament.wudcRules);
    SettingsForm form(open.tournament);
    EXPECT_FALSE(form.wudcEnabled());
    form.wudcRules = false;
    ASSERT_TRUE(form.apply(open.tournament, open.prompter));
    EXPECT_TRUE(open.tournament.wudcRules);

    FreshTournament fresh({});
    SettingsForm freshForm(fresh.tournament);
    // A tournament with no round completed lets the rules change through.
    EXPECT_TRUE(freshForm.wudcEnabled());
    freshForm.wudcRules = false;
    ASSERT_TRUE(freshForm.apply(fresh.tournament, open.prompter));
    EXPECT_FALSE(fresh.tournament.wudcRules);
}

TEST(SettingsForm, AddsRenamesAndRemovesVenuesBeforeTheFirstDraw) {
    FreshTournament fresh({{"Room A", false}, {"Room B", true}, {"Room C", false}});
    SettingsForm form(fresh.tournament);

    form.select(1);
    EXPECT_EQ(form.selectedName(), "Room B");
    EXPECT_TRUE(form.selectedSpecial());
    EXPECT_TRUE(form.removeVenueEnabled());
    // The line break is removed from the name as it is set, and the flag is cleared on the same
    // venue.
    form.setSelectedName("Lecture\r\nHall");
    form.setSelectedSpecial(false);
    EXPECT_EQ(form.lines()[1], "2. LectureHall");

    ASSERT_TRUE(form.addVenue());
    EXPECT_EQ(form.selected(), 3);
    EXPECT_EQ(form.lines()[3], "4. unnamed");

    form.select(0);
    // Removing index 0 shifts the others up and keeps the selection at index 0, now "LectureHall".
    ASSERT_TRUE(form.removeVenue());
    EXPECT_EQ(form.lines(), (std::vector<std::string>{"1. LectureHall", "2. Room C", "3. unnamed"}));
    EXPECT_EQ(form.selected(), 0);
    form.select(2);
    // Removing the last of three entries moves the selection to the new last entry, index 1.
    ASSERT_TRUE(form.removeVenue());
    EXPECT_EQ(form.selected(), 1);
    // Two more removals empty the list; the selection becomes -1 and Remove turns off.
    ASSERT_TRUE(form.removeVenue());
    ASSERT_TRUE(form.removeVenue());
    EXPECT_EQ(form.selected(), -1);
    EXPECT_FALSE(form.removeVenueEnabled());
}

// Enter moves to the next venue and appends one only from the last: from index 0 it selects 1 with
// the size still 2, then from 1 it adds index 2.
TEST(SettingsForm, EnterOnTheLastVenueAddsTheNextOne) {
    FreshTournament fresh({{"Room A", false}, {"Room B", false}});
    SettingsForm form(fresh.tournament);
    form.select(0);
    EXPECT_TRUE(form.venueNameEnter());
    EXPECT_EQ(form.selected(), 1);
    EXPECT_EQ(form.venues().size(), 2u);
    EXPECT_TRUE(form.venueNameEnter());
    EXPECT_EQ(form.selected(), 2);
    EXPECT_EQ(form.lines().back(), "3. unnamed");
}

// Remove is off once rounds are completed, once the round has debates, or when the round shown is
// not the latest; in the last case Add is off too.
TEST(SettingsForm, VenuesCannotBeRemovedOnceTheTournamentHasStarted) {
    OpenFixture open; // three rounds completed and a draw
    SettingsForm form(open.tournament);
    form.select(0);
    EXPECT_FALSE(form.removeVenueEnabled());
    // removeVenue refuses by itself too, not only through the disabled control.
    EXPECT_FALSE(form.removeVenue());

    FreshTournament drawn({{"Room A", false}});
    // A single debate is enough for the round to count as drawn.
    drawn.tournament.createDebates(1);
    SettingsForm drawnForm(drawn.tournament);
    drawnForm.select(0);
    EXPECT_FALSE(drawnForm.removeVenueEnabled());

    FreshTournament earlier({{"Room A", false}});
    earlier.tournament.isLatestRound = false;
    SettingsForm earlierForm(earlier.tournament);
    earlierForm.select(0);
    EXPECT_FALSE(earlierForm.removeVenueEnabled());
    EXPECT_FALSE(earlierForm.addVenueEnabled());
}

TEST(SettingsForm, AddingStopsAtTheVenueTable) {
    FreshTournament fresh({});
    SettingsForm form(fresh.tournament);
    // Each of the kMaxVenues additions must succeed before the table is full.
    for (int i = 0; i < kMaxVenues; ++i)
        ASSERT_TRUE(form.addVenue());
    EXPECT_FALSE(form.addVenueEnabled());
    EXPECT_FALSE(form.addVenue());
    // The prompter is a temporary owned by the unique_ptr until the end of the full expression.
    ASSERT_TRUE(form.apply(fresh.tournament, *std::make_unique<ScriptedPrompter>()));
    EXPECT_EQ(fresh.tournament.venueCount, kMaxVenues);
}

// apply cleans the name, writes venues in list order and sets venueCount to the list's size: three
// minus one removed leaves 2, with "Room B" still at index 1.
TEST(SettingsForm, OkStoresNameAndVenuesAndShrinksTheTable) {
    FreshTournament fresh({{"Room A", false}, {"Room B", false}, {"Room C", false}});
    SettingsForm form(fresh.tournament);
    form.name = "Autumn\nCup";
    form.select(2);
    ASSERT_TRUE(form.removeVenue());
    form.select(0);
    form.setSelectedSpecial(true);
    ScriptedPrompter prompter;
    ASSERT_TRUE(form.apply(fresh.tournament, prompter));
    EXPECT_EQ(fresh.tournament.name, "AutumnCup");
    EXPECT_EQ(fresh.tournament.venueCount, 2);
    EXPECT_TRUE(fresh.tournament.venues[0].specialNeeds);
    EXPECT_EQ(fresh.tournament.venues[1].name.str(), "Room B");
}

TEST(SettingsForm, OkRefusesABlankTournamentName) {
    // Empty, all blanks and only a line break are each refused as a blank name.
    for (const char* blank : {"", "   ", "\r\n"}) {
        SCOPED_TRACE(blank);
        FreshTournament fresh({{"Room A", false}});
        SettingsForm form(fresh.tournament);
        form.name = blank;
        form.select(0);
        form.setSelectedName("Changed");
        ScriptedPrompter prompter;
        // apply returns false, shows one alert and changes nothing, not even the venue renamed in
        // the same form.
        EXPECT_FALSE(form.apply(fresh.tournament, prompter));
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].title, "Palavrine Alert");
        EXPECT_EQ(prompter.messages[0].text, kBlankTournamentName);
        EXPECT_EQ(fresh.tournament.name, "Spring Open");
        EXPECT_EQ(fresh.tournament.venues[0].name.str(), "Room A");
    }
}

// After apply, the save writes the venue table to the round's data file and the settings file that
// readSettings reads back.
TEST(SaveVenuesAndSettings, WritesFilesThatReadBack) {
    OpenFixture open;
    SettingsForm form(open.tournament);
    form.name = "Renamed Open";
    ASSERT_TRUE(form.addVenue());
    form.setSelectedName("Room C");
    ASSERT_TRUE(form.apply(open.tournament, open.prompter));
    ASSERT_TRUE(saveVenuesAndSettings(open.tournament, open.prompter));

    // The data file numbers venues from 0 with CRLF line ends, unlike the form's lines, which
    // count from 1.
    EXPECT_EQ(open.folder.read("Data/venues4-main.dat"), "0 Room A\r\n1 [SN] Room B\r\n2 Room C\r\n");
    Tournament reread;
    ASSERT_TRUE(readSettings(reread, open.folder.file("three-rounds.trm")));
    EXPECT_EQ(reread.name, "Renamed Open");
    EXPECT_EQ(reread.venueCount, 3);
}

TEST(SaveVenuesAndSettings, AsksAgainAfterAFailedWriteUntilCancelled) {
    OpenFixture open;
    // The settings path points into a folder that does not exist, so every write fails.
    open.tournament.fileName = open.folder.file("missing/three-rounds.trm");
    ScriptedPrompter prompter;
    // Each failure asks Retry or Cancel; answering true then false gives two identical questions
    // before the save returns false.
    prompter.answers = {true, false}; // Retry, then Cancel
    EXPECT_FALSE(saveVenuesAndSettings(open.tournament, prompter));
    // The question ends with the system's error text for the missing folder.
    const std::string question = "Could not write '" + open.tournament.fileName +
                                 "' - maybe it is opened in another application?\nNo such file or directory";
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{question, question}));
    EXPECT_EQ(prompter.messages[0].kind, ScriptedPrompter::Message::RetryCancel);
}

} // namespace
} // namespace palavrine
