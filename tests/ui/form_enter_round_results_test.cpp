// The results window driven from the keyboard, as the tab room enters a round, and committed through
// the main window's "Enter results".
#include "form_enter_round_results.h"
#include "form_main.h"
#include "qt_prompter.h"

#include "suites.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "ui_test_support.h"

#include "model/tournament.h"
#include "tabroom/lifecycle.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using palavrine::Tournament;
using palavrine::test::ScriptedPrompter;
using palavrine::test::TempFolder;

namespace {

// An exact colour; the red lines and the points warning are compared against these values, so any
// other red fails.
const QColor kRed(190, 52, 52);

// The fixture's round 4, drawn and open.
struct OpenRound {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;

    // A fresh copy of the fixture, reset and then opened, leaves round 4 drawn with no results.
    OpenRound() {
        folder.copyFixture("three-rounds");
        palavrine::resetTournament(tournament);
        QVERIFY(palavrine::openTournament(tournament, folder.file("three-rounds.trm"), prompter));
    }
};

// Key events reach the focus widget only in the active window, so the keyboard tests wait for
// activation. The result is false if the wait times out.
bool showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Types into whatever has the focus, then Return.
void typeAndReturn(QWidget& window, const QString& text) {
    // Looked up on every call, so after each Return the next call types into whichever field the
    // dialog moved the focus to.
    QWidget* focused = window.focusWidget();
    QTest::keyClicks(focused, text);
    QTest::keyClick(focused, Qt::Key_Return);
}

// One team from the keyboard: rank, then each speaker's points.
void enterTeam(QWidget& window, const char* rank, const char* first, const char* second) {
    // Three Returns per team: the rank, then the first speaker's points, then the second's.
    typeAndReturn(window, QString::fromLatin1(rank));
    typeAndReturn(window, QString::fromLatin1(first));
    typeAndReturn(window, QString::fromLatin1(second));
}

bool isRed(QListWidget* list, int row) {
    return list->item(row)->foreground().color() == kRed;
}

// Both debates of the fixture's round 4 from the keyboard alone, then OK.
void enterRoundFromTheKeyboard(TFormEnterRoundResults& dialog, ScriptedPrompter& prompter) {
    QCOMPARE_EQ(dialog.windowTitle(), QStringLiteral("Enter round results"));
    QCOMPARE_EQ(dialog.focusWidget(), dialog.rankEdit());

    // Room A: Heron, Albatross, Crane, Fulmar.
    enterTeam(dialog, "2", "75", "74");
    enterTeam(dialog, "1", "80", "79");
    enterTeam(dialog, "3", "70", "70");
    enterTeam(dialog, "4", "60", "61");
    // After the last team the focus goes back to the list and the points field is disabled.
    QCOMPARE_EQ(dialog.focusWidget(), dialog.debatesList());
    QVERIFY(!dialog.speakerPointsEdit()->isEnabled());
    QVERIFY(!isRed(dialog.debatesList(), 0));
    QVERIFY(isRed(dialog.debatesList(), 1));

    // Down to Room B: Grebe, Dunlin, Egret, Bittern, with Egret and Bittern ranked against the points.
    QTest::keyClick(dialog.debatesList(), Qt::Key_Down);
    QCOMPARE_EQ(dialog.focusWidget(), dialog.rankEdit());
    // Bittern, ranked 2, scores 155 against Egret's 145 at rank 1, so Room B's ranks disagree with
    // its points.
    enterTeam(dialog, "4", "65", "65");
    enterTeam(dialog, "3", "70", "71");
    enterTeam(dialog, "1", "72", "73");
    enterTeam(dialog, "2", "77", "78");
    palavrine::test::saveScreenshot(dialog, QStringLiteral("enter_round_results"));

    prompter.answers = {true}; // accept Room B's ranks
    // Tab moves from the list to OK, and Space presses it.
    QTest::keyClick(dialog.debatesList(), Qt::Key_Tab);
    QCOMPARE_EQ(dialog.focusWidget(), dialog.findChild<QPushButton*>(QStringLiteral("ButtonOk")));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Space);
}

} // namespace

class FormEnterRoundResultsTest : public QObject {
    Q_OBJECT

  private slots:
    void entersAWholeRoundFromTheKeyboardAndCommits();
    void showsPanelsAndRedLinesAndBrowsesWithoutEditing();
    void cancelAsksBeforeTheEntriesAreLost();
    void strayKeysAreRefusedPointsWarnAndTheListStartsADebate();
};

void FormEnterRoundResultsTest::entersAWholeRoundFromTheKeyboardAndCommits() {
    OpenRound open;
    TFormMain main(open.tournament);
    main.setPrompter(open.prompter);
    bool shown = false;
    // The runner types the whole round only into the results dialog, and only once it is active.
    main.setDialogRunner([&](QDialog& dialog) {
        auto* results = qobject_cast<TFormEnterRoundResults*>(&dialog);
        if (results && showActive(dialog)) {
            shown = true;
            enterRoundFromTheKeyboard(*results, open.prompter);
        }
        return dialog.result();
    });
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("ButtonEnterResults")), Qt::LeftButton);

    QVERIFY(shown);
    // The disagreement is first told and then asked about, with the venue named; the scripted yes
    // accepts it.
    QCOMPARE_EQ(
        open.prompter.texts(),
        (std::vector<std::string>{"Ranking and speaker points don't agree.",
                                  "Ranking and speaker points don't agree in venue 'Room B', accept?"}));
    QCOMPARE_EQ(open.prompter.messages[0].kind, ScriptedPrompter::Message::Tell);
    // Committing moves the round count to 4, writes both debates' lines to the round file and
    // writes the teams file for round 5.
    QCOMPARE_EQ(open.tournament.roundsDone, 4);
    const std::string debates = open.folder.read("Data/debates4-main.dat");
    QVERIFY2(debates.find("7 2p 75 74\r\n0 3 80 79\r\n2 1 70 70\r\n5 0 60 61\r\n") != std::string::npos,
             debates.c_str());
    QVERIFY2(debates.find("6 0 65 65\r\n3 1 70 71\r\n4 3 72 73\r\n1 2 77 78\r\n") != std::string::npos,
             debates.c_str());
    QVERIFY(open.folder.exists("Data/teams5-main.xml"));
}

void FormEnterRoundResultsTest::showsPanelsAndRedLinesAndBrowsesWithoutEditing() {
    OpenRound open;
    TFormEnterRoundResults results(open.tournament, open.prompter);
    QVERIFY(showActive(results));
    QListWidget* list = results.debatesList();
    // Each debate line lists its panel after the venue. Both lines start red because nothing has
    // been entered yet.
    QCOMPARE_EQ(list->item(0)->text(), QStringLiteral("Room A  (Quinn Adler, Rosa Brennan)"));
    QVERIFY(isRed(list, 0) && isRed(list, 1));
    QCOMPARE_EQ(results.teamGrid()->item(1, 0)->text().section(QLatin1Char('\n'), 0, 1),
                QStringLiteral("'Closing Government':\nCrane"));

    // Browse mode disables the rank field and keeps the focus on the list, so Down moves to Room B
    // without editing anything.
    QTest::mouseClick(results.findChild<QRadioButton*>(QStringLiteral("BrowseMode")), Qt::LeftButton);
    QVERIFY(!results.rankEdit()->isEnabled());
    QCOMPARE_EQ(results.focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE_EQ(list->currentRow(), 1);
    QCOMPARE_EQ(results.focusWidget(), list);
    QVERIFY(results.teamGrid()->item(0, 0)->text().contains(QStringLiteral("Grebe")));

    // Hiding the adjudicators shortens the lines but keeps the current row.
    results.findChild<QCheckBox*>(QStringLiteral("ShowAdjudicators"))->click();
    QCOMPARE_EQ(list->item(1)->text(), QStringLiteral("Room B"));
    QCOMPARE_EQ(list->currentRow(), 1);

    const QRect cell = results.teamGrid()->visualItemRect(results.teamGrid()->item(1, 1));
    // Clicking a team cell switches to edit mode and puts the focus in the rank field for that
    // team.
    QTest::mouseClick(results.teamGrid()->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(results.findChild<QRadioButton*>(QStringLiteral("EditMode"))->isChecked());
    QCOMPARE_EQ(results.focusWidget(), results.rankEdit());
    QCOMPARE_EQ(results.teamMembers()->item(0)->text(), QStringLiteral("Bea Brandt"));
    QVERIFY(!results.findChild<QLineEdit*>(QStringLiteral("TeamPointsEdit"))->isEnabled());
    QCOMPARE_EQ(results.findChild<QCheckBox*>(QStringLiteral("SubstituteBox"))->toolTip().left(24),
                QStringLiteral("Tick this to indicate th"));
    // None of this browsing asks or tells anything.
    QVERIFY(open.prompter.messages.empty());
}

void FormEnterRoundResultsTest::cancelAsksBeforeTheEntriesAreLost() {
    OpenRound open;
    TFormEnterRoundResults results(open.tournament, open.prompter);
    QVERIFY(showActive(results));
    QPushButton* cancel = results.findChild<QPushButton*>(QStringLiteral("ButtonCancel"));
    QCOMPARE_EQ(cancel->text(), QStringLiteral("Cancel - Back To Main Window"));
    // With no scripted answer the first Cancel leaves the window open. After a yes the second
    // closes it, rejected.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(results.isVisible());
    open.prompter.answers = {true};
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!results.isVisible());
    QCOMPARE_EQ(results.result(), int(QDialog::Rejected));
    QCOMPARE_EQ(open.prompter.messages.size(), std::size_t(2));
    QCOMPARE_EQ(open.prompter.messages[1].title, std::string("Palavrine alert"));
    QCOMPARE_EQ(open.prompter.messages[1].text, std::string("Really lose all results entered so far?"));
}

// Also: Randomise asks over this window, not over its prompter's parent, with Cancel as the default.
void FormEnterRoundResultsTest::strayKeysAreRefusedPointsWarnAndTheListStartsADebate() {
    OpenRound open;
    QWidget main;
    // The prompter's parent is a separate widget, so the test can tell the results window from
    // that parent as the owner of the box.
    QtPrompter prompter(&main);
    TFormEnterRoundResults results(open.tournament, prompter);
    QVERIFY(showActive(results));
    // The 7, the x and the minus are refused, leaving "3".
    QTest::keyClicks(results.rankEdit(), QStringLiteral("7x-3"));
    QCOMPARE_EQ(results.rankEdit()->text(), QStringLiteral("3"));
    QTest::keyClick(results.rankEdit(), Qt::Key_Return);

    QLineEdit* points = results.speakerPointsEdit();
    // True while the points field is red and its tooltip gives the range 50 to 100.
    const auto warns = [points] {
        return points->palette().color(QPalette::Text) == kRed &&
               points->toolTip() == QStringLiteral("Speaker points must be from 50 to 100.");
    };
    QVERIFY(warns()); // not entered yet
    // The x and the dot are refused; 45 is below the range, so the warning stays.
    QTest::keyClicks(points, QStringLiteral("x4.5"));
    QCOMPARE_EQ(points->text(), QStringLiteral("45"));
    QVERIFY(warns());
    palavrine::test::saveScreenshot(results, QStringLiteral("enter_round_results-out-of-range"));
    // Ctrl+A selects the text, so "75" replaces it. The warning clears and the value is stored at
    // once.
    QTest::keyClick(points, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(points, QStringLiteral("75"));
    QVERIFY(!warns());
    QCOMPARE_EQ(open.tournament.debates[0].speakerPoints[0][0], 75);
    QCOMPARE_EQ(results.findChild<QCheckBox*>(QStringLiteral("SubstituteBox"))->toolTipDuration(), 8000);

    QTest::mouseClick(results.findChild<QRadioButton*>(QStringLiteral("BrowseMode")), Qt::LeftButton);
    QTest::keyClick(results.debatesList(), Qt::Key_Down);
    // In browse mode, Down then Return starts editing Room B at its first team.
    QTest::keyClick(results.debatesList(), Qt::Key_Return);
    QVERIFY(results.findChild<QRadioButton*>(QStringLiteral("EditMode"))->isChecked());
    QCOMPARE_EQ(results.focusWidget(), results.rankEdit());
    QCOMPARE_EQ(results.teamMembers()->item(0)->text(), QStringLiteral("Gus Greer")); // Room B's OG

    palavrine::test::SeenBox seen;
    // Answers the next message box with Cancel and records its default button and owner.
    palavrine::test::answerNextBox(QMessageBox::Cancel, seen);
    QTest::mouseClick(results.findChild<QPushButton*>(QStringLiteral("ButtonRandomise")), Qt::LeftButton);
    QCOMPARE_EQ(seen.defaultButton, QMessageBox::Cancel);
    QCOMPARE_EQ(seen.owner, &results);
    // Cancelled, so Room B's points stay at 0.
    QCOMPARE_EQ(open.tournament.debates[1].speakerPoints[0][0], 0);
}

// Initialised before `main` runs, during static initialisation.
static const auto registration = palavrine::test::registerSuite<FormEnterRoundResultsTest>();

#include "form_enter_round_results_test.moc"
