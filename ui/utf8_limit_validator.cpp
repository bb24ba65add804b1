/*
 * Refuses any control character, then compares the UTF-8 byte count (é counts two) with the limit.
 */
#include "utf8_limit_validator.h"

QValidator::State Utf8LimitValidator::validate(QString& input, int&) const {
    for (const QChar c : input)
        if (c.category() == QChar::Other_Control)
            return Invalid;
    return static_cast<std::size_t>(input.toUtf8().size()) <= m_limit ? Acceptable : Invalid;
}
