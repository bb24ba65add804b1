#pragma once

#include <QValidator>

#include <cstddef>

// Takes text only while it fits a field of the tournament: at most `limit` bytes once converted to
// UTF-8, and no control characters (which would break a line of the files and pages). Typing or pasting
// more is refused whole rather than cut.
class Utf8LimitValidator : public QValidator {
    Q_OBJECT

  public:
    Utf8LimitValidator(std::size_t limit, QObject* parent) : QValidator(parent), m_limit(limit) {}
    State validate(QString& input, int& position) const override;

  private:
    std::size_t m_limit;
};
