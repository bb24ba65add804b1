#include "publish/html_text.h"

#include "store/codepage.h"
#include "store/xml_text.h"

#include <charconv>
#include <clocale>
#include <locale.h>

namespace palavrine {

std::string HtmlEscape(std::string_view text) {
    // The pages escape exactly the entities of the data files.
    return xmlEscape(text);
}

std::string htmlFromAnsi(std::string_view ansi) {
    return HtmlEscape(utf8FromAnsi(ansi));
}

std::string formatReal(double value) {
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6);
    return std::string(digits, result.ptr);
}

std::string monetaryDecimalSeparator(const char* localeName) {
    locale_t userLocale = newlocale(LC_MONETARY_MASK, localeName, static_cast<locale_t>(nullptr));
    if (userLocale == static_cast<locale_t>(nullptr))
        return ".";
    // localeconv() reads the calling thread's locale; switch it only for this one read.
    const locale_t previous = uselocale(userLocale);
    const char* separator = std::localeconv()->mon_decimal_point;
    std::string result = (separator && *separator) ? separator : ".";
    uselocale(previous);
    freelocale(userLocale);
    return result;
}

} // namespace palavrine
