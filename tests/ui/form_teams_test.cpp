// The team editor driven with the mouse and keyboard: completion, the Enter flow, selections and the
// commands with their availability, name clashes, the history panel and the import menu.
#include "form_teams.h"

#include "registration_fixture.h"
#include "suites.h"
#include "ui_test_support.h"

#include "model/tournament.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using palavrine::Tournament;
using palavrine::test::OpenRound;
using palavrine::test::ScriptedPrompter;
using palavrine::test::TempFolder;

namespace {

// Finds a push button by its object name, or returns null if there is none.
QPushButton* button(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Fails the test, with the button's name as the message, when the button is missing or disabled,
// so an unavailable command is never clicked without notice.
void click(QWidget& window, const char* name) {
    QPushButton* found = button(window, name);
    QVERIFY2(found && found->isEnabled(), name);
    QTest::mouseClick(found, Qt::LeftButton);
}

// Clicks the centre of the row's column-1 cell in viewport coordinates. Passing Ctrl extends the
// current selection instead of replacing it.
void clickRow(QTableWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QRect cell = list->visualRect(list->model()->index(row, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
}

// Expects an item in that cell, because it reads the text without a null check.
QString cell(QTableWidget* list, int row, int column) {
    return list->item(row, column)->text();
}

// Every team gets the members "a" and "b". Only the first home entry is set, from UTF-8.
void addTeams(OpenRound& round, const std::vector<std::pair<const char*, const char*>>& teams) {
    for (const auto& [name, home] : teams)
        round.tournament.addTeam(name, "a", "b")->home[0].assignUtf8(home);
}

} // namespace

class FormTeamsTest : public QObject {
    Q_OBJECT

  private slots:
    void institutionCompletesExactLettersButNotAfterBackspace();
    void enterRunsThroughNameInstitutionAndMembersIntoANewTeam();
    void deactivatingTwoTeamsMovesThemToTheEndInBrackets();
    void aDrawnRoundAddsInactiveTeamsAndOffersNoRemoval();
    void aNameClashShowsRedAndOkRefusesIt();
    void inputsStopAtTheFieldSize();
    void historyPanelShowsTheDebatesUntilClosed();
    void importMenuRefillsTheEditor();
    void sixtyFourTeamsAreLegible();
};

// "uni lower" differs in case, so it never completes "Uni". The completed tail is left selected,
// so the next key replaces it. The team's stored institution and its list cell follow the
// completed text.
void FormTeamsTest::institutionCompletesExactLettersButNotAfterBackspace() {
    OpenRound round;
    addTeams(round, {{"Alpha", "uni lower"}, {"Beta", "University College"}, {"Gamma", "Unity Hall"}});
    TFormTeams editor(round.tournament, round.prompter);
    QComboBox* box = editor.institutionBox(0);
    QLineEdit* institution = box->lineEdit();
    institution->clear();
    QTest::keyClicks(box, QStringLiteral("Uni"));
    // The first known institution, in the lists' order, that begins with exactly these letters.
    QCOMPARE(institution->text(), QStringLiteral("Unity Hall"));
    QCOMPARE(institution->selectedText(), QStringLiteral("ty Hall"));
    QCOMPARE(round.tournament.team(0).home[0].view(), "Unity Hall");
    QCOMPARE(cell(editor.teamList(), 0, 2), QStringLiteral("Unity Hall"));

    // Backspace removes the completion itself, and no new completion is offered, so both the field
    // and the stored value read "Uni".
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(institution->text(), QStringLiteral("Uni"));
    QCOMPARE(round.tournament.team(0).home[0].view(), "Uni");
    QTest::keyClicks(box, QStringLiteral("v"));
    QCOMPARE(institution->text(), QStringLiteral("University College"));
    QCOMPARE(editor.institutionBox(1)->count(), 3);
}

void FormTeamsTest::enterRunsThroughNameInstitutionAndMembersIntoANewTeam() {
    OpenRound round;
    addTeams(round, {{"Alpha", "North"}});
    TFormTeams editor(round.tournament, round.prompter);
    editor.show();
    // The lambda below types into QApplication::focusWidget(), which stays null unless the window
    // is active, so the test waits for that first.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    // Typed where the focus is, as the user types.
    const auto type = [](const QString& text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    QCOMPARE(QApplication::focusWidget(), editor.nameEdit());
    type(QStringLiteral("Ace"));
    QCOMPARE(QApplication::focusWidget(), editor.institutionBox(0));
    type(QStringLiteral("South"));
    QCOMPARE(QApplication::focusWidget(), editor.memberNameEdit());
    QCOMPARE(editor.memberList()->currentRow(), 0);
    type(QStringLiteral("Ann"));
    // Return in a member's name moves to the next member row.
    QCOMPARE(editor.memberList()->currentRow(), 1);
    type(QStringLiteral("Bob"));

    // After the last member of the last team: a new team, its name ready to be typed over.
    QVERIFY(editor.isVisible());
    QCOMPARE(round.tournament.teamCount(), 2);
    QCOMPARE(cell(editor.teamList(), 0, 1), QStringLiteral("Ace"));
    QCOMPARE(cell(editor.teamList(), 0, 2), QStringLiteral("South"));
    QCOMPARE(cell(editor.teamList(), 0, 6), QStringLiteral("Ann, Bob"));
    QCOMPARE(cell(editor.teamList(), 1, 6), QStringLiteral("unnamed, unnamed"));
    // Return after the last member adds a second team and selects it alone. Its members are named
    // "unnamed".
    QCOMPARE(editor.teamList()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(QApplication::focusWidget(), editor.nameEdit());
    QCOMPARE(editor.nameEdit()->selectedText(), QStringLiteral("unnamed"));
    // "South" has joined the known institutions in sorted order, after "North".
    QCOMPARE(editor.institutionBox(0)->findText(QStringLiteral("South")), 1); // known now, sorted
}

// Ctrl-clicking rows 0 and 2 selects Alpha and Gamma. With two teams selected, the name field is
// disabled.
void FormTeamsTest::deactivatingTwoTeamsMovesThemToTheEndInBrackets() {
    OpenRound round;
    addTeams(round, {{"Alpha", "N"}, {"Beta", "N"}, {"Gamma", "N"}, {"Delta", "N"}});
    TFormTeams editor(round.tournament, round.prompter);
    clickRow(editor.teamList(), 0);
    clickRow(editor.teamList(), 2, Qt::ControlModifier);
    QVERIFY(!editor.nameEdit()->isEnabled());
    QCOMPARE(button(editor, "ButtonActivation")->text(), QStringLiteral("Deactivate selected"));
    click(editor, "ButtonActivation");

    QCOMPARE(round.tournament.activeTeamCount, 2);
    QStringList rows;
    for (int row = 0; row < 4; ++row)
        rows << cell(editor.teamList(), row, 0) + QLatin1Char(' ') + cell(editor.teamList(), row, 1);
    // Deactivated teams move to the end with their numbers in brackets, and the active teams are
    // renumbered from 1. The moved teams stay selected, and the button turns to activation.
    QCOMPARE(rows, QStringList({"1 Beta", "2 Delta", "(3) Alpha", "(4) Gamma"}));
    QCOMPARE(button(editor, "ButtonActivation")->text(), QStringLiteral("Activate selected"));
    QCOMPARE(editor.teamList()->selectionModel()->selectedRows().size(), 2);
}

// The fixture's round is drawn, so the notice is shown and neither removal nor activation is
// offered.
void FormTeamsTest::aDrawnRoundAddsInactiveTeamsAndOffersNoRemoval() {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(palavrine::test::openFixture(folder, tournament, prompter));
    const int active = tournament.activeTeamCount;
    TFormTeams editor(tournament, prompter);
    QVERIFY(!editor.findChild<QLabel*>(QStringLiteral("DrawnNotice"))->isHidden());
    QVERIFY(!button(editor, "ButtonRemove")->isEnabled());
    QVERIFY(!button(editor, "ButtonActivation")->isEnabled());

    // A team added now is inactive, shows a bracketed number and the institution "unnamed_t", and
    // leaves the active count unchanged.
    click(editor, "ButtonAddTeam");
    const int last = editor.teamList()->rowCount() - 1;
    QCOMPARE(cell(editor.teamList(), last, 0), QStringLiteral("(%1)").arg(last + 1));
    QCOMPARE(cell(editor.teamList(), last, 2), QStringLiteral("unnamed_t"));
    QCOMPARE(tournament.activeTeamCount, active);
    QVERIFY(!tournament.team(tournament.teamCount() - 1).active);

    // The menu's entries are checked only after aboutToShow is emitted by hand, because the menu
    // is never opened. In a drawn round, every entry is disabled.
    emit editor.importMenu()->aboutToShow();
    for (QAction* entry : editor.importMenu()->actions())
        QVERIFY2(!entry->isEnabled(), qPrintable(entry->text()));
}

void FormTeamsTest::aNameClashShowsRedAndOkRefusesIt() {
    OpenRound round;
    addTeams(round, {{"Alpha", "N"}, {"Beta", "N"}});
    TFormTeams editor(round.tournament, round.prompter);
    // Beta is renamed "Alpha". Both the other Alpha's cell and the edited field turn red.
    clickRow(editor.teamList(), 1);
    editor.nameEdit()->selectAll();
    QTest::keyClicks(editor.nameEdit(), QStringLiteral("Alpha"));
    QCOMPARE(editor.teamList()->item(0, 1)->foreground().color(), QColor(200, 0, 0));
    QCOMPARE(editor.nameEdit()->palette().color(QPalette::Text), QColor(200, 0, 0));

    click(editor, "ButtonOk");
    // OK leaves the dialog not accepted and shows one message naming the clash.
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(
        round.prompter.texts(),
        std::vector<std::string>{"Two teams are named 'Alpha'. Please give each team a name of its own."});
    // The refusal selected the first team of the name, its name ready to be typed over.
    QTest::keyClick(editor.nameEdit(), Qt::Key_End);
    QTest::keyClick(editor.nameEdit(), Qt::Key_Backspace);
    QVERIFY(editor.nameEdit()->palette().color(QPalette::Text) != QColor(200, 0, 0));
    click(editor, "ButtonOk");
    QCOMPARE(editor.result(), int(QDialog::Accepted));
}

void FormTeamsTest::inputsStopAtTheFieldSize() {
    OpenRound round;
    addTeams(round, {{"Alpha", "N"}});
    TFormTeams editor(round.tournament, round.prompter);
    editor.nameEdit()->clear();
    // 31 two-byte letters are 62 bytes: the 32nd would not fit, a 63rd plain byte does.
    palavrine::test::typeText(editor.nameEdit(), QString(32, QChar(0xE9)) + QStringLiteral("xy"));
    QCOMPARE(editor.nameEdit()->text(), QString(31, QChar(0xE9)) + QStringLiteral("x"));
    // The stored UTF-8 name is 63 bytes, so the field's cap and the model's cap agree.
    QCOMPARE(round.tournament.team(0).name.size(), std::size_t(63));
}

void FormTeamsTest::historyPanelShowsTheDebatesUntilClosed() {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(palavrine::test::openFixture(folder, tournament, prompter));
    TFormTeams editor(tournament, prompter);
    // setText does not emit textEdited, so the signal is emitted by hand to make the edit reach
    // the team.
    editor.nameEdit()->setText(QStringLiteral("Renamed"));
    emit editor.nameEdit()->textEdited(QStringLiteral("Renamed"));
    click(editor, "ButtonShowDebates");
    // The editor is never shown, so isVisible is always false here. The isHidden check covers that
    // case.
    QVERIFY(editor.historyText()->isVisible() || !editor.historyText()->isHidden());
    const QString text = editor.historyText()->toPlainText();
    // The history opens with a "Round 1" header and includes adjudicator lines.
    QVERIFY2(text.startsWith(QStringLiteral("----> Round 1\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Adj.:")));
    // The unsaved edit survives the walk through the earlier rounds.
    QCOMPARE(cell(editor.teamList(), 0, 1), QStringLiteral("Renamed"));
    click(editor, "ButtonCloseHistory");
    // After closing, the panel is either hidden or not visible within the editor.
    QVERIFY(editor.historyText()->isHidden() || !editor.historyText()->isVisibleTo(&editor));
}

// Two teams are registered first, and the file holds three.
void FormTeamsTest::importMenuRefillsTheEditor() {
    OpenRound round;
    palavrine::test::registerField(round, 2);
    TFormTeams editor(round.tournament, round.prompter);
    round.folder.write("teams.txt", palavrine::test::fieldText(3));
    QString asked;
    // Both import dialogs are replaced. The first records the caption and filter it was given and
    // returns the prepared file. The second queues a yes for the next prompt and presses OK in the
    // review dialog.
    editor.setImportDialogs({[&](QWidget*, const QString& caption, const QString& filter) {
                                 asked = caption + QLatin1Char('|') + filter;
                                 return QString::fromStdString(round.folder.file("teams.txt"));
                             },
                             [&](QDialog& review) {
                                 round.prompter.answers = {true};
                                 click(review, "ButtonOk");
                                 return review.result();
                             }});
    emit editor.importMenu()->aboutToShow();
    QAction* fromFile = editor.importMenu()->findChild<QAction*>(QStringLiteral("ImportFromTextFile"));
    QVERIFY(fromFile->isEnabled());
    fromFile->trigger();
    QCOMPARE(asked, QStringLiteral("Select a team data file|Text data files (*.txt)"));
    // The three imported teams replace the two registered ones, in the file's order.
    QCOMPARE(editor.teamList()->rowCount(), 3);
    QCOMPARE(cell(editor.teamList(), 2, 1), QString::fromStdString(palavrine::test::fieldTeamName(2)));
}

void FormTeamsTest::sixtyFourTeamsAreLegible() {
    OpenRound round;
    palavrine::test::registerField(round, 64);
    // The changes give the table unusual rows: a second institution, an ESL team and one inactive
    // team.
    round.tournament.team(5).home[1].assignUtf8("Oxford");
    round.tournament.team(7).esl = true;
    round.tournament.team(9).active = false;
    // Kept in step by hand with the inactive flag set on the line before.
    --round.tournament.activeTeamCount;
    TFormTeams editor(round.tournament, round.prompter);
    QCOMPARE(editor.teamList()->rowCount(), 64);
    // The inactive team is listed last, so row 63 carries the bracketed number (64).
    QCOMPARE(cell(editor.teamList(), 63, 0), QStringLiteral("(64)"));
    palavrine::test::saveScreenshot(editor, QStringLiteral("edit-teams"));
}

// Registers the suite during static initialisation, like the two other suites.
static const auto registration = palavrine::test::registerSuite<FormTeamsTest>();

#include "form_teams_test.moc"
