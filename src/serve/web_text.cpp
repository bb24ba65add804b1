/*
 * Text helpers for the served pages: JSON string literals that stay valid on damaged UTF-8,
 * percent-encoded URL segments, one-shot gzip compression through zlib, and a reading of
 * Accept-Encoding. utf8SequenceLength validates for jsonString, and acceptsGzip matches codings
 * with containsIgnoringCase.
 */
#include "serve/web_text.h"

#include <algorithm>
#include <cstdint>
#include <zlib.h>

namespace palavrine {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `text`, 0 when there is none.
std::size_t utf8SequenceLength(std::string_view text) {
    // The text must not be empty, because the first byte is read unchecked. jsonString only calls
    // this at an index inside its input.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    uint32_t code = 0;
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only start overlong two-byte forms, so the range starts at C2 and the later
    // check needs no two-byte case.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    // Example: E0 80 80 decodes to 0 and is overlong, ED A0 80 is the surrogate D800, and F4 90 80
    // 80 is 110000. Each of them gives 0.
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string jsonString(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = utf8SequenceLength(utf8.substr(i));
        // Each byte that starts no valid sequence becomes one U+FFFD, and only that byte is
        // skipped, so the next byte is tried as a new start.
        if (length == 0) {
            out += "\\ufffd";
            ++i;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            ++i;
        } else {
            out.append(utf8.substr(i, length));
            i += length;
        }
    }
    return out + "\"";
}

std::string urlSegment(std::string_view segment) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : segment) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

bool containsIgnoringCase(std::string_view text, std::string_view wanted) {
    // std::search finds an empty pattern at text.begin(), which equals text.end() only for an
    // empty text; the wanted.empty() test covers that case.
    return std::search(text.begin(), text.end(), wanted.begin(), wanted.end(),
                       [](char a, char b) { return asciiLower(a) == asciiLower(b); }) != text.end() ||
           wanted.empty();
}

std::string gzipped(std::string_view text) {
    z_stream stream{};
    // 15 window bits, +16 for the gzip wrapper.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound is the largest output the whole input can take, so one deflate call with
    // Z_FINISH must end the stream. Any other result gives an empty string.
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return done ? out : std::string();
}

bool acceptsGzip(std::string_view acceptEncoding) {
    // The <= lets the item after the last comma be read. Setting start to end + 1 then passes the
    // size and ends the loop.
    for (std::size_t start = 0; start <= acceptEncoding.size();) {
        std::size_t end = acceptEncoding.find(',', start);
        if (end == std::string_view::npos)
            end = acceptEncoding.size();
        std::string_view item = acceptEncoding.substr(start, end - start);
        const std::size_t parameters = item.find(';');
        std::string_view coding = item.substr(0, parameters);
        while (!coding.empty() && coding.front() == ' ')
            coding.remove_prefix(1);
        while (!coding.empty() && coding.back() == ' ')
            coding.remove_suffix(1);
        // The trimmed coding must be exactly "gzip" in any case, so "x-gzip" does not count. The
        // first gzip item decides the answer.
        if (containsIgnoringCase(coding, "gzip") && coding.size() == 4) {
            std::string weight(parameters == std::string_view::npos ? "" : item.substr(parameters + 1));
            weight.erase(std::remove(weight.begin(), weight.end(), ' '), weight.end());
            // Refused only when the parameters, with spaces removed, start with "q=0" and contain
            // nothing but q, =, 0 and '.'. So "q=0" and "q=0.000" refuse, while "q=0.5", "q=1" and
            // other parameters accept.
            return !(weight.rfind("q=0", 0) == 0 && weight.find_first_not_of("q=0.") == std::string::npos);
        }
        start = end + 1;
    }
    return false;
}

} // namespace palavrine
