/*
 * Helpers shared by the window suites: a timer-driven responder for message boxes, synthetic
 * typing, optional screenshots, the suite list and fixture opening. answerNextBox and typeText act
 * on live widgets through Qt's event system, so they need the QApplication that main creates.
 * uiSuites holds the factories that each test file's static registration fills and that main then
 * runs.
 */
#include "ui_test_support.h"

#include "tabroom/lifecycle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace palavrine::test {

void answerNextBox(QMessageBox::StandardButton answer, SeenBox& seen) {
    // A zero-delay timer fires from inside the box's own event loop once it is shown; if no
    // message box is active then, nothing is answered and seen keeps its old values.
    QTimer::singleShot(0, [answer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->windowTitle(),
                box->text(),
                box->standardButtons(),
                box->standardButton(box->defaultButton()),
                box->icon(),
                box->parentWidget()};
        // button() gives null when the box lacks that button, so the answer must be one of the
        // buttons the box offers.
        box->button(answer)->click();
    });
}

void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // Key_unknown with event text makes widgets take the character from the text, not from a
        // key code.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void saveScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("PALAVRINE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // A window that sets its own opening size is pictured at that size, as users first see it.
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    window.show();
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace palavrine::test

#include "suites.h"

namespace palavrine::test {

std::vector<SuiteFactory>& uiSuites() {
    // A function-local static is built on first use, so it exists before any static registration
    // pushes into it, whatever order the test files initialise in.
    static std::vector<SuiteFactory> suites;
    return suites;
}

bool openFixture(const TempFolder& folder, Tournament& tournament, ScriptedPrompter& prompter) {
    folder.copyFixture("three-rounds");
    const bool opened = openTournament(tournament, folder.file("three-rounds.trm"), prompter);
    // Clearing after opening leaves only the messages raised by the test itself.
    prompter.messages.clear();
    return opened;
}

} // namespace palavrine::test
