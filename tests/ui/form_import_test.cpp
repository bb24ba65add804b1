// The import review driven as the user drives it: the clipboard and the file, the four columns, taking
// a change back by right click, dragging a renamed team onto its old name, OK and Cancel.
#include "form_import.h"

#include "registration_fixture.h"
#include "suites.h"
#include "ui_test_support.h"

#include "model/tournament.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using palavrine::ImportKind;
using palavrine::test::OpenRound;

namespace {

// Every name of a column of the changes grid, top down.
QStringList column(QTableWidget* grid, int index) {
    // Cells that are missing or hold no text are skipped, so each column yields only the names it
    // shows, in row order. An empty list means the column shows nothing.
    QStringList names;
    for (int row = 0; row < grid->rowCount(); ++row)
        if (QTableWidgetItem* item = grid->item(row, index); item && !item->text().isEmpty())
            names << item->text();
    return names;
}

// The rectangle comes from the grid's model index, so the point is in viewport coordinates. That
// is why every caller sends its mouse and menu events to the viewport and not to the grid.
QPoint cellCentre(QTableWidget* grid, int row, int index) {
    return grid->visualRect(grid->model()->index(row, index)).center();
}

// The event carries both the viewport point and its global counterpart. sendEvent delivers it
// synchronously, so whatever menu the review builds for that cell is in place when this returns.
void rightClick(QTableWidget* grid, int row, int index) {
    const QPoint at = cellCentre(grid, row, index);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
}

// Runs the review of `text` from the clipboard, handing the window to `review` while it is open.
bool reviewClipboard(OpenRound& round, const QString& text, const std::function<int(TFormImport&)>& review) {
    // The review reads its list from the clipboard, so the text has to be there before
    // runImportReview starts.
    QApplication::clipboard()->setText(text);
    ImportDialogs dialogs;
    // The runner replaces the modal loop: whatever `review` returns is taken as the dialog's
    // result. The cast relies on the dialog handed over being the import review.
    dialogs.runDialog = [&](QDialog& dialog) { return review(static_cast<TFormImport&>(dialog)); };
    // In these tests a true result goes with an accepted review, and false goes with a rejected
    // review or with a list refused before the window opens.
    return runImportReview(nullptr, round.tournament, ImportKind::Teams, ImportSource::Clipboard,
                           round.prompter, dialogs);
}

// Returns the dialog's own result after the click, so the runner reports the outcome the window
// settled on.
int clickOk(TFormImport& review) {
    QTest::mouseClick(review.findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
    return review.result();
}

} // namespace

class FormImportTest : public QObject {
    Q_OBJECT

  private slots:
    void fourColumnsAndTheDetailsOfTheSelectedItem();
    void takingAChangeBackByRightClick();
    void aRenamedTeamDraggedOntoItsOldNameKeepsItsIdent();
    void cancelAndAnUnreadableListWriteNothing();
    void sixtyFourTeamsAreLegible();
};

// There are three registered teams. The pasted list keeps the first unchanged, changes the second
// speaker and institution of the LSE team, leaves Oxford A out, and adds two teams, one with a
// non-ASCII name whose line ends in a bare `y` after empty fields.
void FormImportTest::fourColumnsAndTheDetailsOfTheSelectedItem() {
    OpenRound round;
    palavrine::test::registerField(round, 3);
    const QString text = QString::fromStdString(palavrine::test::fieldText(1)) +
                         QStringLiteral("Oxford B\tBen\tEsme\tOxford\n"
                                        "London School of Economics A\tCleo Moreau\tX\tLSE\n") +
                         QString::fromUtf8("M\xC3\xBCnchen A\t\t\t\t\ty\n");
    QVERIFY(!reviewClipboard(round, text, [](TFormImport& review) {
        QTableWidget* grid = review.changesGrid();
        // QCOMPARE leaves the function it sits in when it fails, and the review callback must
        // return an int. The checks therefore run in a void lambda, so a failure ends only that
        // lambda and the callback still rejects.
        [&] {
            QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Unchanged"));
            QCOMPARE(column(grid, 0), QStringList({"Cambridge A"}));
            QCOMPARE(column(grid, 1), QStringList({"London School of Economics A"}));
            QCOMPARE(column(grid, 2), QStringList({"Oxford A"}));
            QCOMPARE(column(grid, 3), QStringList({"Oxford B", QString::fromUtf8("M\xC3\xBCnchen A")}));
            // Clicking a cell fills the details grid for that team. The expected values show the
            // field label in column 0, the registered value in column 1 and the imported value in
            // column 2.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 0, 1));
            QTableWidget* details = review.detailsGrid();
            QCOMPARE(details->rowCount(), 7);
            QCOMPARE(details->item(1, 0)->text(), QStringLiteral("Debater 2"));
            QCOMPARE(details->item(1, 2)->text(), QStringLiteral("X"));
            QCOMPARE(details->item(2, 2)->text(), QStringLiteral("LSE"));
            // For a new team the registered value is empty, and the trailing `y` of its line shows
            // as "Yes".
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 1, 3));
            QCOMPARE(details->item(5, 0)->text(), QStringLiteral("Second Language"));
            QCOMPARE(details->item(5, 1)->text(), QString());
            QCOMPARE(details->item(5, 2)->text(), QStringLiteral("Yes"));
        }();
        // Rejecting means nothing is written and the review reports false.
        return int(QDialog::Rejected);
    }));
}

// The first line of the two-team field text is swapped for a Cambridge A line with a different
// second speaker. section(..., 1) keeps everything after that first line. The single queued answer
// says yes to the write question.
void FormImportTest::takingAChangeBackByRightClick() {
    OpenRound round;
    palavrine::test::registerField(round, 2);
    const std::string before = round.folder.read("Data/teams1-main.xml");
    const QString text = QStringLiteral("Cambridge A\tAda Okafor\tSomeone Else\tCambridge\n") +
                         QString::fromStdString(palavrine::test::fieldText(2)).section(QLatin1Char('\n'), 1);
    round.prompter.answers = {true};
    QVERIFY(reviewClipboard(round, text, [](TFormImport& review) {
        QTableWidget* grid = review.changesGrid();
        rightClick(grid, 0, 1);
        QList<QAction*> entries = review.takeBackMenu()->actions();
        // A mismatch rejects instead of using QVERIFY, because QVERIFY cannot return an int. A
        // rejected review then fails the outer QVERIFY.
        if (entries.size() != 1 || entries[0]->text() != QStringLiteral("Cancel changes - Cambridge A"))
            return int(QDialog::Rejected);
        // Triggering the only entry must move Cambridge A back to the first column and empty the
        // second.
        entries[0]->trigger();
        if (column(grid, 0) != QStringList({"Cambridge A", "Oxford A"}) || !column(grid, 1).isEmpty())
            return int(QDialog::Rejected);
        return clickOk(review);
    }));
    // The write question is still asked after the change is taken back, yet the teams file ends
    // exactly as it began.
    QCOMPARE(round.prompter.texts(), std::vector<std::string>{"Write updated teams to disk?"});
    QCOMPARE(round.folder.read("Data/teams1-main.xml"), before);
}

void FormImportTest::aRenamedTeamDraggedOntoItsOldNameKeepsItsIdent() {
    OpenRound round;
    palavrine::test::registerField(round, 3); // Cambridge A 0, Oxford A 1, LSE A 2
    const QString text = QString::fromStdString(palavrine::test::fieldText(3))
                             .replace(QStringLiteral("Oxford A\t"), QStringLiteral("Oxford Alpha\t"));
    round.prompter.answers = {true};
    QVERIFY(reviewClipboard(round, text, [](TFormImport& review) {
        QTableWidget* grid = review.changesGrid();
        // The drag is a press, a move and a release at viewport points, from the new name in row 0
        // of the fourth column onto the dropped name in row 0 of the third.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 0, 3));
        QTest::mouseMove(grid->viewport(), cellCentre(grid, 0, 2));
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 0, 2));
        // Once the two are paired, the rename shows as a single change, and both the third and
        // fourth columns are empty.
        if (column(grid, 1) != QStringList({"Oxford Alpha (was Oxford A)"}) || !column(grid, 2).isEmpty() ||
            !column(grid, 3).isEmpty())
            return int(QDialog::Rejected);
        return clickOk(review);
    }));
    int index = 0;
    const palavrine::Team* renamed = round.tournament.findTeamByName("Oxford Alpha", index);
    QVERIFY(renamed);
    // The renamed team keeps Oxford A's ident 1, and the team after it keeps ident 2. Nothing is
    // renumbered.
    QCOMPARE(renamed->ident, 1);
    QCOMPARE(round.tournament.team(2).ident, 2);
}

// First a one-name list is cancelled by its button. Then a list naming A twice is refused before
// any window opens. Neither run writes the teams file.
void FormImportTest::cancelAndAnUnreadableListWriteNothing() {
    OpenRound round;
    palavrine::test::registerField(round, 2);
    const std::string before = round.folder.read("Data/teams1-main.xml");
    QVERIFY(!reviewClipboard(round, QStringLiteral("New\n"), [](TFormImport& review) {
        QTest::mouseClick(review.findChild<QPushButton*>(QStringLiteral("ButtonCancel")), Qt::LeftButton);
        return review.result();
    }));
    bool shown = false;
    QVERIFY(!reviewClipboard(round, QStringLiteral("A\nB\nA\n"), [&](TFormImport&) {
        shown = true;
        return int(QDialog::Accepted);
    }));
    QVERIFY(!shown);
    QCOMPARE(round.prompter.texts(),
             std::vector<std::string>{"Line 3: the team 'A' appears twice in the list."});
    QCOMPARE(round.folder.read("Data/teams1-main.xml"), before);
}

void FormImportTest::sixtyFourTeamsAreLegible() {
    OpenRound round;
    palavrine::test::registerField(round, 64);
    // A registration desk's day: two late teams, a changed speaker, a renamed team, one withdrawn, and a
    // name too long for its field.
    QStringList lines = QString::fromStdString(palavrine::test::fieldText(66)).split(QStringLiteral("\r\n"));
    lines[3] = QStringLiteral("Durham A\tSam Replacement\tIsla Brennan\tDurham");
    lines[13].replace(QStringLiteral("Yale A\t"), QStringLiteral("Yale Alpha\t"));
    lines.removeAt(20);
    lines << QStringLiteral("Harvard Crimson With A Very Long Name That Does Not Fit Its Field\tA\tB");
    const QString text = lines.join(QLatin1Char('\n'));
    // The result is ignored: this run only produces a screenshot, and it rejects so nothing is
    // written.
    reviewClipboard(round, text, [](TFormImport& review) {
        // Selecting row 0 of the second column fills the details grid with a changed team for the
        // picture. The fixed size keeps successive screenshots comparable.
        review.changesGrid()->setCurrentCell(0, 1);
        review.resize(900, 760);
        palavrine::test::saveScreenshot(review, QStringLiteral("import-review"));
        return int(QDialog::Rejected);
    });
}

// Holding registerSuite's result in a static makes the call run when the file's statics are
// initialised.
static const auto registration = palavrine::test::registerSuite<FormImportTest>();

#include "form_import_test.moc"
