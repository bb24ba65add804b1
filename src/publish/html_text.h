#pragma once

// Text and numbers as the published pages show them.

#include <string>
#include <string_view>

namespace palavrine {

// "&", "<", ">", the double quote and the apostrophe as entities; every other byte copied, so UTF-8
// passes through unchanged.
std::string HtmlEscape(std::string_view text);

// Single-byte text of the ANSI code page (motion, venue names), converted and escaped for a UTF-8 page.
std::string htmlFromAnsi(std::string_view ansi);

// The shortest general form with at most six significant digits, no trailing zeros, always with "."
// whatever the process locale: 25, 33.3, 76.
std::string formatReal(double value);

// The monetary decimal separator of the user's locale (from the environment), "." when it gives none.
// Reads the locale without changing the locale of the process or of the calling thread.
std::string monetaryDecimalSeparator(const char* localeName = "");

} // namespace palavrine
