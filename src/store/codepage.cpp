/*
 * Converts text between UTF-8 and the configured ANSI code page through iconv, and returns pure
 * ASCII text unchanged without opening a converter. The code page name is read from
 * PALAVRINE_CODEPAGE on every call and is WINDOWS-1252 when the variable is unset or empty.
 */
#include "store/codepage.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <iconv.h>
#include <string_view>

namespace palavrine {

namespace {

// Converts with iconv, one unconvertible byte at a time replaced by "?", so the result is always whole.
std::string convert(std::string_view text, const std::string& to, const std::string& from) {
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    // iconv_open reports failure as (iconv_t)-1, for example when the named code page is unknown.
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // Unknown code page: keep ASCII, mark the rest.
        std::string fallback(text);
        for (char& c : fallback)
            if (static_cast<unsigned char>(c) >= 0x80)
                c = '?';
        return fallback;
    }
    const bool fromUtf8 = from == "UTF-8";
    std::string out;
    // Twice the input is only a first guess; the string still grows past it when needed.
    out.reserve(text.size() * 2);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char buffer[256];
    // The 256-byte buffer is appended to the output after every call; E2BIG only means it filled
    // up, so the loop calls again with the remaining input.
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL: one "?" for the character that cannot be converted.
            out.push_back('?');
            ++in;
            --inLeft;
            // For UTF-8 input the continuation bytes of the bad character are skipped too, so a
            // broken three-byte sequence yields one "?" rather than three.
            if (fromUtf8)
                while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) {
                    ++in;
                    --inLeft;
                }
            // Resets the converter's shift state after the skipped bytes, so conversion restarts
            // from the initial state.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    // A call with no input lets a stateful target emit its closing shift sequence into the buffer.
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    iconv_close(cd);
    return out;
}

bool isAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

std::string ansiCodePageName() {
    const char* name = std::getenv("PALAVRINE_CODEPAGE");
    return (name && *name) ? std::string(name) : std::string("WINDOWS-1252");
}

int ansiCodePageNumber() {
    std::string name = ansiCodePageName();
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // For example "cp850" becomes "CP850" and gives 850, and "Windows-1252" gives 1252; a prefix
    // with no digits after it makes atoi give 0.
    for (std::string_view prefix : {"WINDOWS-", "CP"})
        if (name.rfind(prefix, 0) == 0)
            return std::atoi(name.c_str() + prefix.size());
    if (name == "ISO-8859-1" || name == "LATIN1")
        return 28591;
    return 0;
}

std::string utf8FromAnsi(std::string_view ansi) {
    // ASCII bytes are the same in both encodings, so the text is copied without calling iconv.
    if (isAscii(ansi))
        return std::string(ansi);
    return convert(ansi, "UTF-8", ansiCodePageName());
}

std::string ansiFromUtf8(std::string_view utf8) {
    if (isAscii(utf8))
        return std::string(utf8);
    return convert(utf8, ansiCodePageName(), "UTF-8");
}

} // namespace palavrine
