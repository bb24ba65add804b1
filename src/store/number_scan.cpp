// Integer and token scanning for the plain-text data files.
#include "store/number_scan.h"

#include <limits>

namespace palavrine {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool scanInt32(std::string_view text, std::size_t& pos, int32_t& value) {
    std::size_t cursor = pos;
    while (cursor < text.size() && isBlank(text[cursor]))
        ++cursor;
    bool negative = false;
    if (cursor < text.size() && (text[cursor] == '+' || text[cursor] == '-')) {
        negative = text[cursor] == '-';
        ++cursor;
    }
    const std::size_t digitsStart = cursor;
    // Accumulated as a magnitude that stops growing past the int32 range, so no digit count overflows.
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    while (cursor < text.size() && text[cursor] >= '0' && text[cursor] <= '9') {
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (text[cursor] - '0');
        ++cursor;
    }
    if (cursor == digitsStart)
        return false;
    int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int32_t>::max())
        signedValue = std::numeric_limits<int32_t>::max();
    if (signedValue < std::numeric_limits<int32_t>::min())
        signedValue = std::numeric_limits<int32_t>::min();
    value = static_cast<int32_t>(signedValue);
    pos = cursor;
    return true;
}

int32_t leadingInt32(std::string_view text) {
    std::size_t pos = 0;
    int32_t value = 0;
    scanInt32(text, pos, value);
    return value;
}

bool scanToken(std::string_view text, std::size_t& pos, std::string_view& token) {
    std::size_t cursor = pos;
    while (cursor < text.size() && isBlank(text[cursor]))
        ++cursor;
    if (cursor == text.size())
        return false;
    const std::size_t start = cursor;
    while (cursor < text.size() && !isBlank(text[cursor]))
        ++cursor;
    token = text.substr(start, cursor - start);
    pos = cursor;
    return true;
}

} // namespace palavrine
