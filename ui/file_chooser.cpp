/*
 * Runs Qt file dialogs to open or create a tournament settings file and to save an archive. Each
 * returns the chosen path, or an empty string when cancelled.
 */
#include "file_chooser.h"

#include <QFileDialog>

namespace {

const char* const kFilter = "Tournament files (*.trm)";

QString runDialog(QWidget* parent, const QString& caption, QFileDialog::AcceptMode mode,
                  QFileDialog::FileMode fileMode) {
    QFileDialog dialog(parent, caption, QString(), QString::fromLatin1(kFilter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(fileMode);
    // A name typed without a suffix gets .trm appended.
    dialog.setDefaultSuffix(QStringLiteral("trm"));
    // Replacing an existing settings file is asked about; the dialog does that for saves.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // Cancelling, or accepting with no file selected, gives an empty path, which callers read as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString DialogFileChooser::chooseTournamentToOpen(QWidget* parent) {
    return runDialog(parent, QStringLiteral("Select a tournament file"), QFileDialog::AcceptOpen,
                     QFileDialog::ExistingFile);
}

QString DialogFileChooser::chooseTournamentToCreate(QWidget* parent) {
    return runDialog(parent, QStringLiteral("Specify a file name in an empty directory"),
                     QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

QString DialogFileChooser::chooseArchiveToWrite(QWidget* parent, const QString& suggested) {
    // The dialog starts at the suggested path. Unlike runDialog, the overwrite confirmation is
    // left at the dialog's default.
    QFileDialog dialog(parent, QStringLiteral("Export tournament archive"), suggested,
                       QStringLiteral("Tournament archives (*.xml)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
