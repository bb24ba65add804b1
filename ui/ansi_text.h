#pragma once

#include <QString>

#include <string>
#include <string_view>

// The windows show Unicode; the tournament keeps its name, branches, venues and motion in the user's
// ANSI code page. Every such text crosses between the two here, so no window guesses an encoding.
QString fromAnsi(std::string_view ansi);
std::string toAnsi(const QString& text);

// Messages of the core are UTF-8 (they quote file paths); one that is not valid UTF-8 quotes ANSI text.
QString fromMessage(std::string_view text);
