#pragma once

#include <string>
#include <string_view>

namespace palavrine {

// The user's ANSI code page: Windows-1252 unless PALAVRINE_CODEPAGE names another iconv code page.
std::string ansiCodePageName();
// Its Windows number where it has one (1252 for Windows-1252), else 0.
int ansiCodePageNumber();

// Conversions at the edges (UTF-8 outputs, file names, windows). Bytes that cannot be converted
// become "?" so a bad byte never stops a write.
std::string utf8FromAnsi(std::string_view ansi);
std::string ansiFromUtf8(std::string_view utf8);

} // namespace palavrine
