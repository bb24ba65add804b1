// The round creation dialog on its own (enabling rules, the check of teams against venues) and the
// whole "Create/edit round" command from the main window down to the saved round.
#include "form_round_creation.h"

#include "draw_editor_models.h"
#include "existing_debates_question.h"
#include "form_main.h"
#include "form_next_debates.h"
#include "suites.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "ui_test_support.h"

#include "model/tournament.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>

using palavrine::Tournament;
using palavrine::test::ScriptedPrompter;
using palavrine::test::TempFolder;

namespace {

// A tournament with `teams` active teams and `venues` venues after `roundsDone` rounds.
void populate(Tournament& tournament, int teams, int venues, int roundsDone, bool wudc) {
    // The branch set here is the text the dialog shows in BranchName.
    tournament.name = "Spring Open";
    tournament.teamSize = 2;
    // Four teams per debate, so the debating count is four times the number of selected venues.
    tournament.teamsPerDebate = 4;
    // Zero rounds done makes the dialog draw a first round; the later-round tests pass 3.
    tournament.roundsDone = roundsDone;
    tournament.wudcRules = wudc;
    tournament.branch.assignBytes("main");
    for (int index = 0; index < teams; ++index)
        tournament.addTeam("team " + std::to_string(index), "a", "b");
    for (int index = 0; index < venues; ++index)
        tournament.setVenue(index, "Room " + std::to_string(index), false);
    tournament.venueCount = venues;
}

template <typename Widget> Widget* child(QWidget& parent, const char* name) {
    // findChild searches every descendant by objectName, not only direct children.
    Widget* found = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QString text(QWidget& dialog, const char* label) {
    return child<QLabel>(dialog, label)->text();
}

void selectVenues(QWidget& dialog, int count) {
    QListWidget* list = child<QListWidget>(dialog, "VenueSelect");
    // Cleared first so that exactly the first count rows end up selected, whatever was selected
    // before. count must not exceed the rows, since item() returns null past the end.
    list->clearSelection();
    for (int row = 0; row < count; ++row)
        list->item(row)->setSelected(true);
}

// As a mouse click does, without depending on the layout of a window that is not shown.
void click(QWidget& dialog, const char* name) {
    // click() toggles a checkable button and emits clicked, as a mouse click does.
    child<QAbstractButton>(dialog, name)->click();
}

class ScriptedQuestion : public ExistingDebatesQuestion {
  public:
    // Dismissed by default; with this answer the command runs no dialog.
    Answer answer = Answer::Dismissed;
    // Counts the calls so a test can tell that the question was asked.
    int asked = 0;
    Answer ask(QWidget*) override {
        ++asked;
        return answer;
    }
};

Tournament& resetAtStart(Tournament& tournament) {
    // Resets the tournament before the main window is built on it. It returns the same object so
    // it can be used in the member initializer.
    palavrine::resetTournament(tournament);
    return tournament;
}

// The main window on a copy of the fixture (round 4 drawn), with the question, the messages and the
// modal dialogs answered by the test; `shown` records the dialogs by name.
struct OpenWindow {
    // Members are built in declaration order. The folder, tournament and test hooks therefore
    // exist before window, which comes last and is destroyed first.
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    ScriptedQuestion question;
    std::vector<QString> shown;
    // By default every dialog is rejected, as if cancelled.
    std::function<int(QDialog&)> onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    TFormMain window{resetAtStart(tournament)};

    OpenWindow() {
        // The fixture is copied first because opening reads the copy.
        folder.copyFixture("three-rounds");
        window.setPrompter(prompter);
        window.setExistingDebatesQuestion(question);
        // Every modal dialog goes through this runner, which records its objectName before
        // answering. Dialogs run from inside another dialog's handler are therefore recorded after
        // that dialog.
        window.setDialogRunner([this](QDialog& dialog) {
            shown.push_back(dialog.objectName());
            return onDialog(dialog);
        });
        window.openTournamentFile(QString::fromStdString(folder.file("three-rounds.trm")));
    }
    void createOrEditRound() {
        // With the fixture's round drawn, this button first puts the existing-debates question.
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ButtonNewRound")), Qt::LeftButton);
    }
};

} // namespace

class FormRoundCreationTest : public QObject {
    Q_OBJECT

  private slots:
    void firstRoundOffersOnlyVenuesAndGeneralOptions();
    void laterRoundUnderWudcRulesKeepsBracketsAndNoPowerPairingInside();
    void otherModesSuspendTheBracketBoxesUntilTheUserReturns();
    void numbersStepByKeyWheelAndArrowButNotByTyping();
    void teamsAreCheckedAgainstTheSelectedVenues();
    void createEditRoundDrawsConfirmsAndSaves();
    void editingExistingDebatesSavesTheDrawAsItIs();
    void assigningAdjudicatorsAllocatesAndWritesTheDebatesPage();
};

void FormRoundCreationTest::firstRoundOffersOnlyVenuesAndGeneralOptions() {
    Tournament tournament;
    populate(tournament, 8, 3, 0, false);
    // Renames venue 1 and sets its flag, which the list shows as the "[SN]" prefix.
    tournament.setVenue(1, "Lift room", true);
    ScriptedPrompter prompter;
    TFormRoundCreation dialog(tournament, prompter);
    dialog.prepare();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Round creation"));
    QListWidget* venues = child<QListWidget>(dialog, "VenueSelect");
    QCOMPARE(venues->count(), 3);
    QCOMPARE(venues->item(1)->text(), QStringLiteral("[SN] Lift room"));
    QVERIFY(venues->selectedItems().isEmpty());
    QVERIFY(child<QCheckBox>(dialog, "AvoidLocalMatches")->isEnabled());
    QVERIFY(!child<QCheckBox>(dialog, "AvoidLocalMatches")->isChecked());
    QVERIFY(child<QCheckBox>(dialog, "LocalAdjudicationBox")->isChecked());
    // In a first round every bracket, tolerance, bubble, knockout and pairing control is disabled.
    for (const char* name :
         {"PreserveBrackets", "PowerInBrackets", "OptimizePullups", "ToleranceMode", "PositionedMode",
          "UDTolerance", "BubbleBox", "UpDownBubble", "KnockoutBox", "PairingMode"})
        QVERIFY2(!child<QWidget>(dialog, name)->isEnabled(), name);
    QCOMPARE(text(dialog, "BranchName"), QStringLiteral("main"));
    // With no venue selected there are 0 places for 8 teams, which gives this status and the
    // disabled OK.
    QCOMPARE(text(dialog, "DebatingTeams"), QStringLiteral("0 of 8"));
    QCOMPARE(text(dialog, "StatusReport"), QStringLiteral("Not enough venues selected."));
    QVERIFY(!child<QPushButton>(dialog, "ButtonOk")->isEnabled());

    // Under WUDC rules the first round is drawn purely at random.
    tournament.wudcRules = true;
    // prepare can run again on the same dialog and re-reads the tournament.
    dialog.prepare();
    QVERIFY(!child<QCheckBox>(dialog, "AvoidLocalMatches")->isEnabled());
}

void FormRoundCreationTest::laterRoundUnderWudcRulesKeepsBracketsAndNoPowerPairingInside() {
    Tournament tournament;
    populate(tournament, 16, 4, 3, true);
    tournament.knockout = true;
    ScriptedPrompter prompter;
    TFormRoundCreation dialog(tournament, prompter);
    // Set before prepare, position 3 shows as a break of 32 in BubbleCountEdit.
    dialog.setBreakSizePosition(3);
    dialog.prepare();
    // Under WUDC rules brackets are preserved. Tolerance mode, positioned mode and power pairing
    // inside brackets are unavailable, while pull-up optimisation stays on and enabled.
    QVERIFY(child<QRadioButton>(dialog, "PreserveBrackets")->isChecked());
    QVERIFY(!child<QRadioButton>(dialog, "ToleranceMode")->isEnabled());
    QVERIFY(!child<QLabel>(dialog, "ToleranceReasonLabel")->isEnabled());
    QVERIFY(!child<QRadioButton>(dialog, "PositionedMode")->isEnabled());
    QVERIFY(!child<QCheckBox>(dialog, "PowerInBrackets")->isEnabled());
    QVERIFY(child<QCheckBox>(dialog, "OptimizePullups")->isEnabled());
    QVERIFY(child<QCheckBox>(dialog, "OptimizePullups")->isChecked());
    QVERIFY(!child<QCheckBox>(dialog, "AvoidLocalMatches")->isEnabled());
    QVERIFY(child<QCheckBox>(dialog, "KnockoutBox")->isChecked());
    QCOMPARE(child<QLineEdit>(dialog, "BubbleCountEdit")->text(), QStringLiteral("32"));

    // The knockout box writes straight to the tournament.
    click(dialog, "KnockoutBox");
    QVERIFY(!tournament.knockout);
    click(dialog, "BubbleBox");
    QVERIFY(child<QCheckBox>(dialog, "BubbleBox")->isChecked());
    QVERIFY(child<QSpinBox>(dialog, "UpDownBubble")->isEnabled());
    // One step up doubles the break to 64, and a second step leaves it there.
    child<QSpinBox>(dialog, "UpDownBubble")->stepUp();
    QCOMPARE(child<QLineEdit>(dialog, "BubbleCountEdit")->text(), QStringLiteral("64"));
    child<QSpinBox>(dialog, "UpDownBubble")->stepUp();
    QCOMPARE(child<QLineEdit>(dialog, "BubbleCountEdit")->text(), QStringLiteral("64"));
    // Unchecking the bubble box disables its spin box again.
    click(dialog, "BubbleBox");
    QVERIFY(!child<QSpinBox>(dialog, "UpDownBubble")->isEnabled());
}

void FormRoundCreationTest::otherModesSuspendTheBracketBoxesUntilTheUserReturns() {
    Tournament tournament;
    populate(tournament, 16, 4, 3, false);
    ScriptedPrompter prompter;
    TFormRoundCreation dialog(tournament, prompter);
    dialog.prepare();
    // Clicking the power box clears randomWithinBrackets in the draw options. The tolerance spin
    // box stays disabled while brackets are preserved.
    click(dialog, "PowerInBrackets");
    QVERIFY(!tournament.drawOptions.randomWithinBrackets());
    QVERIFY(!child<QSpinBox>(dialog, "UDTolerance")->isEnabled());

    // Tolerance mode enables its spin box, which starts at 2.
    click(dialog, "ToleranceMode");
    QVERIFY(child<QSpinBox>(dialog, "UDTolerance")->isEnabled());
    QCOMPARE(child<QLineEdit>(dialog, "RankTolerance")->text(), QStringLiteral("2"));
    // In tolerance mode both bracket boxes show as disabled and unchecked.
    for (const char* name : {"PowerInBrackets", "OptimizePullups"}) {
        QVERIFY2(!child<QCheckBox>(dialog, name)->isEnabled(), name);
        QVERIFY2(!child<QCheckBox>(dialog, name)->isChecked(), name);
    }
    // The stored optimizePullups flag is untouched; only its display is suspended.
    QVERIFY(tournament.drawOptions.optimizePullups);

    click(dialog, "PositionedMode");
    QVERIFY(!child<QSpinBox>(dialog, "UDTolerance")->isEnabled());
    // Returning to preserved brackets restores the boxes from the stored options. The power box is
    // unchecked, as clicked earlier, and the pull-up box is checked.
    click(dialog, "PreserveBrackets");
    QVERIFY(child<QCheckBox>(dialog, "PowerInBrackets")->isEnabled());
    QVERIFY(!child<QCheckBox>(dialog, "PowerInBrackets")->isChecked());
    QVERIFY(child<QCheckBox>(dialog, "OptimizePullups")->isEnabled());
    QVERIFY(child<QCheckBox>(dialog, "OptimizePullups")->isChecked());
    // With the box enabled again, a click now changes the stored flag.
    click(dialog, "OptimizePullups");
    QVERIFY(!tournament.drawOptions.optimizePullups);

    // The choice carries over to the next opening.
    click(dialog, "ToleranceMode");
    // The mode is kept on the tournament, so reopening shows tolerance mode still chosen.
    dialog.prepare();
    QVERIFY(child<QRadioButton>(dialog, "ToleranceMode")->isChecked());
}

// The Up key, the wheel and a click on the up arrow each step the number; typed digits change nothing.
void FormRoundCreationTest::numbersStepByKeyWheelAndArrowButNotByTyping() {
    Tournament tournament;
    populate(tournament, 16, 4, 3, false);
    ScriptedPrompter prompter;
    TFormRoundCreation dialog(tournament, prompter);
    dialog.prepare();
    // Tolerance mode enables UDTolerance and the bubble box enables UpDownBubble. A disabled spin
    // box would ignore the input below.
    click(dialog, "ToleranceMode");
    click(dialog, "BubbleBox");
    // Shown and exposed so that key, wheel and mouse events reach the spin box and the style gives
    // real arrow geometry.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QSpinBox* tolerance = child<QSpinBox>(dialog, "UDTolerance");
    tolerance->setFocus();
    QTest::keyClick(tolerance, Qt::Key_Up);
    // An angle delta of (0, 120) is one wheel notch upwards.
    QWheelEvent wheel(QPointF(5, 5), tolerance->mapToGlobal(QPointF(5, 5)), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tolerance, &wheel);
    QStyleOptionSpinBox option;
    option.initFrom(tolerance);
    // subControlRect finds the up arrow in the spin box's own style, so the click needs no fixed
    // coordinates.
    const QRect up =
        tolerance->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, tolerance);
    QTest::mouseClick(tolerance, Qt::LeftButton, {}, up.center());
    QTest::keyClicks(tolerance, QStringLiteral("9"));
    // Three steps from 2 give 5, and the typed 9 is ignored. The form holds the same value as the
    // label.
    QCOMPARE(child<QLineEdit>(dialog, "RankTolerance")->text(), QStringLiteral("5"));
    QCOMPARE(dialog.form().rankTolerance, 5);

    QSpinBox* bubble = child<QSpinBox>(dialog, "UpDownBubble");
    // One Up step, then a typed 8 that changes nothing, should leave the break at 32.
    QTest::keyClick(bubble, Qt::Key_Up);
    QTest::keyClicks(bubble, QStringLiteral("8"));
    QCOMPARE(child<QLineEdit>(dialog, "BubbleCountEdit")->text(), QStringLiteral("32"));
    QCOMPARE(dialog.form().bubbleBreakSize(), 32);
}

void FormRoundCreationTest::teamsAreCheckedAgainstTheSelectedVenues() {
    struct Case {
        int teams, rounds, venues;
        const char* debating;
        const char* report;
        bool ok;
    };
    // Places are venues × 4: 5 venues give 20, 6 give 24, 7 give 28 and 4 give 16. With 22 teams
    // the activation hint is expected rather than the venue shortage, since 22 is not a multiple
    // of four. After two rounds, 16 places for 24 teams is accepted.
    const Case cases[] = {
        {22, 0, 5, "20 of 22", "Please activate/deactivate teams for 'full' debates.", false},
        {24, 0, 5, "20 of 24", "Not enough venues selected.", false},
        {24, 0, 6, "24 of 24", "Shuffling teams in round 1.", true},
        {24, 0, 7, "28 of 24", "Too few teams for selected debates.", false},
        {24, 2, 4, "16 of 24", "ok.", true},
    };
    for (const Case& c : cases) {
        Tournament tournament;
        // Eight venues exist in every case, so the selection alone sets the count.
        populate(tournament, c.teams, 8, c.rounds, true);
        ScriptedPrompter prompter;
        TFormRoundCreation dialog(tournament, prompter);
        dialog.prepare();
        selectVenues(dialog, c.venues);
        QCOMPARE(text(dialog, "DebatingTeams"), QString::fromLatin1(c.debating));
        QCOMPARE(text(dialog, "StatusReport"), QString::fromLatin1(c.report));
        QCOMPARE(child<QPushButton>(dialog, "ButtonOk")->isEnabled(), c.ok);
    }
}

void FormRoundCreationTest::createEditRoundDrawsConfirmsAndSaves() {
    OpenWindow open;
    QVERIFY(open.tournament.isDrawn());
    const std::string before = open.folder.read("Data/debates4-main.dat");

    // Closing the question does nothing.
    open.createOrEditRound();
    // With the default Dismissed answer the question is asked once and no dialog runs.
    QCOMPARE(open.question.asked, 1);
    QVERIFY(open.shown.empty());

    // Counts editor runs so that the first is cancelled and the second confirmed.
    int editorShown = 0;
    open.onDialog = [&](QDialog& dialog) {
        if (auto* creation = qobject_cast<TFormRoundCreation*>(&dialog)) {
            selectVenues(*creation, 2);
            palavrine::test::saveScreenshot(*creation, QStringLiteral("round-creation"));
            // The first OK draws and runs the editor through the runner. That editor is rejected,
            // so the creation dialog stays open and is not accepted.
            click(*creation, "ButtonOk"); // cancelled editor: the dialog stays open
            // If the first OK was accepted, the function returns early and the later checks on the
            // recorded dialogs fail.
            if (creation->result() == QDialog::Accepted)
                return int(QDialog::Accepted);
            // The second OK draws again and runs the editor a second time.
            click(*creation, "ButtonOk");
            return creation->result();
        }
        auto* editor = qobject_cast<TFormNextDebates*>(&dialog);
        // Any other dialog, and the first editor run, are rejected.
        if (!editor || ++editorShown == 1)
            return int(QDialog::Rejected);
        // Drawn with panels: every debate has a chair.
        const QAbstractItemModel* grid = editor->debatesGrid()->model();
        // Two venues give 2 rows, with 12 columns, a filled team cell and a chair in each debate.
        // Any mismatch rejects the editor, which the checks after the command then catch.
        if (grid->rowCount() != 2 || grid->columnCount() != 12 ||
            grid->index(0, 1).data().toString().isEmpty() || grid->index(0, 5).data().toString().isEmpty() ||
            grid->index(1, 5).data().toString().isEmpty())
            return int(QDialog::Rejected);
        // The draw emptied the motion; an empty one is refused and the window stays.
        click(*editor, "ButtonOk");
        if (editor->result() == QDialog::Accepted)
            return int(QDialog::Accepted);
        // Cleared first because keyClicks appends to the existing text.
        editor->motionEdit()->clear();
        QTest::keyClicks(editor->motionEdit(), QStringLiteral("This House would drive less"));
        click(*editor, "ButtonOk");
        return editor->result();
    };
    // CreateNew makes the command open the round creation dialog.
    open.question.answer = ExistingDebatesQuestion::Answer::CreateNew;
    open.createOrEditRound();

    // The editors are recorded after the creation dialog because they run from inside its OK
    // handler.
    QCOMPARE(open.shown, (std::vector<QString>{"FormRoundCreation", "FormNextDebates", "FormNextDebates"}));
    // Only the empty motion raised a message.
    QCOMPARE(open.prompter.texts(), std::vector<std::string>{"Please enter a motion first."});
    const std::string after = open.folder.read("Data/debates4-main.dat");
    QVERIFY(after != before);
    // Compares the first line up to and including its '\n'; the file uses CRLF line endings.
    QCOMPARE(after.substr(0, after.find('\n') + 1), std::string("2 0 This House would drive less\r\n"));
    QCOMPARE(open.tournament.motion, std::string("This House would drive less"));
    QCOMPARE(open.window.findChild<QLabel*>(QStringLiteral("CurrentPosition"))->text(),
             QStringLiteral("round #4 has been drawn (main branch)"));
    // The made round republishes the pages of the branch, its own draw among them.
    QVERIFY(open.folder.exists("Round 1 - main/Team Tab After Round 1.html"));
    // The round 4 debates page carries the new motion.
    QVERIFY(open.folder.read("Round 4 - main/Debates In Round 4.html").find("This House would drive less") !=
            std::string::npos);
}

void FormRoundCreationTest::editingExistingDebatesSavesTheDrawAsItIs() {
    OpenWindow open;
    // EditExisting opens the editor on the round already drawn.
    open.question.answer = ExistingDebatesQuestion::Answer::EditExisting;
    const std::string before = open.folder.read("Data/debates4-main.dat");

    // Cancelled, the round is read again and the round creation dialog follows.
    open.createOrEditRound();
    // With every dialog rejected, the cancelled editor is followed by the round creation dialog,
    // which is also rejected.
    QCOMPARE(open.shown, (std::vector<QString>{"FormNextDebates", "FormRoundCreation"}));
    QCOMPARE(open.folder.read("Data/debates4-main.dat"), before);
    QVERIFY(open.tournament.isDrawn());
    // Nothing is published for round 4.
    QVERIFY(!open.folder.exists("Round 4 - main"));

    open.onDialog = [&](QDialog& dialog) {
        auto* editor = qobject_cast<TFormNextDebates*>(&dialog);
        // Rejects unless the editor opened on the saved round, with its motion and Heron at
        // Opening Gov. of Room A.
        if (!editor || editor->motionEdit()->text() != QStringLiteral("This House would ban zoos"))
            return int(QDialog::Rejected);
        if (!editor->debatesGrid()->model()->index(0, 1).data().toString().startsWith(
                QStringLiteral("Heron (")))
            return int(QDialog::Rejected);
        click(*editor, "ButtonOk");
        return editor->result();
    };
    open.createOrEditRound();
    QVERIFY(open.prompter.messages.empty());
    // Saved as it was drawn.
    QCOMPARE(open.folder.read("Data/debates4-main.dat"), before);
    QVERIFY(open.folder.exists("Data/debates4-main.xml"));
    // Confirming publishes the round's debates page and ballot sheets.
    QVERIFY(open.folder.exists("Round 4 - main/Debates In Round 4.html"));
    QVERIFY(open.folder.exists("Round 4 - main/Ballot sheets 4.rtf"));
    QVERIFY(open.tournament.isDrawn());
}

void FormRoundCreationTest::assigningAdjudicatorsAllocatesAndWritesTheDebatesPage() {
    OpenWindow open;
    const std::string before = open.folder.read("Data/debates4-main.dat");
    QPushButton* assign = open.window.findChild<QPushButton*>(QStringLiteral("ReassignAdjudicators"));
    QVERIFY(assign && assign->isEnabled());

    // Cancelled: the hand change and the new panels are dropped, the round read again.
    open.onDialog = [&](QDialog& dialog) {
        auto* editor = qobject_cast<TFormNextDebates*>(&dialog);
        if (editor != nullptr) {
            DrawEditorModel* grid = editor->gridModel();
            const std::unique_ptr<QMimeData> data(grid->mimeData({grid->index(0, 0)}));
            // Swaps the venues of the two debates in the editor before it is cancelled.
            grid->dropMimeData(data.get(), Qt::MoveAction, -1, -1, grid->index(1, 0));
        }
        return int(QDialog::Rejected);
    };
    QTest::mouseClick(assign, Qt::LeftButton);
    QCOMPARE(open.shown, std::vector<QString>{"FormNextDebates"});
    // Debate 0 has venue 0 again, so the swap was dropped when the round was read again.
    QCOMPARE(open.tournament.debates[0].venue, &open.tournament.venues[0]);
    QCOMPARE(open.folder.read("Data/debates4-main.dat"), before);
    QVERIFY(!open.folder.exists("Round 4 - main/Debates In Round 4.html"));

    // Confirmed: the round is saved with fresh panels and its debates page written.
    open.onDialog = [&](QDialog& dialog) {
        auto* editor = qobject_cast<TFormNextDebates*>(&dialog);
        if (editor == nullptr)
            return int(QDialog::Rejected);
        click(*editor, "ButtonOk");
        return editor->result();
    };
    QTest::mouseClick(assign, Qt::LeftButton);
    QVERIFY(open.prompter.messages.empty());
    QVERIFY(open.folder.exists("Round 4 - main/Debates In Round 4.html"));
    QVERIFY(open.folder.exists("Data/debates4-main.xml"));
    // After confirmation every adjudicator has a debate.
    for (const auto& judge : open.tournament.adjudicators)
        QVERIFY(judge->assignedDebate != nullptr);
}

// Static registration adds the suite to those run at program start. The .moc include below
// supplies the Q_OBJECT code for the class declared here.
static const auto registration = palavrine::test::registerSuite<FormRoundCreationTest>();

#include "form_round_creation_test.moc"
