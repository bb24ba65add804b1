#include "qt_prompter.h"

#include "ansi_text.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Alerts warn, errors are critical; everything else (status reports, About) informs.
QMessageBox::Icon iconFor(const std::string& title) {
    if (title == palavrine::kErrorTitle)
        return QMessageBox::Critical;
    if (fromMessage(title).compare(QString::fromLatin1(palavrine::kAlertTitle), Qt::CaseInsensitive) == 0)
        return QMessageBox::Warning;
    return QMessageBox::Information;
}

QMessageBox::StandardButton show(QWidget* parent, const std::string& title, const std::string& text,
                                 QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton) {
    QMessageBox box(iconFor(title), fromMessage(title), fromMessage(text), buttons, parent);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

// The box belongs to the window in front, so an alert from a dialog opens over that dialog and never
// brings the main window up over it.
QWidget* QtPrompter::owner() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_parent;
}

bool QtPrompter::askOkCancel(const std::string& title, const std::string& text) {
    return show(owner(), title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

bool QtPrompter::askOkCancelDestructive(const std::string& title, const std::string& text) {
    return show(owner(), title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

bool QtPrompter::askRetryCancel(const std::string& title, const std::string& text) {
    return show(owner(), title, text, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry) ==
           QMessageBox::Retry;
}

void QtPrompter::tell(const std::string& title, const std::string& text) {
    show(owner(), title, text, QMessageBox::Ok, QMessageBox::Ok);
}
