// Integer and token scanning for the plain-text data files.
#include "store/number_scan.h"

#include "store/xml_text.h"

#include <algorithm>
#include <limits>

namespace palavrine {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A `pos` past the end is clamped, so it scans an empty view and fails instead of throwing.
// Out-of-range numbers saturate: "5000000000" gives 2147483647.
bool scanInt32(std::string_view text, std::size_t& pos, int32_t& value) {
    std::size_t consumed = 0;
    const long number = parseLong(text.substr(std::min(pos, text.size())), &consumed);
    if (consumed == 0)
        return false;
    value = static_cast<int32_t>(
        std::clamp<long>(number, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    pos += consumed;
    return true;
}

// `value` starts at 0 and scanInt32 leaves it untouched when there are no digits.
int32_t leadingInt32(std::string_view text) {
    std::size_t pos = 0;
    int32_t value = 0;
    scanInt32(text, pos, value);
    return value;
}

// `pos` moves only on success, so text holding nothing but blanks after `pos` leaves it where it
// was. `token` views `text`'s characters.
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
