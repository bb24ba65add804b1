/*
 * Reads an import of teams or adjudicators from the clipboard, a text file or a tournament archive
 * into a separate imported tournament, then shows the review window over it. The window's
 * ImportReview holds the four columns of differences; each take-back or drag-pairing changes that
 * review, and showChanges redraws both grids from it. OK passes the imported tournament and the
 * review's renamed pairs to acceptImport or acceptArchiveImport, and Cancel passes the imported
 * tournament to discardImport. A filter on the changes grid's viewport turns a left press on an
 * added item, followed by a release on a removed item, into the drag that pairs a renamed record.
 */
#include "form_import.h"

#include "ansi_text.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "registration/archive_import.h"
#include "registration/data_import.h"
#include "tabroom/accept_import.h"
#include "tabroom/archive_import_review.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using palavrine::ImportColumn;

namespace {

const char* const kImportCaption = "Import team and adjudicator data";

// The columns tell their kind of difference apart at a glance; text stays dark on every tint.
QColor columnTint(ImportColumn column) {
    switch (column) {
    case ImportColumn::Changed:
        return QColor(255, 243, 205);
    case ImportColumn::Removed:
        return QColor(248, 215, 218);
    case ImportColumn::Added:
        return QColor(212, 237, 218);
    // Unchanged falls through to an invalid QColor, which showChanges takes as "no tint".
    case ImportColumn::Unchanged:
        break;
    }
    return QColor();
}

// The flags leave out Qt::ItemIsEditable, so the cell can be selected but never edited in place;
// the table that receives the item through setItem takes ownership of it.
QTableWidgetItem* readOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

bool runImportReview(QWidget* parent, palavrine::Tournament& tournament, palavrine::ImportKind kind,
                     ImportSource source, palavrine::Prompter& prompter, const ImportDialogs& dialogs) {
    const bool teams = kind == palavrine::ImportKind::Teams;
    // A test can replace the modal loop through runDialog; either way only QDialog::Accepted
    // counts as confirmed.
    const auto runReview = [&](TFormImport& review) {
        return (dialogs.runDialog ? dialogs.runDialog(review) : review.exec()) == QDialog::Accepted;
    };
    // An empty path means the file dialog was cancelled, and the function returns false with
    // nothing read. An archive goes straight into `imported` with no warnings list, and
    // takeVenuesFromArchive routes OK through acceptArchiveImport.
    if (source == ImportSource::Archive) {
        const QString caption = QStringLiteral("Select a tournament archive");
        const QString filter = QStringLiteral("Tournament archives (*.xml)");
        const QString path = dialogs.chooseFile
                                 ? dialogs.chooseFile(parent, caption, filter)
                                 : QFileDialog::getOpenFileName(parent, caption, QString(), filter);
        // `imported` is local, and the review window holds references to it, so the window must
        // not outlive this block.
        palavrine::Tournament imported;
        if (path.isEmpty() ||
            !palavrine::importArchiveFile(tournament, imported, path.toStdString(), prompter))
            return false;
        TFormImport review(tournament, imported, kind, prompter, {}, parent);
        review.takeVenuesFromArchive();
        return runReview(review);
    }
    std::string text;
    std::string sourceName;
    // File text is handed on as ANSI; the clipboard branch switches to UTF-8 because
    // QString::toStdString produces UTF-8.
    palavrine::ImportEncoding encoding = palavrine::ImportEncoding::Ansi;
    if (source == ImportSource::TextFile) {
        const QString caption =
            QString::fromLatin1(teams ? "Select a team data file" : "Select an adjudicator data file");
        const QString filter = QStringLiteral("Text data files (*.txt)");
        const QString path = dialogs.chooseFile
                                 ? dialogs.chooseFile(parent, caption, filter)
                                 : QFileDialog::getOpenFileName(parent, caption, QString(), filter);
        if (path.isEmpty() || !palavrine::readImportFile(path.toStdString(), text, prompter))
            return false;
        // Only the file name, without its directories, is passed on as the source name.
        sourceName = QFileInfo(path).fileName().toStdString();
    } else {
        // Qt hands over the clipboard's Unicode text whichever form the other program offered.
        const QMimeData* offered = QApplication::clipboard()->mimeData();
        // A clipboard holding no text, such as an image, returns false without any message.
        if (!offered || !offered->hasText())
            return false;
        text = offered->text().toStdString();
        encoding = palavrine::ImportEncoding::Utf8;
        sourceName = "the clipboard";
    }

    palavrine::Tournament imported;
    std::vector<std::string> warnings;
    const palavrine::CommandOutcome read =
        palavrine::readImportText(tournament, imported, kind, text, encoding, sourceName, prompter, warnings);
    // A failed read with an empty reason returns false silently; a non-empty reason is told first.
    if (!read) {
        if (!read.reason.empty())
            prompter.tell(palavrine::kAlertTitle, read.reason);
        return false;
    }
    // Warnings from the read go to the window's list, which stays hidden when there are none.
    TFormImport review(tournament, imported, kind, prompter, warnings, parent);
    return runReview(review);
}

QMenu* createImportMenu(QWidget* parent, std::function<bool()> allowed,
                        std::function<void(ImportSource)> run) {
    // The menu and its actions carry object names so that tests can find them.
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ImportMenu"));
    QAction* clipboard = menu->addAction(QString::fromLatin1(palavrine::kImportFromClipboardCaption));
    clipboard->setObjectName(QStringLiteral("ImportFromClipboard"));
    QAction* file = menu->addAction(QString::fromLatin1(palavrine::kImportFromTextFileCaption));
    file->setObjectName(QStringLiteral("ImportFromTextFile"));
    QAction* archive = menu->addAction(QString::fromLatin1(palavrine::kImportFromArchiveCaption));
    archive->setObjectName(QStringLiteral("ImportFromArchive"));
    // The note is never connected and stays disabled, so it shows as greyed text.
    QAction* note = menu->addAction(QString::fromLatin1(palavrine::kImportOnlyBeforeFirstDebate));
    note->setEnabled(false);
    // Each lambda copies `run`; the menu is the connection context, so the connections end when
    // the menu is destroyed.
    QObject::connect(clipboard, &QAction::triggered, menu, [run] { run(ImportSource::Clipboard); });
    QObject::connect(file, &QAction::triggered, menu, [run] { run(ImportSource::TextFile); });
    QObject::connect(archive, &QAction::triggered, menu, [run] { run(ImportSource::Archive); });
    // `allowed` is asked again every time the menu opens, so a change of tournament state takes
    // effect without rebuilding the menu.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [clipboard, file, archive, allowed] {
        const bool enabled = allowed();
        clipboard->setEnabled(enabled);
        file->setEnabled(enabled);
        archive->setEnabled(enabled);
    });
    return menu;
}

TFormImport::TFormImport(palavrine::Tournament& tournament, palavrine::Tournament& imported,
                         palavrine::ImportKind kind, palavrine::Prompter& prompter,
                         const std::vector<std::string>& warnings, QWidget* parent)
    : QDialog(parent), m_tournament(tournament), m_imported(imported), m_prompter(prompter),
      m_review(tournament, imported, kind), m_changes(new QTableWidget(0, palavrine::kImportColumnCount)),
      m_details(new QTableWidget(0, 3)), m_warnings(new QListWidget), m_takeBackMenu(new QMenu(this)) {
    setObjectName(QStringLiteral("FormImport"));
    setWindowTitle(QString::fromLatin1(kImportCaption));

    m_changes->setObjectName(QStringLiteral("ChangesGrid"));
    QStringList captions;
    for (const char* caption : palavrine::kImportColumnCaptions)
        captions << QString::fromLatin1(caption);
    m_changes->setHorizontalHeaderLabels(captions);
    m_changes->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_changes->verticalHeader()->setVisible(false);
    m_changes->setSelectionMode(QAbstractItemView::SingleSelection);
    m_changes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_changes->setContextMenuPolicy(Qt::CustomContextMenu);
    m_changes->setMinimumSize(720, 320);
    // Mouse events in a table arrive at its viewport, not at the table itself, so the drag filter
    // watches the viewport.
    m_changes->viewport()->installEventFilter(this);
    connect(m_changes, &QTableWidget::customContextMenuRequested, this, &TFormImport::ChangesGridContextMenu);
    // The lambda ignores the previous cell that the signal also carries; with no current cell the
    // column is -1, and the details are emptied.
    connect(m_changes, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { showDetails(row, column); });

    m_details->setObjectName(QStringLiteral("DetailsGrid"));
    m_details->setHorizontalHeaderLabels(
        {QStringLiteral("Property"), QStringLiteral("Before import"), QStringLiteral("After import")});
    m_details->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_details->verticalHeader()->setVisible(false);
    m_details->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_details->setFocusPolicy(Qt::NoFocus);
    // The height fits the header and seven default rows plus a small margin; for example, a
    // 25-pixel header and 30-pixel rows give 25 + 210 + 4 = 239 pixels.
    m_details->setMinimumHeight(m_details->horizontalHeader()->sizeHint().height() +
                                7 * m_details->verticalHeader()->defaultSectionSize() + 4);

    m_takeBackMenu->setObjectName(QStringLiteral("TakeBackMenu"));
    m_warnings->setObjectName(QStringLiteral("Warnings"));
    m_warnings->setFocusPolicy(Qt::NoFocus);
    for (const std::string& warning : warnings)
        m_warnings->addItem(QString::fromStdString(warning));
    auto* warningsLabel =
        new QLabel(QStringLiteral("Warnings (the import goes on with what the fields hold):"));
    warningsLabel->setVisible(!warnings.empty());
    m_warnings->setVisible(!warnings.empty());
    m_warnings->setMaximumHeight(110);

    auto* hint =
        new QLabel(QStringLiteral("Right-click an item to take its difference back; drag an added item "
                                  "onto a removed one when it is the same record renamed."));
    hint->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ButtonCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormImport::ButtonOkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFormImport::ButtonCancelClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(m_changes, 1);
    layout->addWidget(warningsLabel);
    layout->addWidget(m_warnings);
    layout->addWidget(new QLabel(QStringLiteral("Changes of selected item:")));
    layout->addWidget(m_details);
    layout->addWidget(buttons);

    // The grids are filled before the focus is set; with no current cell yet, the details start
    // empty.
    showChanges();
    m_changes->setFocus();
}

TFormImport::~TFormImport() = default;

// Called after every change to the review, so it rebuilds every cell. setRowCount drops the
// surplus rows when the review shrinks, and setItem replaces and deletes each old item.
void TFormImport::showChanges() {
    const int rows = m_review.rowCount();
    m_changes->setRowCount(rows);
    for (int column = 0; column < palavrine::kImportColumnCount; ++column) {
        const auto kind = static_cast<ImportColumn>(column);
        for (int row = 0; row < rows; ++row) {
            const std::string text = m_review.cellText(kind, row);
            QTableWidgetItem* item = readOnlyItem(QString::fromStdString(text));
            // Empty cells stay untinted, so a tint marks only cells that hold an item.
            if (!text.empty() && columnTint(kind).isValid())
                item->setBackground(columnTint(kind));
            m_changes->setItem(row, column, item);
        }
    }
    // The current cell may now hold a different item after a take-back or a pairing, so the
    // details are read again.
    showDetails(m_changes->currentRow(), m_changes->currentColumn());
}

void TFormImport::showDetails(int row, int column) {
    const std::vector<palavrine::ImportDetail> details =
        column < 0 ? std::vector<palavrine::ImportDetail>{}
                   : m_review.details(static_cast<ImportColumn>(column), row);
    m_details->setRowCount(static_cast<int>(details.size()));
    for (int line = 0; line < static_cast<int>(details.size()); ++line) {
        const palavrine::ImportDetail& detail = details[static_cast<std::size_t>(line)];
        m_details->setItem(line, 0, readOnlyItem(QString::fromStdString(detail.property)));
        m_details->setItem(line, 1, readOnlyItem(QString::fromStdString(detail.before)));
        m_details->setItem(line, 2, readOnlyItem(QString::fromStdString(detail.after)));
    }
}

void TFormImport::ChangesGridContextMenu(const QPoint& position) {
    const QModelIndex index = m_changes->indexAt(position);
    if (!index.isValid())
        return;
    const auto column = static_cast<ImportColumn>(index.column());
    const std::string text = m_review.takeBackText(column, index.row());
    // An empty take-back text, for an empty cell or one with nothing to take back, shows no menu.
    if (text.empty())
        return;
    // Selecting the clicked cell first makes the details grid show the item the menu acts on.
    m_changes->setCurrentCell(index.row(), index.column());
    // clear deletes the previous action together with its connection, so an old row and column can
    // never fire.
    m_takeBackMenu->clear();
    QAction* takeBack = m_takeBackMenu->addAction(QString::fromStdString(text));
    takeBack->setObjectName(QStringLiteral("TakeBack"));
    const int row = index.row();
    // Column and row are copied when the menu opens; the grid is redrawn only when the review
    // reports that something was taken back.
    connect(takeBack, &QAction::triggered, this, [this, column, row] {
        if (m_review.takeBack(column, row))
            showChanges();
    });
    // popup does not block; the position comes in viewport coordinates, so it is mapped from the
    // viewport.
    m_takeBackMenu->popup(m_changes->viewport()->mapToGlobal(position));
}

void TFormImport::ChangesGridDragDrop(int addedRow, int removedRow) {
    // A refused pairing leaves the grids as they are.
    if (!m_review.dropAddedOnRemoved(addedRow, removedRow))
        return;
    showChanges();
    // After redrawing, the last entry of the Changed column becomes the current cell, so its
    // details are shown.
    const auto& changed = m_review.column(ImportColumn::Changed);
    m_changes->setCurrentCell(static_cast<int>(changed.size()) - 1, static_cast<int>(ImportColumn::Changed));
}

// An added item is dragged with the left button and dropped on a removed item; the grid itself only
// selects.
bool TFormImport::eventFilter(QObject* watched, QEvent* event) {
    // Events for any other watched object go straight to the base class.
    if (watched != m_changes->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    // Only a left press on a non-empty Added cell starts a candidate drag; any other press clears
    // it. The press is not consumed, so the grid still selects the cell.
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_changes->indexAt(mouse->position().toPoint());
        const bool onAdded = mouse->button() == Qt::LeftButton && index.isValid() &&
                             index.column() == static_cast<int>(ImportColumn::Added) &&
                             !m_review.cellText(ImportColumn::Added, index.row()).empty();
        m_dragRow = onAdded ? index.row() : -1;
        m_dragging = false;
        break;
    }
    case QEvent::MouseMove:
        // Only the first move after the press changes the cursor; later moves do nothing more.
        if (m_dragRow >= 0 && !m_dragging) {
            m_dragging = true;
            m_changes->viewport()->setCursor(Qt::DragMoveCursor);
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The drag state is cleared and the cursor restored on every release, whether or not
        // anything is dropped.
        const int from = m_dragRow;
        m_dragRow = -1;
        m_dragging = false;
        m_changes->viewport()->unsetCursor();
        const QModelIndex index = m_changes->indexAt(mouse->position().toPoint());
        // A drop counts only on the Removed column, even without a mouse move; dropAddedOnRemoved
        // decides whether the two rows pair. Returning true keeps the grid from also acting on the
        // release.
        if (from >= 0 && index.isValid() && index.column() == static_cast<int>(ImportColumn::Removed)) {
            ChangesGridDragDrop(from, index.row());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormImport::ButtonOkClick() {
    // A refusal or a failed write has been told; the editor fills itself again from the round either way.
    if (m_fromArchive)
        (void)palavrine::acceptArchiveImport(m_tournament, m_imported, m_prompter, m_review.renamed());
    else
        (void)palavrine::acceptImport(m_tournament, m_imported, m_prompter, m_review.renamed());
    // The dialog is accepted even when the accept call refused or failed, so runImportReview still
    // returns true.
    accept();
}

void TFormImport::ButtonCancelClick() {
    // The imported tournament is discarded before the dialog closes, so runImportReview returns
    // false with nothing written.
    palavrine::discardImport(m_imported);
    reject();
}
