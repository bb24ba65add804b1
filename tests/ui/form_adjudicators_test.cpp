// The adjudicator editor driven through typed keys and clicks: Enter through the fields, completion,
// the class drag of the ranked overview, a shared name at OK, the main window's command, pictures.
#include "adjudicator_models.h"
#include "form_adjudicators.h"
#include "form_import.h"
#include "form_main.h"

#include "suites.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "ui_test_support.h"

#include "model/tournament.h"
#include "store/adjudicators_file.h"
#include "support/open_round.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using palavrine::Tournament;
using palavrine::test::ScriptedPrompter;
using palavrine::test::TempFolder;

namespace {

// Appends an adjudicator through `addAdjudicator` and sets its name, its first home institution
// and its class; every other field keeps the value the new adjudicator starts with.
void addJudge(Tournament& tournament, const char* name, const char* home, int adjudicatorClass) {
    palavrine::Adjudicator& judge = *tournament.addAdjudicator();
    judge.name.assignUtf8(name);
    judge.home[0].assignUtf8(home);
    judge.adjudicatorClass = adjudicatorClass;
}

// The display text of one cell. An index outside the model yields an empty string.
QString cell(const QAbstractItemModel* model, int row, int column) {
    return model->index(row, column).data().toString();
}

// Scans every cell for an exact match on the display text and returns the first one found. When
// there is no match the index is invalid, so its `column()` is -1.
QModelIndex rankedCellOf(const RankedOverviewModel* model, const QString& name) {
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (cell(model, row, column) == name)
                return model->index(row, column);
    return {};
}

// Does what a view does on a drag: a source without the drag flag (such as an empty cell) is
// refused, and the drop happens only if `canDropMimeData` agrees. Row and column -1 make `to`
// itself the drop target. The caller owns the result of `mimeData`, so the unique_ptr frees it.
bool dragAndDrop(RankedOverviewModel* model, const QModelIndex& from, const QModelIndex& to) {
    if (!(model->flags(from) & Qt::ItemIsDragEnabled))
        return false;
    const std::unique_ptr<QMimeData> data(model->mimeData({from}));
    return model->canDropMimeData(data.get(), Qt::MoveAction, -1, -1, to) &&
           model->dropMimeData(data.get(), Qt::MoveAction, -1, -1, to);
}

// A field of 64 teams in 16 drawn debates and 80 adjudicators of every class, some with long names,
// special needs, conflicts and free attributes.
void realisticField(Tournament& tournament) {
    // Eight institutions and eight surnames; some names are long and some use letters outside
    // ASCII, so the pictures show wide and accented text.
    const char* institutions[] = {"University of Northfield",
                                  "Southgate College",
                                  "Eastbrook",
                                  "Westmoor Institute of Technology",
                                  "Riverside",
                                  "King's College Hollowmere",
                                  "Université de Montclair",
                                  "Ashford"};
    const char* first[] = {"Alexandra", "Bo",        "Christopher", "Dana", "Emmanuel",
                           "Fay",       "Gwendolyn", "Hiroshi",     "Ines", "Jo"};
    const char* last[] = {"Montgomery-Smythe", "Li",       "Okonkwo-Baptiste", "Ruiz",
                          "Fitzgerald",        "Nakamura", "Østergaard",       "Kaur"};
    tournament.name = "Spring Open";
    tournament.teamSize = 2;
    tournament.teamsPerDebate = palavrine::kPositions;
    tournament.relevantDebates = 6;
    tournament.createDebates(16);
    // Team t is institution t % 8 with letter 'A' + t / 8 (A to H) and sits at position t % 4 of
    // debate t / 4. For example, t = 13 is "King's College Hollowmere B" at position 1 of debate
    // 3.
    for (int t = 0; t < 64; ++t) {
        palavrine::Team* team =
            tournament.addTeam(std::string(institutions[t % 8]) + " " + char('A' + t / 8), "A", "B");
        team->home[0].assignUtf8(institutions[t % 8]);
        tournament.debates[static_cast<std::size_t>(t / 4)].teams[static_cast<std::size_t>(t % 4)] = team;
    }
    tournament.activeTeamCount = 64;
    for (int a = 0; a < 80; ++a) {
        // For example, a = 23 gives first[3] and last[(2 + 23) % 8 = 1], so "Dana Li", with home
        // institutions[26 % 8 = 2], "Eastbrook", and class 9 - 3 = 6.
        const std::string name = std::string(first[a % 10]) + " " + last[(a / 10 + a) % 8];
        // The class cycles from 9 down to 0, so each of the ten classes gets eight adjudicators.
        addJudge(tournament, name.c_str(), institutions[(a + 3) % 8], 9 - a % 10);
        palavrine::Adjudicator& judge = *tournament.adjudicators.back();
        // Only a = 0, 17, 34, 51 and 68 have special needs.
        judge.special = a % 17 == 0;
        // Every fifth adjudicator gets a second home institution two places along from the first.
        if (a % 5 == 0)
            judge.home[1].assignUtf8(institutions[(a + 5) % 8]);
        // Every seventh adjudicator gets an attribute: "Spanish" for an even a, "English" for an
        // odd one.
        if (a % 7 == 0)
            judge.attrib[0].assignUtf8(a % 2 == 0 ? "Spanish" : "English");
        // a = 0, 11, ..., 77 conflict with team a % 64, so a = 77 conflicts with team 13.
        if (a % 11 == 0)
            judge.teamconflict[0] = tournament.team(a % 64).ident;
        // Only the first 48 adjudicators are placed: adjudicators a, a + 16 and a + 32 go to
        // debate a, at panel positions 0, 1 and 2. The other 32 are unassigned.
        if (a < 48) {
            judge.assignedDebate = &tournament.debates[static_cast<std::size_t>(a % 16)];
            judge.panelPosition = a / 16;
        }
    }
}

// The Import button opens its menu; the entry is clicked as the user clicks it.
void chooseImportEntry(TFormAdjudicators& window, const char* entryName) {
    // Queued before the click, so it runs from the event loop once the menu is up, even if the
    // click does not return while the menu is open.
    QTimer::singleShot(0, [entryName] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed `QVERIFY` here only returns from the lambda; the test notices the failure
        // later, through what was not imported.
        QVERIFY(menu);
        // Finds the entry by its object name and clicks the centre of its rectangle in the menu.
        QAction* entry = menu->findChild<QAction*>(QString::fromLatin1(entryName));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ButtonImportData")), Qt::LeftButton);
}

// Answers the import's file dialog with `path` and confirms the review with OK; `seen` receives the
// dialog's caption and filter, then the four columns of the review's first row.
ImportDialogs confirmingImport(QStringList& seen, const std::string& path) {
    // `seen` is captured by reference and must outlive the import; `path` is copied into the file
    // chooser.
    ImportDialogs dialogs;
    dialogs.chooseFile = [&seen, path](QWidget*, const QString& caption, const QString& filter) {
        seen << caption << filter;
        return QString::fromStdString(path);
    };
    dialogs.runDialog = [&seen](QDialog& dialog) {
        auto& review = static_cast<TFormImport&>(dialog);
        // A missing cell is recorded as an empty string, so each column keeps its place in `seen`.
        for (int column = 0; column < 4; ++column) {
            const QTableWidgetItem* item = review.changesGrid()->item(0, column);
            seen << (item ? item->text() : QString());
        }
        QTest::mouseClick(review.findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
        // Reads the result after the OK click, so the import goes on as if the user had confirmed.
        return review.result();
    };
    return dialogs;
}

} // namespace

// QTest runs each private slot as a separate test function.
class FormAdjudicatorsTest : public QObject {
    Q_OBJECT

  private slots:
    void enterOnTheLastRowAddsAnAdjudicator();
    void institutionsCompleteUntilBackspace();
    void classZeroDragTakesAnAdjudicatorOutOfItsDebate();
    void sharedNameIsRedAndRefusedAtOk();
    void fieldsStopAtTheirSize();
    void mainWindowSavesOrReloads();
    void importFromTextFileThroughTheReview();
    void importFromArchiveThroughTheReview();
    void picturesOfTheThreeViews();
};

// Clicking the name column of row 1 selects "Bo Yu" and puts the focus in the name field.
void FormAdjudicatorsTest::enterOnTheLastRowAddsAnAdjudicator() {
    Tournament tournament;
    addJudge(tournament, "Ann Lee", "Northfield", 7);
    addJudge(tournament, "Bo Yu", "Southgate", 3);
    ScriptedPrompter prompter;
    TFormAdjudicators window(tournament, prompter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableView* list = window.namedList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 1)).center());
    QCOMPARE(window.nameEdit()->text(), QStringLiteral("Bo Yu"));
    QVERIFY(window.nameEdit()->hasFocus());

    QTest::keyClick(window.nameEdit(), Qt::Key_Return);
    QVERIFY(window.institutionBox(0)->hasFocus());
    // Return walks through the four institution boxes; on the last row it adds an adjudicator
    // instead of closing the dialog.
    for (int slot = 0; slot < 4; ++slot)
        QTest::keyClick(window.institutionBox(slot), Qt::Key_Return);
    QVERIFY(window.isVisible()); // Enter never closes the window
    // The adjudicator is added to the tournament itself, not only to the list, and becomes the
    // current row.
    QCOMPARE(tournament.adjudicatorCount(), 3);
    QCOMPARE(list->model()->rowCount(), 3);
    QCOMPARE(list->currentIndex().row(), 2);
    QCOMPARE(cell(list->model(), 2, palavrine::kNamedNameColumn), QStringLiteral("unnamed"));
    QVERIFY(window.nameEdit()->hasFocus());
    // The new name replaces "unnamed" as it is typed.
    QTest::keyClicks(window.nameEdit(), QStringLiteral("Cy Ng"));
    // Each key is written through at once, to the list and to the tournament alike.
    QCOMPARE(cell(list->model(), 2, palavrine::kNamedNameColumn), QStringLiteral("Cy Ng"));
    QCOMPARE(tournament.adjudicator(2).name.str(), std::string("Cy Ng"));
    QTest::keyClick(window.nameEdit(), Qt::Key_Return);
    QVERIFY(window.institutionBox(0)->hasFocus());
    // A new adjudicator's first institution starts as "unnamed_a".
    QCOMPARE(window.institutionBox(0)->currentText(), QStringLiteral("unnamed_a"));
}

// The team's home institution is offered as a completion in the adjudicator's institution fields.
void FormAdjudicatorsTest::institutionsCompleteUntilBackspace() {
    Tournament tournament;
    tournament.teamSize = 2;
    tournament.addTeam("Falcon", "A", "B")->home[0].assignUtf8("University A");
    addJudge(tournament, "Ann Lee", "Northfield", 7);
    ScriptedPrompter prompter;
    TFormAdjudicators window(tournament, prompter);
    window.show();
    window.namedList()->setCurrentIndex(window.namedModel()->index(0, 1));
    QLineEdit* second = window.institutionBox(1)->lineEdit();
    second->setFocus();
    // Typing "Uni" completes to "University A" and selects the part that was added. The completed
    // text is already stored in the tournament.
    QTest::keyClicks(second, QStringLiteral("Uni"));
    QCOMPARE(second->text(), QStringLiteral("University A"));
    QCOMPARE(second->selectedText(), QStringLiteral("versity A"));
    QCOMPARE(tournament.adjudicator(0).home[1].str(), std::string("University A"));
    // One Backspace removes only the selected completion and stores "Uni"; a second one deletes a
    // typed letter.
    QTest::keyClick(second, Qt::Key_Backspace);
    QCOMPARE(second->text(), QStringLiteral("Uni"));
    QCOMPARE(tournament.adjudicator(0).home[1].str(), std::string("Uni"));
    QTest::keyClick(second, Qt::Key_Backspace);
    QCOMPARE(second->text(), QStringLiteral("Un"));
    // Typing the letter again brings the completion back.
    QTest::keyClicks(second, QStringLiteral("i"));
    QCOMPARE(second->text(), QStringLiteral("University A"));
    // The named list shows all of an adjudicator's institutions joined by "/".
    QCOMPARE(cell(window.namedModel(), 0, palavrine::kNamedInstitutionsColumn),
             QStringLiteral("Northfield/University A"));

    // A new text joins every institution field's choices once it is left with Enter.
    QTest::keyClick(second, Qt::Key_Backspace);
    // "Unix" matches no choice; Return is what adds it to the choices of the other boxes too,
    // checked here in box 3.
    QTest::keyClicks(second, QStringLiteral("x"));
    QTest::keyClick(second, Qt::Key_Return);
    QVERIFY(window.institutionBox(3)->findText(QStringLiteral("Unix")) >= 0);
}

// Uses the opened fixture, where adjudicators 2 and 3 both sit in a debate.
void FormAdjudicatorsTest::classZeroDragTakesAnAdjudicatorOutOfItsDebate() {
    TempFolder folder;
    Tournament tournament;
    ScriptedPrompter prompter;
    QVERIFY(palavrine::test::openFixture(folder, tournament, prompter));
    palavrine::Adjudicator* tess = tournament.findAdjudicator(3);
    palavrine::Adjudicator* sami = tournament.findAdjudicator(2);
    QVERIFY(tess->assignedDebate != nullptr && sami->assignedDebate != nullptr);
    TFormAdjudicators window(tournament, prompter);
    RankedOverviewModel* ranked = window.rankedModel();
    // Column c of the ranked overview holds class 9 - c: column 0 is class 9, column 9 is class 0.
    QCOMPARE(ranked->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Top Chair (9)"));
    QCOMPARE(ranked->headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("inactive (0)"));
    QCOMPARE(ranked->rowCount(), 2); // one adjudicator per class at most, and a row to drop on

    // To another class: only the class changes.
    QVERIFY(dragAndDrop(ranked, rankedCellOf(ranked, QStringLiteral("Sami Castro")), ranked->index(1, 0)));
    QCOMPARE(sami->adjudicatorClass, 9);
    QVERIFY(sami->assignedDebate != nullptr);
    // To "inactive (0)": out of its debate, and every view shows it.
    QVERIFY(!dragAndDrop(ranked, ranked->index(1, 5), ranked->index(0, 9))); // an empty cell is not dragged
    // Dropped on column 9 (class 0): the adjudicator also leaves its debate, and its panel
    // position becomes -1.
    QVERIFY(dragAndDrop(ranked, rankedCellOf(ranked, QStringLiteral("Tess Doran")), ranked->index(1, 9)));
    QCOMPARE(tess->adjudicatorClass, 0);
    QCOMPARE(tess->assignedDebate, nullptr);
    QCOMPARE(tess->panelPosition, -1);
    QCOMPARE(rankedCellOf(ranked, QStringLiteral("Tess Doran")).column(), 9);
    // The named view and the panel count label follow the change without any further action.
    QCOMPARE(cell(window.namedModel(), 3, palavrine::kNamedRankingColumn), QStringLiteral("0"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("RelevantAdjudicators"))->text(),
             QStringLiteral("2 Chairs, 1 Panelists"));
}

// Renaming Bo Yu to "Ann Lee" makes both rows and the name field red.
void FormAdjudicatorsTest::sharedNameIsRedAndRefusedAtOk() {
    Tournament tournament;
    addJudge(tournament, "Ann Lee", "Northfield", 7);
    addJudge(tournament, "Bo Yu", "Southgate", 3);
    ScriptedPrompter prompter;
    TFormAdjudicators window(tournament, prompter);
    window.show();
    window.namedList()->setCurrentIndex(window.namedModel()->index(1, 1));
    // Selects the old name, so the typed text replaces it.
    window.nameEdit()->selectAll();
    QTest::keyClicks(window.nameEdit(), QStringLiteral("Ann Lee"));
    const QColor red(Qt::red);
    QCOMPARE(window.namedModel()->index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(), red);
    QCOMPARE(window.namedModel()->index(1, 1).data(Qt::ForegroundRole).value<QBrush>().color(), red);
    QCOMPARE(window.nameEdit()->palette().color(QPalette::Text), red);

    // OK with a shared name keeps the window open and not accepted, and reports the clash through
    // the prompter.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
    QVERIFY(window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QCOMPARE(prompter.texts(), std::vector<std::string>{palavrine::nameClashMessage("Ann Lee")});

    // "Ann Leee" no longer clashes, so the red goes away and OK accepts.
    QTest::keyClicks(window.nameEdit(), QStringLiteral("e"));
    QVERIFY(!window.namedModel()->index(0, 1).data(Qt::ForegroundRole).isValid());
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

// The name field holds at most 127 UTF-8 bytes.
void FormAdjudicatorsTest::fieldsStopAtTheirSize() {
    Tournament tournament;
    addJudge(tournament, "A", "", 5);
    ScriptedPrompter prompter;
    TFormAdjudicators window(tournament, prompter);
    window.show();
    window.namedList()->setCurrentIndex(window.namedModel()->index(0, 1));
    // The field starts empty, so the count below covers only the typed text.
    window.nameEdit()->clear();
    // 63 two-byte letters are 126 bytes: one more letter of two bytes does not fit, one of one byte does.
    palavrine::test::typeText(window.nameEdit(),
                              QString(63, QChar(0x00e9)) + QChar(0x00e9) + QStringLiteral("x"));
    // The 64th é would make 128 bytes and is dropped; the "x" after it fits as the 127th byte.
    QCOMPARE(window.nameEdit()->text(), QString(63, QChar(0x00e9)) + QStringLiteral("x"));
    QCOMPARE(tournament.adjudicator(0).name.size(), std::size_t(127));
    // Keys sent to the attribute box have no effect while it is disabled.
    QTest::keyClicks(window.attributeBox(0)->lineEdit(), QStringLiteral("x"));
    QVERIFY(!window.attributeBox(0)->isEnabled()); // only in advanced mode
    // Ticking advanced mode enables the attribute field, and column 5 of the named list is titled
    // "Attributes".
    QTest::mouseClick(window.advancedModeBox(), Qt::LeftButton);
    QVERIFY(window.attributeBox(0)->isEnabled());
    QCOMPARE(window.namedModel()->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Attributes"));
}

// Both ways of opening the editor from the main window: the button with the editor rejected, then
// the menu action with OK.
void FormAdjudicatorsTest::mainWindowSavesOrReloads() {
    TempFolder folder;
    folder.copyFixture("three-rounds");
    Tournament tournament;
    palavrine::resetTournament(tournament);
    ScriptedPrompter prompter;
    TFormMain main(tournament);
    main.setPrompter(prompter);
    main.openTournamentFile(QString::fromStdString(folder.file("three-rounds.trm")));
    const std::string before = folder.read("Data/adjudicators4-main.xml");
    bool confirm = false;
    // Replaces running the dialog. For the editor it adds "Dana Ruiz" and clicks OK only when
    // `confirm` is set; any other dialog is rejected.
    main.setDialogRunner([&](QDialog& dialog) {
        auto* editor = qobject_cast<TFormAdjudicators*>(&dialog);
        if (editor == nullptr)
            return int(QDialog::Rejected);
        QTest::mouseClick(editor->addButton(), Qt::LeftButton);
        QTest::keyClicks(editor->nameEdit(), QStringLiteral("Dana Ruiz"));
        if (confirm)
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
        return editor->result();
    });

    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("EditAdjudicators")), Qt::LeftButton);
    // Rejected: the count stays 4 and the adjudicators file is byte for byte as before.
    QCOMPARE(tournament.adjudicatorCount(), 4);
    QCOMPARE(folder.read("Data/adjudicators4-main.xml"), before);

    // The runner captured `confirm` by reference, so the next run sees true.
    confirm = true;
    main.findChild<QAction*>(QStringLiteral("EditAdjudicatorsEntry"))->trigger();
    // Accepted: the new adjudicator is written with class 5, home "unnamed_a" and id 4, and the
    // registration overview page is written as well.
    QCOMPARE(tournament.adjudicatorCount(), 5);
    QVERIFY(folder.read("Data/adjudicators4-main.xml")
                .find("name=\"Dana Ruiz\" class=\"5\" home=\"unnamed_a\" id=\"4\"") != std::string::npos);
    QVERIFY(folder.exists("Registration/Adjudicators overview.html"));
}

// Two adjudicators are saved first, so the import has a file on disk to write over.
void FormAdjudicatorsTest::importFromTextFileThroughTheReview() {
    palavrine::test::OpenRound round;
    addJudge(round.tournament, "Ann Lee", "Northfield", 7);
    addJudge(round.tournament, "Bo Yu", "Southgate", 3);
    round.tournament.adjudicators.front()->attrib[0].assignUtf8("Spanish");
    QVERIFY(writeAdjudicators(round.tournament, "Data/adjudicators1-main.xml"));
    // Tab-separated lines ending in CRLF, each with a name, an institution, an empty field and a
    // class. Ann Lee is in both lists; Cy Ng is new.
    round.folder.write("judges.txt", "Ann Lee\tNorthfield\t\t8\r\nCy Ng\tEastbrook\t\t5\r\n");

    TFormAdjudicators window(round.tournament, round.prompter);
    QStringList columns;
    window.setImportDialogs(confirmingImport(columns, round.folder.file("judges.txt")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // One yes for the single write question.
    round.prompter.answers = {true}; // "Write updated adjudicators to disk?"
    chooseImportEntry(window, "ImportFromTextFile");

    // The file dialog's caption and filter, then the four cells of the review's first row as they
    // were recorded.
    QCOMPARE(columns, QStringList({"Select an adjudicator data file", "Text data files (*.txt)", QString(),
                                   "Ann Lee", "Bo Yu", "Cy Ng"}));
    QCOMPARE(round.prompter.texts(), std::vector<std::string>{"Write updated adjudicators to disk?"});
    // Written, and the editor shows the list again; Ann keeps what the text cannot carry.
    QCOMPARE(window.namedModel()->rowCount(), 2);
    QCOMPARE(round.tournament.adjudicatorCount(), 2);
    QCOMPARE(round.tournament.adjudicators.front()->attrib[0].str(), std::string("Spanish"));
    QVERIFY(round.folder.read("Data/adjudicators1-main.xml").find("Cy Ng") != std::string::npos);
}

void FormAdjudicatorsTest::importFromArchiveThroughTheReview() {
    palavrine::test::OpenRound round;
    // An archive with one adjudicator and one venue.
    round.folder.write("other.xml",
                       "<?xml version=\"1.0\"?><tournament name=\"T\" style=\"bp\"><participants>"
                       "<adjudicator id=\"A1\" name=\"Cy Ng\" score=\"5\"/></participants>"
                       "<venue id=\"V1\">Hall 9</venue></tournament>");
    round.tournament.fileName = round.folder.file("Test Open.trm"); // venues are kept with the settings
    TFormAdjudicators window(round.tournament, round.prompter);
    QStringList seen;
    window.setImportDialogs(confirmingImport(seen, round.folder.file("other.xml")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The archive asks twice, venues first, so both answers must be yes for both parts to be
    // written.
    round.prompter.answers = {true, true}; // venues, then adjudicators
    chooseImportEntry(window, "ImportFromArchive");

    // Only the fourth cell of the review's first row holds text.
    QCOMPARE(seen, QStringList({"Select a tournament archive", "Tournament archives (*.xml)", QString(),
                                QString(), QString(), "Cy Ng"}));
    QCOMPARE(round.prompter.texts(), (std::vector<std::string>{"Write updated venues to disk?",
                                                               "Write updated adjudicators to disk?"}));
    // The venue is read into the tournament's venue list along with the adjudicator.
    QCOMPARE(round.tournament.adjudicatorCount(), 1);
    QCOMPARE(round.tournament.venueCount, 1);
    QCOMPARE(round.tournament.venues[0].name.str(), std::string("Hall 9"));
    QVERIFY(round.folder.read("Data/adjudicators1-main.xml").find("Cy Ng") != std::string::npos);
}

// Saves a picture of each page of the editor for the field built above, with row 5 selected in the
// named view and attributes switched on.
void FormAdjudicatorsTest::picturesOfTheThreeViews() {
    Tournament tournament;
    realisticField(tournament);
    tournament.adjudAttribs = true;
    ScriptedPrompter prompter;
    TFormAdjudicators window(tournament, prompter);
    window.namedList()->setCurrentIndex(window.namedModel()->index(5, 1));
    const char* names[] = {"adjudicators-named", "adjudicators-ranked", "adjudicators-next-round"};
    for (int page = 0; page < 3; ++page) {
        window.pages()->setCurrentIndex(page);
        palavrine::test::saveScreenshot(window, QString::fromLatin1(names[page]));
    }
    // Checks the ranked row count and the label for the same field as the pictures.
    QCOMPARE(window.rankedModel()->rowCount(), 9);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("NoBreakDebates"))->text(),
             QStringLiteral("10 no-break debates"));
}

#include "form_adjudicators_test.moc"

// Initialised before `main` runs, during static initialisation.
static const auto registration = palavrine::test::registerSuite<FormAdjudicatorsTest>();
