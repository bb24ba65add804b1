// The two dialogs that move the tournament between branches and rounds, on copies of a real folder.
#include "form_choose_position.h"
#include "form_new_branch.h"

#include "suites.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "ui_test_support.h"

#include "model/tournament.h"
#include "tabroom/lifecycle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using palavrine::Tournament;
using palavrine::test::ScriptedPrompter;
using palavrine::test::TempFolder;

using palavrine::test::openFixture;

namespace {

// Collects every item text in index order, so a whole combo box can be checked with one QCOMPARE;
// an empty box gives an empty list.
QStringList items(const QComboBox* list) {
    QStringList result;
    for (int index = 0; index < list->count(); ++index)
        result << list->itemText(index);
    return result;
}

// The same for a list widget: every row below count() holds an item, and its text is taken in row
// order.
QStringList items(const QListWidget* list) {
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

} // namespace

// Each private slot is one test case, run by QtTest in declaration order after the suite is
// registered at the bottom of the file.
class FormRoundsTest : public QObject {
    Q_OBJECT

  private slots:
    void newBranchOffersTheTournamentNameAndExplains();
    void newBranchRefusesBadNamesAndStaysOpen();
    void newBranchStartsOnEnter();
    void choosePositionListsRoundsAndTheirBranches();
    void choosePositionForgetsABranchMissingFromTheRound();
    void choosePositionMovesTheTournament();
};

// The dialog is built from the opened fixture and never shown; only its initial widgets are read.
// Splitting the explanation on '\n' pins each line's exact wording, including the doubled spaces
// and the trailing space.
void FormRoundsTest::newBranchOffersTheTournamentNameAndExplains() {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(openFixture(folder, tournament, prompter));
    TFormNewBranch dialog(tournament, prompter);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Create new branch"));
    QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("Three Rounds Open"));
    QCOMPARE(dialog.nameEdit()->maxLength(), 64);
    QCOMPARE(dialog.findChild<QGroupBox*>()->title(),
             QStringLiteral(" Enter new branch name (a short identifier) "));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Explanation"))->text().split(QLatin1Char('\n')),
             QStringList({"Use this function to start another,  independent branch of",
                          "the tournament, with a selection from the teams which are",
                          "currently available. Make the  actual selection afterwards, ",
                          "in the 'Edit teams' dialog."}));
    palavrine::test::saveScreenshot(dialog, QStringLiteral("new-branch"));
}

// Four names are refused: all blanks, one with a slash, one with a question mark, and "main",
// which is the branch already in use. Each refusal must keep the dialog visible and raise exactly
// one alert.
void FormRoundsTest::newBranchRefusesBadNamesAndStaysOpen() {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(openFixture(folder, tournament, prompter));
    TFormNewBranch dialog(tournament, prompter);
    dialog.show();
    QPushButton* ok = dialog.findChild<QPushButton*>(QStringLiteral("ButtonOk"));

    for (const QString& name :
         {QStringLiteral("   "), QStringLiteral("a/b"), QStringLiteral("what?"), QStringLiteral("main")}) {
        // Cleared on every pass, so the count of one below belongs to this name alone.
        prompter.messages.clear();
        dialog.nameEdit()->setText(name);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY2(dialog.isVisible(), qPrintable(name));
        QCOMPARE(prompter.messages.size(), std::size_t(1));
        QCOMPARE(prompter.messages[0].title, std::string("Palavrine Alert"));
    }
    // Nothing was applied. The tournament stays on main with its round drawn, and neither the
    // slashed name nor an emptied name left a file or folder under Data.
    QCOMPARE(tournament.branch.str(), std::string("main"));
    QVERIFY(tournament.isDrawn());
    QVERIFY(!folder.exists("Data/teams4-a"));
    QVERIFY(!folder.exists("Data/teams4-.xml"));
}

// Return in the name field accepts the dialog as OK would. The tournament switches to the new
// branch and its round is no longer drawn.
void FormRoundsTest::newBranchStartsOnEnter() {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(openFixture(folder, tournament, prompter));
    // Read before the dialog runs, so the last check can prove the main branch's team file is byte
    // for byte unchanged.
    const std::string mainTeams = folder.read("Data/teams4-main.xml");
    TFormNewBranch dialog(tournament, prompter);
    dialog.show();
    dialog.nameEdit()->setText(QStringLiteral("b2"));
    QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(tournament.branch.str(), std::string("b2"));
    QVERIFY(!tournament.isDrawn());
    // One file each for teams, adjudicators and venues, all numbered 4, is written for the new
    // branch.
    QVERIFY(folder.exists("Data/teams4-b2.xml"));
    QVERIFY(folder.exists("Data/adjudicators4-b2.xml"));
    QVERIFY(folder.exists("Data/venues4-b2.dat"));
    QCOMPARE(folder.read("Data/teams4-main.xml"), mainTeams);
}

// A copy of the round-3 team file named for b2 is made before the dialog opens. The dialog lists
// b2 under round 2, not round 3, so the branches offered for round N come from files numbered N+1.
void FormRoundsTest::choosePositionListsRoundsAndTheirBranches() {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(openFixture(folder, tournament, prompter));
    folder.write("Data/teams3-b2.xml", folder.read("Data/teams3-main.xml"));
    TFormChoosePosition dialog(tournament, prompter);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose position"));
    QCOMPARE(dialog.findChild<QGroupBox*>()->title(),
             QStringLiteral(" Determine the position from which you want to continue "));
    QCOMPARE(items(dialog.roundList()), QStringList({"0", "1", "2", "3"}));
    // The dialog opens on the last listed round, where only main has files, and main is
    // preselected, so OK is enabled.
    QCOMPARE(dialog.roundList()->currentText(), QStringLiteral("3"));
    QCOMPARE(items(dialog.branchList()), QStringList({"main"}));
    QCOMPARE(dialog.branchList()->currentRow(), 0);
    QVERIFY(dialog.okButton()->isEnabled());

    dialog.roundList()->setCurrentText(QStringLiteral("2"));
    QStringList branches = items(dialog.branchList());
    // Sorted because the test does not fix the order in which branches are listed.
    branches.sort();
    QCOMPARE(branches, QStringList({"b2", "main"}));
    // Changing the round keeps main selected, since the current branch also exists in the newly
    // chosen round.
    QCOMPARE(dialog.branchList()->currentItem()->text(), QStringLiteral("main"));
    palavrine::test::saveScreenshot(dialog, QStringLiteral("choose-position"));
}

// The tournament claims branch b2, and a round-4 team file for b2 exists, so b2 is listed and
// preselected on round 3. Round 1 has no b2, so the selection is dropped and OK is disabled.
void FormRoundsTest::choosePositionForgetsABranchMissingFromTheRound() {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(openFixture(folder, tournament, prompter));
    tournament.branch.assignBytes("b2");
    folder.write("Data/teams4-b2.xml", folder.read("Data/teams4-main.xml"));
    TFormChoosePosition dialog(tournament, prompter);
    QCOMPARE(dialog.branchList()->currentItem()->text(), QStringLiteral("b2"));

    dialog.roundList()->setCurrentText(QStringLiteral("1"));
    QCOMPARE(items(dialog.branchList()), QStringList({"main"}));
    QVERIFY(!dialog.branchList()->currentItem());
    QVERIFY(!dialog.okButton()->isEnabled());
    // Forgotten for good: back on round 3 nothing is chosen either.
    dialog.roundList()->setCurrentText(QStringLiteral("3"));
    QVERIFY(!dialog.okButton()->isEnabled());

    // The row is looked up by text rather than assumed to be row 0.
    dialog.branchList()->setCurrentRow(items(dialog.branchList()).indexOf(QStringLiteral("main")));
    QVERIFY(dialog.okButton()->isEnabled());
}

// Choosing round 0 and pressing OK rewinds the tournament to no completed rounds, on main, with
// that round drawn. The settings file is left exactly as it was.
void FormRoundsTest::choosePositionMovesTheTournament() {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(openFixture(folder, tournament, prompter));
    const std::string settings = folder.read("three-rounds.trm");
    TFormChoosePosition dialog(tournament, prompter);
    dialog.roundList()->setCurrentText(QStringLiteral("0"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(tournament.roundsDone, 0);
    QCOMPARE(tournament.branch.str(), std::string("main"));
    QVERIFY(tournament.isDrawn());
    QCOMPARE(folder.read("three-rounds.trm"), settings);
}

// Registers the suite during static initialisation. The .moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
static const auto registration = palavrine::test::registerSuite<FormRoundsTest>();

#include "form_rounds_test.moc"
