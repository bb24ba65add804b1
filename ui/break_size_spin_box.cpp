/*
 * A spin box whose stored value is the break-size position, while its text shows and parses the
 * size 4 << position. Typing is checked against the five sizes that positions 0 to 4 give: 4, 8,
 * 16, 32 and 64.
 */
#include "break_size_spin_box.h"

BreakSizeSpinBox::BreakSizeSpinBox(QWidget* parent) : QSpinBox(parent) {
    setRange(0, 4);
    setValue(2);
}

QString BreakSizeSpinBox::textFromValue(int position) const {
    return QString::number(sizeAt(position));
}

int BreakSizeSpinBox::valueFromText(const QString& text) const {
    const int size = text.toInt();
    for (int position = minimum(); position <= maximum(); ++position)
        if (sizeAt(position) == size)
            return position;
    // A size that matches no position leaves the current position unchanged.
    return value();
}

// Only the sizes the positions stand for are accepted; their beginnings ("1", "3", "6") while typing.
QValidator::State BreakSizeSpinBox::validate(QString& text, int&) const {
    if (text.isEmpty())
        return QValidator::Intermediate;
    for (int position = minimum(); position <= maximum(); ++position) {
        const QString size = QString::number(sizeAt(position));
        if (size == text)
            return QValidator::Acceptable;
        // Example: "3" is the start of "32", so it stays Intermediate until it is completed.
        if (size.startsWith(text))
            return QValidator::Intermediate;
    }
    return QValidator::Invalid;
}
