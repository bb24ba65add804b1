#pragma once

// The choice lists of the registration editors' text fields (institutions, free attributes) and the
// completion of typed text from them. Texts are UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

// Case-insensitive order (ASCII letters), ties by bytes: how people expect a list of names sorted.
bool caselessLess(std::string_view a, std::string_view b);

// Adds `text` to the sorted list of distinct texts `choices` at its place; false for an empty text or
// one already listed.
bool addChoice(std::vector<std::string>& choices, std::string_view text);

// The first entry of `choices`, in list order, that begins with `typed` and is longer than it; empty
// when there is none or nothing is typed. Typing into a field completes to it.
std::string completionOf(const std::vector<std::string>& choices, std::string_view typed);

} // namespace palavrine
