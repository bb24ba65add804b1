#include "progress_window.h"

#include "tabroom/round_creation.h"

#include <QCoreApplication>
#include <QProgressDialog>

ProgressWindow::ProgressWindow(QWidget* parent) : m_dialog(std::make_unique<QProgressDialog>(parent)) {
    m_dialog->setObjectName(QStringLiteral("ProgressWindow"));
    m_dialog->setWindowTitle(QString::fromLatin1(palavrine::kPleaseWait));
    m_dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_dialog->setCancelButton(nullptr);
    m_dialog->setRange(0, 100);
    m_dialog->setMinimumDuration(0);
    m_dialog->setValue(0);
    m_dialog->show();
    QCoreApplication::processEvents();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::report(int percent) {
    if (percent == m_dialog->value())
        return;
    m_dialog->setValue(percent);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
