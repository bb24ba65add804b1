#pragma once

// Names are held as UTF-8 that a file may have damaged; the documents and slides need whole
// characters, so every bad byte becomes U+FFFD rather than reaching an output as garbage.

#include <string>
#include <string_view>

namespace palavrine {

std::u16string utf16FromUtf8(std::string_view utf8);

// Well-formed UTF-8 that an XML 1.0 document can hold: bad bytes become U+FFFD, and the control
// characters XML forbids (all below 32 except tab, line feed and carriage return) are dropped.
std::string xmlSafeUtf8(std::string_view utf8);

} // namespace palavrine
