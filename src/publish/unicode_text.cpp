/*
 * Decodes UTF-8 one code point at a time and re-encodes it, as UTF-16 for RTF or as filtered UTF-8
 * for XML. decodeOne turns every malformed, overlong, surrogate or out-of-range sequence into
 * U+FFFD and advances one byte. Both utf16FromUtf8 and xmlSafeUtf8 therefore produce well-formed
 * output from any input. xmlSafeUtf8 also drops C0 control characters other than tab, LF and CR.
 */
#include "publish/unicode_text.h"

#include <cstdint>

namespace palavrine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at `text[at]`, advancing `at` past it; a malformed, overlong or surrogate
// sequence yields U+FFFD and skips one byte.
char32_t decodeOne(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    // A lead byte 110xxxxx starts 2 bytes, 1110xxxx 3 and 11110xxx 4. A stray continuation byte
    // (10xxxxxx) or a lead 0xF8 and above is rejected.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    // A sequence cut off by the end of the text is replaced.
    if (at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded on its
            // own and a valid character there is kept.
            ++at;
            return kReplacement;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // `smallest` rejects overlong forms: C0 80 decodes to 0, below 0x80. F4 90 80 80 gives
    // 0x110000, past the range. ED A0 80 gives 0xD800, a surrogate.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += static_cast<std::size_t>(length);
    return value;
}

// Expects c ≤ 0x10FFFF, which decodeOne guarantees.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::u16string utf16FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough capacity: each code point gives at most as many UTF-16 units as it had bytes.
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = decodeOne(utf8, at);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600: c − 0x10000 = 0xF600; 0xF600 >> 10 = 0x3D gives 0xD83D; 0xF600 & 0x3FF =
            // 0x200 gives 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string xmlSafeUtf8(std::string_view utf8) {
    std::string out;
    // A hint only: each invalid byte becomes the three-byte U+FFFD, so the output can outgrow the
    // input.
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = decodeOne(utf8, at);
        // Keeps DEL and U+FFFD; drops 0x00–0x1F except tab, LF and CR, which XML 1.0 does not
        // allow.
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            appendUtf8(out, c);
    }
    return out;
}

} // namespace palavrine
