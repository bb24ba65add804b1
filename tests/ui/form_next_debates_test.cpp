// The draw editor window over the real round of a copied tournament: drags through its item models,
// the cell texts they show, OK and the picture of a larger round.
#include "draw_editor_models.h"
#include "form_next_debates.h"

#include "suites.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "ui_test_support.h"

#include "model/tournament.h"
#include "tabroom/lifecycle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <memory>

using palavrine::Tournament;
using palavrine::test::ScriptedPrompter;
using palavrine::test::TempFolder;

using palavrine::test::openFixture;

namespace {

// Reads the display role, the text a view paints; for a marked cell this text lacks the marker
// that kMarkedTextRole carries.
QString shown(const QAbstractItemModel* model, int row, int column) {
    return model->index(row, column).data().toString();
}

// Picks up the first cell and drops it on the second, as the view does at the end of a drag.
bool dragAndDrop(DrawEditorModel* model, const QModelIndex& from, const QModelIndex& to) {
    // A view starts no drag from a cell without this flag, so such a source fails here before any
    // mime data is built.
    if (!(model->flags(from) & Qt::ItemIsDragEnabled))
        return false;
    // The model hands back a new object that the caller owns. The pointer frees it whether the
    // drop is refused or done.
    const std::unique_ptr<QMimeData> data(model->mimeData({from}));
    // A row and column of -1 with a valid target index mean a drop onto that cell itself, not
    // between rows. This is the same check a view makes before it accepts a drop.
    if (!model->canDropMimeData(data.get(), Qt::MoveAction, -1, -1, to))
        return false;
    return model->dropMimeData(data.get(), Qt::MoveAction, -1, -1, to);
}

// Sixteen debates, the first half relevant, with every kind of marker somewhere.
void sixteenDebates(Tournament& tournament) {
    tournament.teamSize = 2;
    tournament.teamsPerDebate = palavrine::kPositions;
    tournament.wudcRules = false;
    // Only debates 0 to 7 count as relevant. Rows 2 and 10 below fall on either side of that line
    // and are expected to show different backgrounds.
    tournament.relevantDebates = 8;
    tournament.createDebates(16);
    // The tables have five, seven and five entries. The indexes below wrap with %, so every team
    // and judge gets a name and names repeat across debates.
    const char* institutions[] = {"Northfield", "Southgate", "Eastbrook", "Westmoor", "Riverside"};
    const char* firstNames[] = {"Alexandra", "Bo", "Christopher", "Dana", "Emmanuel", "Fay", "Gwendolyn"};
    const char* lastNames[] = {"Montgomery", "Li", "Okonkwo-Baptiste", "Ruiz", "Fitzgerald"};
    for (int d = 0; d < 16; ++d) {
        palavrine::Debate& debate = tournament.debates[static_cast<std::size_t>(d)];
        // The flag is true only for Room 104 (d = 3). It is the flag that the round creation test
        // shows as an "[SN]" prefix on a venue.
        tournament.setVenue(d, "Room " + std::to_string(101 + d), d == 3);
        // Venue and debate point at each other, and both links are set so either side finds the
        // other.
        debate.venue = &tournament.venues[static_cast<std::size_t>(d)];
        debate.venue->debate = &debate;
        for (int p = 0; p < palavrine::kPositions; ++p) {
            // Debate 12 gets no team in its last position. This leaves the empty team cell at row
            // 12, column 4 that the picture test checks.
            if (d == 12 && p == 3)
                continue;
            palavrine::Team* team = tournament.addTeam(
                std::string(institutions[(d + p) % 5]) + " " + char('A' + (d + p) % 3), "Ann", "Bo");
            // Rank points fall by 0.75 per debate, from 12 in debate 0 down to 0.75 in debate 15.
            team->rankPoints = 12 - d * 0.75;
            // The team's home is the institution in its name; the judges' conflict check compares
            // against it.
            team->home[0].assignUtf8(institutions[(d + p) % 5]);
            // Only the team at debate 5, position 1 is marked special.
            team->special = d == 5 && p == 1;
            debate.teams[static_cast<std::size_t>(p)] = team;
        }
        // Debate 0 gets seven judges, more than the grid has adjudicator columns, which produces
        // the "+3 more" cell.
        const int panelSize = d == 0 ? 7 : 3;
        for (int m = 0; m < panelSize; ++m) {
            palavrine::Adjudicator& judge = *tournament.addAdjudicator();
            judge.name.assignUtf8(std::string(firstNames[judge.id % 7]) + " " + lastNames[judge.id % 5]);
            // Classes run 9, 8, 7… in the relevant half, down to 3 for debate 0's seventh judge.
            // Below that half they run 4, 3, 2.
            judge.adjudicatorClass = d < 8 ? 9 - m : 4 - m;
            // Judges come from an institution without teams, except one placed into a conflict.
            judge.home[0].assignUtf8(d == 7 && m == 1 ? institutions[(d + 2) % 5] : "Academy");
            // Only the third judge of debate 9 is marked special.
            judge.special = d == 9 && m == 2;
            judge.assignedDebate = &debate;
            // The panel position orders the judges on the grid: m = 0 is the chair, in column 5.
            judge.panelPosition = m;
        }
    }
    tournament.venueCount = 16;
    // Debate 14 is left without a venue. The link is cleared on both sides so that neither side
    // still points at the other.
    tournament.debates[14].venue->debate = nullptr;
    tournament.debates[14].venue = nullptr;
}

} // namespace

// Each private slot is one test case, run by QTest through the registered suite.
class FormNextDebatesTest : public QObject {
    Q_OBJECT

  private slots:
    void dragsTeamsAdjudicatorsAndVenues();
    void wudcRulesLockTheTeams();
    void okRefusesAnEmptyMotionThenSaves();
    void pictureOfSixteenDebates();
    void refusedDropsSayWhyAndMarkersExplainThemselves();
};

void FormNextDebatesTest::dragsTeamsAdjudicatorsAndVenues() {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    // Copies the fixture into the temporary folder and loads it. The prompter records messages
    // instead of showing them.
    QVERIFY(openFixture(folder, tournament, prompter));
    // Cleared before the window is built, because under WUDC rules the team cells cannot be
    // dragged (see wudcRulesLockTheTeams).
    tournament.wudcRules = false;
    TFormNextDebates window(tournament, prompter);
    // prepare fills the models from the tournament, so the models are read only after it.
    window.prepare();
    QCOMPARE(window.windowTitle(), QStringLiteral("Next round's debates"));
    DrawEditorModel* grid = window.gridModel();
    DrawEditorModel* teams = window.teamsModel();
    QCOMPARE(grid->rowCount(), 2);
    // Column 0 holds the venue and columns 1 to 4 the teams by position; the adjudicator columns
    // start at 5.
    QCOMPARE(grid->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Adjud. 1"));
    QCOMPARE(shown(grid, 0, 0), QStringLiteral("Room A"));
    QCOMPARE(shown(grid, 1, 0), QStringLiteral("[SN] Room B"));
    QCOMPARE(shown(grid, 0, 5), QStringLiteral("Quinn Adler(8)"));
    // Rosa Brennan of Southgate judges Southgate's Fulmar: marked, and drawn without the marker.
    QCOMPARE(grid->index(0, 6).data(kMarkedTextRole).toString(), QStringLiteral("! Rosa Brennan(6)"));
    QCOMPARE(shown(grid, 0, 6), QStringLiteral("Rosa Brennan(6)"));
    // The same background marks the conflict cell of the sixteen-debate round below.
    QCOMPARE(grid->index(0, 6).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(240, 40, 40));

    // A team from the teams list: Heron (Opening Gov. of Room A) with the Opening Opp. of Room B.
    QCOMPARE(shown(teams, 1, 1), QStringLiteral("Heron (Hal Hart, Hana Holt)"));
    palavrine::Team* heron = tournament.debates[0].teams[0];
    palavrine::Team* other = tournament.debates[1].teams[1];
    // Row 5 of the teams list is a header row, so the drop is refused and nothing moves.
    QVERIFY(!dragAndDrop(teams, teams->index(1, 1), teams->index(5, 1))); // a header row is no target
    // Dropping one team on another swaps them. Heron moves to position 1 of debate 1, and the team
    // there moves to position 0 of debate 0.
    QVERIFY(dragAndDrop(teams, teams->index(1, 1), teams->index(7, 1)));
    QCOMPARE(tournament.debates[1].teams[1], heron);
    QCOMPARE(tournament.debates[0].teams[0], other);
    // currentPosition follows the new slot: 1, Opening Opp.
    QCOMPARE(heron->currentPosition, 1);
    // The grid column is position + 1, so Room B's Opening Opp. sits in column 2.
    QVERIFY(shown(grid, 1, 2).startsWith(QStringLiteral("Heron (")));
    QCOMPARE(shown(teams, 7, 1), QStringLiteral("Heron (Hal Hart, Hana Holt)"));

    // An adjudicator on the grid: Room B has a Southgate team too, so Rosa Brennan may go there only
    // once collisions are allowed; she joins by class, as chair.
    QVERIFY(!dragAndDrop(grid, grid->index(0, 6), grid->index(1, 7)));
    window.findChild<QCheckBox*>(QStringLiteral("AvoidCollisionsBox"))->setChecked(false);
    // With the box cleared, the same drop succeeds. The panel is then reordered by class rather
    // than kept at the cell dropped on.
    QVERIFY(dragAndDrop(grid, grid->index(0, 6), grid->index(1, 7)));
    QCOMPARE(tournament.adjudicators[1]->assignedDebate, &tournament.debates[1]);
    // Position 0 is the chair, since class 6 outranks Room B's previous chair, who moves to column
    // 6.
    QCOMPARE(tournament.adjudicators[1]->panelPosition, 0);
    QCOMPARE(grid->index(1, 5).data(kMarkedTextRole).toString(), QStringLiteral("! Rosa Brennan(6)"));
    QCOMPARE(shown(grid, 1, 6), QStringLiteral("Sami Castro(5)"));
    // The cell she left in Room A stays empty.
    QCOMPARE(shown(grid, 0, 6), QString());
    // The adjudicators list shows name, class and institution; left(24) compares only the start of
    // the row.
    QCOMPARE(shown(window.adjudicatorsModel(), 4, 0).left(24), QStringLiteral("Rosa Brennan (6), Southg"));

    // Venues on the grid.
    QVERIFY(dragAndDrop(grid, grid->index(0, 0), grid->index(1, 0)));
    QCOMPARE(shown(grid, 0, 0), QStringLiteral("[SN] Room B"));
    QCOMPARE(shown(grid, 1, 0), QStringLiteral("Room A"));
    QCOMPARE(tournament.venues[0].debate, &tournament.debates[1]);
    // None of the drags in this test raised a message.
    QVERIFY(prompter.messages.empty());
}

void FormNextDebatesTest::wudcRulesLockTheTeams() {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(openFixture(folder, tournament, prompter));
    // The fixture itself runs under WUDC rules.
    QVERIFY(tournament.wudcRules);
    TFormNextDebates window(tournament, prompter);
    auto* automatic = window.findChild<QCheckBox*>(QStringLiteral("AutomaticAdjudicatorsBox"));
    auto* avoid = window.findChild<QCheckBox*>(QStringLiteral("AvoidCollisionsBox"));
    QVERIFY(automatic && avoid);
    // Checked before prepare to show that prepare overrides it.
    automatic->setChecked(true);
    window.prepare();
    QVERIFY(!automatic->isChecked());
    QVERIFY(!automatic->isEnabled());
    QVERIFY(avoid->isChecked());
    QCOMPARE(avoid->text(),
             QStringLiteral("Avoid institution collisions when exchanging/reassigning adjudicators"));
    DrawEditorModel* grid = window.gridModel();
    // Team cells cannot be dragged, while adjudicator and venue cells still can.
    QVERIFY(!(grid->flags(grid->index(0, 1)) & Qt::ItemIsDragEnabled));
    QVERIFY(grid->flags(grid->index(0, 5)) & Qt::ItemIsDragEnabled);
    QVERIFY(grid->flags(grid->index(0, 0)) & Qt::ItemIsDragEnabled);
    // The setter writes through to the editor state that decides later adjudicator drops.
    window.setAvoidCollisions(false);
    QVERIFY(!window.editor().avoidCollisions);
}

void FormNextDebatesTest::okRefusesAnEmptyMotionThenSaves() {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(openFixture(folder, tournament, prompter));
    // The saved round file is kept to show that a refused OK writes nothing.
    const std::string before = folder.read("Data/debates4-main.dat");
    TFormNextDebates window(tournament, prompter);
    window.prepare();
    QCOMPARE(window.motionEdit()->text(), QStringLiteral("This House would ban zoos"));
    window.motionEdit()->clear();
    auto* ok = window.findChild<QPushButton*>(QStringLiteral("ButtonOk"));
    QVERIFY(ok);
    ok->click();
    QCOMPARE(prompter.texts(), std::vector<std::string>{"Please enter a motion first."});
    // result() stays Rejected because the dialog was never accepted.
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QCOMPARE(folder.read("Data/debates4-main.dat"), before);

    QTest::keyClicks(window.motionEdit(), QStringLiteral("This House would ban cars"));
    ok->click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // The 29 characters are "2 0 " plus the 25-character motion, so the check ends exactly at the
    // end of the motion.
    QCOMPARE(QString::fromStdString(folder.read("Data/debates4-main.dat").substr(0, 29)),
             QStringLiteral("2 0 This House would ban cars"));
    // OK also writes an XML form of the round next to the .dat file.
    QVERIFY(folder.exists("Data/debates4-main.xml"));
}

void FormNextDebatesTest::pictureOfSixteenDebates() {
    Tournament tournament;
    ScriptedPrompter prompter;
    // Built in memory, so no folder or fixture is needed.
    sixteenDebates(tournament);
    TFormNextDebates window(tournament, prompter);
    window.prepare();
    DrawEditorModel* grid = window.gridModel();
    QCOMPARE(grid->rowCount(), 16);
    // Debate 0 has seven judges. Four fill columns 5 to 8, and column 9 counts the remaining 7 - 4
    // = 3.
    QCOMPARE(shown(grid, 0, 9), QStringLiteral("+3 more"));
    // Row 7, column 6 is the judge placed into a conflict in sixteenDebates.
    QCOMPARE(grid->index(7, 6).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(240, 40, 40));
    // Row 12, column 4 is the empty slot left by the skipped team.
    QCOMPARE(grid->index(12, 4).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    // These are team cells in a relevant debate (2) and in one past the eight relevant ones (10).
    QCOMPARE(grid->index(2, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(210, 255, 200));
    QCOMPARE(grid->index(10, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 186, 140));

    const QString screenshots = qEnvironmentVariable("PALAVRINE_SCREENSHOTS");
    // Without the variable the picture is skipped, so plain runs write no file.
    if (screenshots.isEmpty())
        return;
    QDir().mkpath(screenshots);
    window.show();
    // grab renders the shown window into a pixmap, and save picks PNG from the file suffix.
    window.grab().save(QDir(screenshots).filePath(QStringLiteral("next-debates.png")));
}

// The tooltip the widget shows when the mouse rests at `at`.
QString toolTipAt(QWidget* widget, const QPoint& at) {
    // The help event carries both local and global positions. Sending it directly runs the
    // widget's tooltip handling at once, without waiting for the mouse to rest.
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    // Returns the tip currently shown, or an empty string if none is shown.
    return QToolTip::text();
}

void FormNextDebatesTest::refusedDropsSayWhyAndMarkersExplainThemselves() {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(openFixture(folder, tournament, prompter));
    tournament.wudcRules = false;
    TFormNextDebates window(tournament, prompter);
    window.prepare();
    window.show();
    // The window must be on screen so that visualRect and the viewport give real geometry for the
    // drag events.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableView* grid = window.debatesGrid();
    DrawEditorModel* model = window.gridModel();

    // Rosa Brennan of Southgate picked up and dragged over Room B, which has a Southgate team, then back.
    const std::unique_ptr<QMimeData> rosa(model->mimeData({model->index(0, 6)}));
    const QPoint home = grid->visualRect(model->index(0, 6)).center();
    // The drag must enter the viewport before its move events are handled as part of it.
    QDragEnterEvent enter(home, Qt::MoveAction, rosa.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &enter);
    // The drag goes first over Room B's third adjudicator cell, then back over her own cell.
    for (const QPoint& at : {grid->visualRect(model->index(1, 7)).center(), home}) {
        QDragMoveEvent move(at, Qt::MoveAction, rosa.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
        // The status label explains a refused target and is emptied once the drag is back over an
        // acceptable cell.
        QCOMPARE(window.dropStatus()->text(),
                 at == home ? QString()
                            : QStringLiteral("Rosa Brennan would be in conflict with a team in Room B."));
    }

    // The marked cell explains its marker in its tooltip.
    QVERIFY(toolTipAt(grid->viewport(), home).contains(QStringLiteral("in conflict with a team")));
    QHeaderView* header = grid->horizontalHeader();
    // Four pixels into the repeats column's header section, halfway down, lands inside that
    // section.
    const QPoint repeats(header->sectionViewportPosition(palavrine::kRepeatsColumn) + 4,
                         header->height() / 2);
    QVERIFY(toolTipAt(header->viewport(), repeats).startsWith(QStringLiteral("R: ")));
    // The colour key holds five labels.
    QCOMPARE(window.findChild<QWidget*>(QStringLiteral("ColourKey"))->findChildren<QLabel*>().size(), 5);
}

#include "form_next_debates_test.moc"

// Static registration adds the suite to those run at program start. The .moc include above
// supplies the Q_OBJECT code for the class declared in this file.
static const auto registration = palavrine::test::registerSuite<FormNextDebatesTest>();
