/*
 * Shows a "Please wait" bar for a long operation on the single thread and passes messages through
 * while it is open. ProgressPrompter holds a reference to the caller's unique_ptr, so resetting it
 * destroys the window for the caller as well. Its reporter() checks that pointer on each call.
 */
#include "progress_window.h"

#include "tabroom/round_creation.h"

#include <QCoreApplication>
#include <QProgressDialog>

ProgressWindow::ProgressWindow(QWidget* parent) : m_dialog(std::make_unique<QProgressDialog>(parent)) {
    m_dialog->setObjectName(QStringLiteral("ProgressWindow"));
    m_dialog->setWindowTitle(QString::fromLatin1(palavrine::kPleaseWait));
    m_dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    // With no cancel button, the operation cannot be interrupted from the window.
    m_dialog->setCancelButton(nullptr);
    m_dialog->setRange(0, 100);
    // A minimum duration of zero makes the dialog appear at once rather than after
    // QProgressDialog's delay.
    m_dialog->setMinimumDuration(0);
    m_dialog->setValue(0);
    m_dialog->show();
    // The window paints before the long work takes over the thread.
    QCoreApplication::processEvents();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::report(int percent) {
    // Repeated percentages skip the event processing below.
    if (percent == m_dialog->value())
        return;
    m_dialog->setValue(percent);
    // User input is left queued, so clicks during the operation are not acted on midway.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool ProgressPrompter::askOkCancel(const std::string& title, const std::string& text) {
    // Destroying the always-on-top window first keeps it from covering the message box.
    m_progress.reset();
    return m_prompter.askOkCancel(title, text);
}

bool ProgressPrompter::askOkCancelDestructive(const std::string& title, const std::string& text) {
    m_progress.reset();
    return m_prompter.askOkCancelDestructive(title, text);
}

bool ProgressPrompter::askRetryCancel(const std::string& title, const std::string& text) {
    m_progress.reset();
    return m_prompter.askRetryCancel(title, text);
}

void ProgressPrompter::tell(const std::string& title, const std::string& text) {
    m_progress.reset();
    m_prompter.tell(title, text);
}

std::function<void(int)> ProgressPrompter::reporter() {
    return [this](int percent) {
        // After any message the pointer is null, so later reports are dropped.
        if (m_progress)
            m_progress->report(percent);
    };
}
