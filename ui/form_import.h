#pragma once

#include "registration/import_kind.h"
#include "registration/import_review.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QMenu;
class QTableWidget;

namespace palavrine {
struct Tournament;
class Prompter;
} // namespace palavrine

// Where the text of an import comes from.
enum class ImportSource { Clipboard, TextFile, Archive };

// How an import asks the desktop for a file and runs its modal window; the window tests answer both.
// Left empty, the desktop's file dialog and the dialog's own modal loop are used.
struct ImportDialogs {
    std::function<QString(QWidget* parent, const QString& caption, const QString& filter)> chooseFile;
    std::function<int(QDialog&)> runDialog;
};

// The import of teams or adjudicators as both editors start it: the text from a file ("Select a team
// data file" / "Select an adjudicator data file") or the clipboard, converted and read, then the review
// window. True when the review was confirmed: the lists were written as confirmed and the round loaded
// again, so the calling editor fills itself again from the tournament. From a tournament archive
// ("Select a tournament archive") the review shows the editor's kind, and OK writes the archive's
// venues, adjudicators and teams as their questions confirm, as the command line's import does.
bool runImportReview(QWidget* parent, palavrine::Tournament& tournament, palavrine::ImportKind kind,
                     ImportSource source, palavrine::Prompter& prompter, const ImportDialogs& dialogs = {});

// The editors' "Import data" menu: "Import from clipboard", "Import from text file" and the greyed note
// "(only possible before 1st debate)". The two entries are enabled while `allowed` says so when the
// menu opens and call `run` with their source. The editor pops it up at the mouse position.
QMenu* createImportMenu(QWidget* parent, std::function<bool()> allowed,
                        std::function<void(ImportSource)> run);

// "Import team and adjudicator data": the four-column changes grid, the details of the selected item,
// taking back differences (right click) and pairing a renamed record (an added item dragged onto a
// removed one). OK writes the import as confirmed; Cancel writes nothing.
class TFormImport : public QDialog {
    Q_OBJECT

  public:
    TFormImport(palavrine::Tournament& tournament, palavrine::Tournament& imported,
                palavrine::ImportKind kind, palavrine::Prompter& prompter,
                const std::vector<std::string>& warnings, QWidget* parent = nullptr);
    ~TFormImport() override;

    // OK also offers the archive's venues ("Write updated venues to disk?") with the teams and
    // adjudicators, in one change.
    void takeVenuesFromArchive() { m_fromArchive = true; }

    QTableWidget* changesGrid() const { return m_changes; }
    QTableWidget* detailsGrid() const { return m_details; }
    QListWidget* warningsList() const { return m_warnings; }
    // The right-click menu of the changes grid, as last shown.
    QMenu* takeBackMenu() const { return m_takeBackMenu; }

  public slots:
    void ButtonOkClick();
    void ButtonCancelClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showChanges();
    void showDetails(int row, int column);
    void ChangesGridContextMenu(const QPoint& position);
    void ChangesGridDragDrop(int addedRow, int removedRow);

    palavrine::Tournament& m_tournament;
    palavrine::Tournament& m_imported;
    palavrine::Prompter& m_prompter;
    bool m_fromArchive = false;
    palavrine::ImportReview m_review;

    QTableWidget* m_changes;
    QTableWidget* m_details;
    QListWidget* m_warnings;
    QMenu* m_takeBackMenu;
    // An added item pressed in the changes grid: a drag in progress when the mouse moves.
    int m_dragRow = -1;
    bool m_dragging = false;
};
