#pragma once

#include "file_chooser.h"
#include "model/tournament.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "tabroom/shell.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace palavrine::test {

// Answers the file dialogs with paths set by the test; records that it was asked.
class FakeFileChooser : public FileChooser {
  public:
    QString openPath;
    QString createPath;
    QString archivePath;
    QString suggestedArchive;
    int asked = 0;

    QString chooseTournamentToOpen(QWidget*) override {
        ++asked;
        return openPath;
    }
    QString chooseTournamentToCreate(QWidget*) override {
        ++asked;
        return createPath;
    }
    QString chooseArchiveToWrite(QWidget*, const QString& suggested) override {
        ++asked;
        suggestedArchive = suggested;
        return archivePath;
    }
};

// Records what the window asked the desktop to open and answers with `succeeds`.
class RecordingShell : public Shell {
  public:
    std::vector<std::string> opened;
    bool succeeds = true;

    bool open(const std::string& path) override {
        opened.push_back(path);
        return succeeds;
    }
};

// The "three-rounds" fixture copied into `folder` and opened on its round 4 of "main", with the
// messages of the opening forgotten.
bool openFixture(const TempFolder& folder, Tournament& tournament, ScriptedPrompter& prompter);

// What a message box showed, caught by answerNextBox.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* owner = nullptr;
};

// Answers the next message box with `answer` once it is shown, remembering what it showed.
void answerNextBox(QMessageBox::StandardButton answer, SeenBox& seen);

// Types `text` into `widget` one character at a time as key events carrying the text, so that letters
// beyond Latin-1 keys reach validators as a keyboard would send them.
void typeText(QWidget* widget, const QString& text);

// Saves a picture of the window as NAME.png when PALAVRINE_SCREENSHOTS names a folder.
void saveScreenshot(QWidget& window, const QString& name);

} // namespace palavrine::test
