#pragma once

#include <QString>

class QWidget;

// Asks the user for a settings file. Behind an interface so the window tests can answer without a dialog.
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // An existing settings file to open; empty when cancelled.
    virtual QString chooseTournamentToOpen(QWidget* parent) = 0;
    // The settings file of a new tournament, which need not exist; empty when cancelled.
    virtual QString chooseTournamentToCreate(QWidget* parent) = 0;
    // Where to write a tournament archive, starting at `suggested`; empty when cancelled.
    virtual QString chooseArchiveToWrite(QWidget*, const QString&) { return QString(); }
};

// The desktop's file dialogs.
class DialogFileChooser : public FileChooser {
  public:
    QString chooseTournamentToOpen(QWidget* parent) override;
    QString chooseTournamentToCreate(QWidget* parent) override;
    QString chooseArchiveToWrite(QWidget* parent, const QString& suggested) override;
};
