#include "qt_prompter.h"

#include "ansi_text.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon iconFor(const std::string& title) {
    if (title == palavrine::kErrorTitle)
        return QMessageBox::Critical;
    if (title == palavrine::kStatusTitle)
        return QMessageBox::Information;
    return QMessageBox::Warning;
}

QMessageBox::StandardButton show(QWidget* parent, const std::string& title, const std::string& text,
                                 QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton) {
    QMessageBox box(iconFor(title), fromMessage(title), fromMessage(text), buttons, parent);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

bool QtPrompter::askOkCancel(const std::string& title, const std::string& text) {
    return show(m_parent, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

bool QtPrompter::askRetryCancel(const std::string& title, const std::string& text) {
    return show(m_parent, title, text, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry) ==
           QMessageBox::Retry;
}

void QtPrompter::tell(const std::string& title, const std::string& text) {
    show(m_parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}
