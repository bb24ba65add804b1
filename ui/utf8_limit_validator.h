#pragma once

#include <QValidator>

#include <cstddef>

// Accepts text of at most `limit` bytes once converted to UTF-8 and without control characters: the
// fixed fields of the records count bytes, so a longer entry is stopped as it is typed or pasted
// instead of being cut later without a word.
class Utf8LimitValidator : public QValidator {
  public:
    Utf8LimitValidator(std::size_t limit, QObject* parent) : QValidator(parent), m_limit(limit) {}
    State validate(QString& input, int& position) const override;

  private:
    std::size_t m_limit;
};
