// The settings dialog on its own: venue list operations, their enabled rules, the name limits and OK.
#include "form_settings.h"
#include "qt_prompter.h"

#include "suites.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "ui_test_support.h"

#include "model/tournament.h"
#include "tabroom/lifecycle.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using palavrine::Tournament;
using palavrine::test::ScriptedPrompter;
using palavrine::test::TempFolder;

namespace {

// A tournament before its first round, with the given venues (names ending in "*" need special needs).
void prepareTournament(Tournament& tournament, const QStringList& venues) {
    // No rounds are completed, so the dialogs under test treat the rules and the venue list as
    // editable.
    tournament.name = "Spring Open";
    tournament.roundsDone = 0;
    for (int index = 0; index < venues.size(); ++index) {
        QString name = venues[index];
        // A trailing '*' is removed from the stored name and marks the venue for special needs.
        // For example, "Room B*" gives the venue "Room B" with special set.
        const bool special = name.endsWith(QLatin1Char('*'));
        if (special)
            name.chop(1);
        tournament.setVenue(index, name.toStdString(), special);
    }
    // Set after all venues are stored, so the count always matches the number of names passed in.
    tournament.venueCount = static_cast<int>(venues.size());
}

// Collects each row's text in order, so the numbered venue lines can be compared as a whole.
QStringList lines(const QListWidget* list) {
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

// The key goes to the given widget itself, so the test exercises that field's own Return handling.
void pressEnter(QWidget* widget) {
    QTest::keyClick(widget, Qt::Key_Return);
}

} // namespace

// Most cases build a tournament in memory. Two cases open a copied fixture instead, and one of
// them uses real message boxes.
class FormSettingsTest : public QObject {
    Q_OBJECT

  private slots:
    void opensWithTheTournamentsVenuesAndRules();
    void selectingAVenueFillsTheInputsAndRewritesItsLine();
    void addAndRemoveRenumberAndFollowTheirRules();
    void venuesCannotBeRemovedOnceTheTournamentStarted();
    void addIsRefusedAtTheVenueCapacity();
    void namesTakeNoControlCharactersAndVenuesAtMost31();
    void enterMovesThroughTheFieldsInsteadOfClosing();
    void okRefusesABlankNameAndAppliesOtherwise();
    void deletingLaterRoundsRefillsTheDialog();
    void deletingDefaultsToCancelAndOkRefusesAVenueWithoutAName();
};

// The fixture has three completed rounds. With no venue selected, the name field is disabled and
// empty, and Remove is disabled, while Add stays available.
void FormSettingsTest::opensWithTheTournamentsVenuesAndRules() {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(palavrine::openTournament(tournament, folder.file("three-rounds.trm"), prompter));
    TFormSettings settings(tournament, prompter);
    QCOMPARE(settings.windowTitle(), QStringLiteral("Tournament settings"));
    QCOMPARE(settings.nameEdit()->text(), QStringLiteral("Three Rounds Open"));
    // Venues are numbered from 1, and a special-needs venue carries "[SN]" before its name.
    QCOMPARE(lines(settings.venueList()), QStringList({"1. Room A", "2. [SN] Room B"}));
    QCOMPARE(settings.findChild<QLabel*>(QStringLiteral("CurrentPosition"))->text(),
             QStringLiteral("3 rounds completed (main branch)"));
    // Rules are fixed once rounds are completed.
    QVERIFY(!settings.wudcBox()->isEnabled());
    QVERIFY(settings.addVenueButton()->isEnabled());
    QVERIFY(!settings.removeVenueButton()->isEnabled());
    QVERIFY(!settings.venueNameEdit()->isEnabled());
    QVERIFY(settings.venueNameEdit()->text().isEmpty());
    palavrine::test::saveScreenshot(settings, QStringLiteral("settings"));
}

// Selecting a row loads its name and special-needs flag into the inputs and selects the whole
// name.
void FormSettingsTest::selectingAVenueFillsTheInputsAndRewritesItsLine() {
    Tournament tournament;
    prepareTournament(tournament, {"Room A", "Room B*"});
    ScriptedPrompter prompter;
    TFormSettings settings(tournament, prompter);
    settings.show();

    settings.venueList()->setCurrentRow(1);
    QCOMPARE(settings.venueNameEdit()->text(), QStringLiteral("Room B"));
    QVERIFY(settings.venueNameEdit()->isEnabled());
    QCOMPARE(settings.venueNameEdit()->selectedText(), QStringLiteral("Room B"));
    QVERIFY(settings.specialNeedsBox()->isChecked());

    // Because the loaded name was selected, the typed letters replace "Room B" instead of being
    // appended. The list line is rewritten as each key is typed.
    QTest::keyClicks(settings.venueNameEdit(), QStringLiteral("Hall"));
    QCOMPARE(settings.venueList()->item(1)->text(), QStringLiteral("2. [SN] Hall"));
    // Unticking special needs removes "[SN]" from the line at once.
    QTest::mouseClick(settings.specialNeedsBox(), Qt::LeftButton);
    QCOMPARE(settings.venueList()->item(1)->text(), QStringLiteral("2. Hall"));

    settings.venueList()->setCurrentRow(0);
    QCOMPARE(settings.venueNameEdit()->text(), QStringLiteral("Room A"));
    QVERIFY(!settings.specialNeedsBox()->isChecked());
}

// Remove stays disabled until a row is selected. Add appends a venue named "unnamed", without
// special needs, and selects it.
void FormSettingsTest::addAndRemoveRenumberAndFollowTheirRules() {
    Tournament tournament;
    prepareTournament(tournament, {"A", "B", "C"});
    ScriptedPrompter prompter;
    TFormSettings settings(tournament, prompter);
    QVERIFY(!settings.removeVenueButton()->isEnabled());

    QTest::mouseClick(settings.addVenueButton(), Qt::LeftButton);
    QCOMPARE(lines(settings.venueList()), QStringList({"1. A", "2. B", "3. C", "4. unnamed"}));
    QCOMPARE(settings.venueList()->currentRow(), 3);
    QCOMPARE(settings.venueNameEdit()->text(), QStringLiteral("unnamed"));
    QVERIFY(!settings.specialNeedsBox()->isChecked());

    settings.venueList()->setCurrentRow(1);
    QVERIFY(settings.removeVenueButton()->isEnabled());
    QTest::mouseClick(settings.removeVenueButton(), Qt::LeftButton);
    // Removing row 1 renumbers the rows after it, so "C" becomes 2. The selection then moves to
    // row 0, which keeps Remove usable for the next click.
    QCOMPARE(lines(settings.venueList()), QStringList({"1. A", "2. C", "3. unnamed"}));
    QCOMPARE(settings.venueList()->currentRow(), 0);

    // Three clicks for the three remaining venues. The final empty list proves that each click
    // removed one venue.
    for (int left = 3; left > 0; --left)
        QTest::mouseClick(settings.removeVenueButton(), Qt::LeftButton);
    QCOMPARE(settings.venueList()->count(), 0);
    QVERIFY(!settings.removeVenueButton()->isEnabled());
    QVERIFY(!settings.venueNameEdit()->isEnabled());
}

// Two cases, each in its own block, so every dialog is built from the tournament as it stands.
// With debates created, a venue cannot be removed. Once isLatestRound is false, neither Add nor
// Remove is offered.
void FormSettingsTest::venuesCannotBeRemovedOnceTheTournamentStarted() {
    Tournament tournament;
    prepareTournament(tournament, {"A", "B"});
    ScriptedPrompter prompter;
    {
        tournament.createDebates(1);
        TFormSettings settings(tournament, prompter);
        settings.venueList()->setCurrentRow(0);
        QVERIFY(!settings.removeVenueButton()->isEnabled());
        tournament.resetRound(false);
    }
    {
        tournament.isLatestRound = false;
        TFormSettings settings(tournament, prompter);
        settings.venueList()->setCurrentRow(0);
        QVERIFY(!settings.removeVenueButton()->isEnabled());
        QVERIFY(!settings.addVenueButton()->isEnabled());
    }
}

// Starts one short of kMaxVenues, so a single Add reaches the limit and Add must then be disabled.
void FormSettingsTest::addIsRefusedAtTheVenueCapacity() {
    Tournament tournament;
    QStringList venues;
    for (int index = 0; index < palavrine::kMaxVenues - 1; ++index)
        venues << QStringLiteral("Room %1").arg(index + 1);
    prepareTournament(tournament, venues);
    ScriptedPrompter prompter;
    TFormSettings settings(tournament, prompter);
    QVERIFY(settings.addVenueButton()->isEnabled());
    QTest::mouseClick(settings.addVenueButton(), Qt::LeftButton);
    QCOMPARE(settings.venueList()->count(), palavrine::kMaxVenues);
    QVERIFY(!settings.addVenueButton()->isEnabled());
}

// Forty letters are typed, but the field keeps 31, and the list line shows the same 31.
void FormSettingsTest::namesTakeNoControlCharactersAndVenuesAtMost31() {
    Tournament tournament;
    prepareTournament(tournament, {"A"});
    ScriptedPrompter prompter;
    TFormSettings settings(tournament, prompter);
    settings.venueList()->setCurrentRow(0);

    QLineEdit* venueName = settings.venueNameEdit();
    venueName->clear();
    QTest::keyClicks(venueName, QString(40, QLatin1Char('x')));
    QCOMPARE(venueName->text().size(), 31);
    QCOMPARE(settings.venueList()->item(0)->text(), QStringLiteral("1. ") + QString(31, QLatin1Char('x')));

    // A pasted line break is refused whole; the line keeps its text.
    venueName->clear();
    QTest::keyClicks(venueName, QStringLiteral("Hall"));
    // The whole insert, CR LF included, is dropped, so "Hall" stays exactly as it was.
    venueName->insert(QStringLiteral("\r\nvenue = Injected"));
    QCOMPARE(venueName->text(), QStringLiteral("Hall"));
    settings.nameEdit()->selectAll();
    settings.nameEdit()->insert(QStringLiteral("Open\nbranch = x"));
    // For the tournament name, only the absence of a line break is checked, not the text that
    // remains.
    QVERIFY(!settings.nameEdit()->text().contains(QLatin1Char('\n')));
}

// Return never closes this dialog. In the tournament name it moves focus to the venue list.
void FormSettingsTest::enterMovesThroughTheFieldsInsteadOfClosing() {
    Tournament tournament;
    prepareTournament(tournament, {"A", "B"});
    ScriptedPrompter prompter;
    TFormSettings settings(tournament, prompter);
    settings.show();

    settings.nameEdit()->setFocus();
    pressEnter(settings.nameEdit());
    QVERIFY(settings.isVisible());
    QCOMPARE(settings.focusWidget(), settings.venueList());

    // Enter on a middle line moves to the next; on the last line it adds a venue.
    settings.venueList()->setCurrentRow(0);
    // On row 0, Return moves to row 1 and loads its name, "B". On the last row, Return appends and
    // selects a new "unnamed" venue.
    pressEnter(settings.venueNameEdit());
    QCOMPARE(settings.venueList()->currentRow(), 1);
    QCOMPARE(settings.venueNameEdit()->text(), QStringLiteral("B"));
    pressEnter(settings.venueNameEdit());
    QCOMPARE(lines(settings.venueList()), QStringList({"1. A", "2. B", "3. unnamed"}));
    QCOMPARE(settings.venueList()->currentRow(), 2);
    QVERIFY(settings.isVisible());
}

// A name of spaces only is refused with one message before anything is applied, so the tournament
// keeps "Spring Open".
void FormSettingsTest::okRefusesABlankNameAndAppliesOtherwise() {
    Tournament tournament;
    prepareTournament(tournament, {"A", "B"});
    ScriptedPrompter prompter;
    TFormSettings settings(tournament, prompter);
    settings.show();
    QPushButton* ok = settings.findChild<QPushButton*>(QStringLiteral("ButtonOk"));

    settings.nameEdit()->setText(QStringLiteral("   "));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(prompter.texts(), std::vector<std::string>{"Please enter a name for the tournament."});
    QVERIFY(settings.isVisible());
    QCOMPARE(tournament.name, std::string("Spring Open"));

    settings.nameEdit()->setText(QStringLiteral("Autumn Cup"));
    settings.venueList()->setCurrentRow(1);
    // The click turns special needs on for venue B. The rules box can be changed here because no
    // round is completed.
    QTest::mouseClick(settings.specialNeedsBox(), Qt::LeftButton);
    settings.wudcBox()->setChecked(false);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(settings.result(), int(QDialog::Accepted));
    QCOMPARE(tournament.name, std::string("Autumn Cup"));
    QVERIFY(!tournament.wudcRules);
    // Everything changed in the dialog reaches the tournament on OK, and venue B keeps its name.
    QCOMPARE(tournament.venueCount, 2);
    QVERIFY(tournament.venues[1].specialNeeds);
    QCOMPARE(tournament.venues[1].name.str(), std::string("B"));
}

// The scripted prompter answers the confirmation from its answers queue.
void FormSettingsTest::deletingLaterRoundsRefillsTheDialog() {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(palavrine::openTournament(tournament, folder.file("three-rounds.trm"), prompter));
    TFormSettings settings(tournament, prompter);
    QPushButton* deleteRounds = settings.findChild<QPushButton*>(QStringLiteral("ButtonDeleteLaterRounds"));
    QCOMPARE(deleteRounds->text(), QStringLiteral("Delete all rounds after this one"));
    QCOMPARE(settings.includingDebatesBox()->text(), QStringLiteral(".. including this round's debates"));

    // A declined confirmation changes nothing: the round stays drawn, and the checkbox keeps its
    // tick.
    prompter.answers = {false};
    settings.includingDebatesBox()->setChecked(true);
    QTest::mouseClick(deleteRounds, Qt::LeftButton);
    QVERIFY(tournament.isDrawn());
    QVERIFY(settings.includingDebatesBox()->isChecked());

    // An accepted confirmation removes the drawn round and its debates file. The dialog then
    // clears the checkbox and refills its venue list from the tournament.
    prompter.answers = {true};
    QTest::mouseClick(deleteRounds, Qt::LeftButton);
    QVERIFY(!tournament.isDrawn());
    QVERIFY(!folder.exists("Data/debates4-main.dat"));
    QVERIFY(!settings.includingDebatesBox()->isChecked());
    QCOMPARE(lines(settings.venueList()), QStringList({"1. Room A", "2. [SN] Room B"}));
}

// Through the real message boxes: Return on the deletion question keeps the rounds.
void FormSettingsTest::deletingDefaultsToCancelAndOkRefusesAVenueWithoutAName() {
    // The ScriptedPrompter serves only to open the fixture. The dialog gets a QtPrompter, so real
    // message boxes appear. answerNextBox presses the given button on the next box and records
    // what the box showed in seen.
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter opening;
    QVERIFY(palavrine::test::openFixture(folder, tournament, opening));
    QtPrompter prompter;
    TFormSettings settings(tournament, prompter);
    settings.show();
    settings.includingDebatesBox()->setChecked(true);
    palavrine::test::SeenBox seen;
    palavrine::test::answerNextBox(QMessageBox::Cancel, seen);
    QTest::mouseClick(settings.findChild<QPushButton*>(QStringLiteral("ButtonDeleteLaterRounds")),
                      Qt::LeftButton);
    QCOMPARE(seen.defaultButton, QMessageBox::Cancel);
    QVERIFY(folder.exists("Data/debates4-main.dat"));

    settings.venueList()->setCurrentRow(1);
    // Selecting the row selected its name, so two typed spaces replace "Room B" with a blank name.
    QTest::keyClicks(settings.venueNameEdit(), QStringLiteral("  "));
    settings.venueList()->setCurrentRow(0);
    palavrine::test::answerNextBox(QMessageBox::Ok, seen);
    // The blank venue is no longer the current row when OK is pressed. The refusal must bring back
    // row 1 with focus in the name field and leave the tournament's venue untouched.
    QTest::mouseClick(settings.findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
    QCOMPARE(seen.text, QStringLiteral("Please enter a name for the venue."));
    QVERIFY(settings.isVisible());
    QCOMPARE(settings.venueList()->currentRow(), 1);
    QCOMPARE(settings.focusWidget(), settings.venueNameEdit());
    QCOMPARE(tournament.venues[1].name.str(), std::string("Room B"));
}

// Registers the suite during static initialisation, as in the other suites.
static const auto registration = palavrine::test::registerSuite<FormSettingsTest>();

#include "form_settings_test.moc"
