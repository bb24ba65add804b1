// Text helpers shared by the XML data files: repairing stray UTF-8 before expat sees it, escaping on the
// way out, folding branch names back to single bytes, and reading and writing numbers the same way
// whatever locale the user runs under.
#include "store/xml_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>

namespace palavrine {

namespace {

bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// White space as the C locale's isspace sees it.
bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && isCSpace(text[at]))
        ++at;
    return at;
}

// Decides, for a decimal number too large or too small for a double, which way it went: the decimal
// exponent of its first significant digit. The digits were already matched by from_chars.
bool decimalOverflows(std::string_view number) {
    std::size_t at = 0;
    long magnitude = 0; // position of the first significant digit relative to the decimal point
    bool seenSignificant = false;
    bool afterPoint = false;
    for (; at < number.size(); ++at) {
        const char c = number[at];
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (!isDigit(c))
            break;
        if (seenSignificant) {
            if (!afterPoint && magnitude < LONG_MAX)
                ++magnitude;
            continue;
        }
        if (c != '0') {
            seenSignificant = true;
            magnitude = afterPoint ? magnitude : 1;
        } else if (afterPoint && magnitude > LONG_MIN) {
            --magnitude;
        }
    }
    if (!seenSignificant)
        return false;
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        const long exponent = parseLong(number.substr(at + 1));
        if (exponent > 0 && magnitude > LONG_MAX - exponent)
            return true;
        if (exponent < 0 && magnitude < LONG_MIN - exponent)
            return false;
        magnitude += exponent;
    }
    return magnitude > 0;
}

} // namespace

void sanitizeUtf8(std::string& bytes) {
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    while (at < size) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        if (lead <= 0xBF) {
            bytes[at] = '?';
            ++at;
            continue;
        }
        const std::size_t followers = lead <= 0xDF ? 1 : lead <= 0xEF ? 2 : 3;
        if (at + followers >= size)
            return; // a sequence cut off by the end of the file stays as it is
        bool wellFormed = true;
        for (std::size_t k = 1; k <= followers; ++k)
            wellFormed = wellFormed && isContinuation(static_cast<unsigned char>(bytes[at + k]));
        if (wellFormed) {
            at += followers + 1;
        } else {
            bytes[at] = '?';
            ++at;
        }
    }
}

std::string xmlEscape(std::string_view text) {
    // Most names and numbers have nothing to escape.
    std::size_t plain = text.find_first_of("&<>\"'");
    if (plain == std::string_view::npos)
        return std::string(text);
    std::string escaped;
    escaped.reserve(text.size() + 16);
    escaped.append(text.substr(0, plain));
    for (const char c : text.substr(plain)) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string latin1FromUtf8(std::string_view utf8) {
    std::string latin1;
    latin1.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // A lead byte with no continuation after it is copied rather than swallowing the next byte.
        if (lead < 0x80 || at + 1 >= utf8.size() ||
            !isContinuation(static_cast<unsigned char>(utf8[at + 1]))) {
            latin1 += static_cast<char>(lead);
            continue;
        }
        const auto next = static_cast<unsigned char>(utf8[at + 1]);
        latin1 += static_cast<char>(static_cast<unsigned char>((lead << 6) | (next & 0x3F)));
        ++at;
    }
    return latin1;
}

std::string formatRankPoints(double value) {
    // to_chars with a precision formats as printf does in the C locale, whatever the user's locale.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 5);
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer, result.ptr);
}

long parseLong(std::string_view text, std::size_t* consumed) {
    if (consumed != nullptr)
        *consumed = 0;
    std::size_t at = skipSpace(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || !isDigit(text[at]))
        return 0;
    long value = 0;
    bool saturated = false;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        const int digit = text[at] - '0';
        if (saturated)
            continue;
        // Accumulate towards the sign so LONG_MIN itself is reachable.
        if (negative) {
            if (value < (LONG_MIN + digit) / 10) {
                value = LONG_MIN;
                saturated = true;
            } else {
                value = value * 10 - digit;
            }
        } else {
            if (value > (LONG_MAX - digit) / 10) {
                value = LONG_MAX;
                saturated = true;
            } else {
                value = value * 10 + digit;
            }
        }
    }
    if (consumed != nullptr)
        *consumed = at;
    return value;
}

int32_t parseInt32(std::string_view text) {
    const long value = parseLong(text);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

double parseDouble(std::string_view text) {
    std::size_t at = skipSpace(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // from_chars takes no sign of its own here: "+-1" must read as nothing, as in the C library.
    if (at >= text.size() || text[at] == '-' || text[at] == '+')
        return 0;
    const std::string_view number = text.substr(at);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::invalid_argument)
        return 0;
    if (result.ec == std::errc::result_out_of_range) {
        const std::string_view matched(number.data(), static_cast<std::size_t>(result.ptr - number.data()));
        value = decimalOverflows(matched) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::string readErrorMessage(std::string_view path, std::string_view error, long line) {
    std::string message = "While reading ";
    message += path;
    message += ":\n\n";
    message += error;
    message += " at line ";
    message += std::to_string(line);
    message += "\n";
    return message;
}

} // namespace palavrine
