/*
 * Keeps sorted, duplicate-free lists of texts for the registration editors and completes typed
 * prefixes from them. addChoice inserts at a binary-search position, so the list must already be
 * in caselessLess order. completionOf scans in that order, so its answer is the caselessly
 * smallest match.
 */
#include "registration/text_choices.h"

#include <algorithm>

namespace palavrine {

namespace {

char lowerAscii(char c) {
    // Only ASCII letters are folded; the bytes of UTF-8 sequences are unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool caselessLess(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto left = static_cast<unsigned char>(lowerAscii(a[i]));
        const auto right = static_cast<unsigned char>(lowerAscii(b[i]));
        if (left != right)
            return left < right;
    }
    // When one text is a caseless prefix of the other, the shorter one comes first: "Ab" before
    // "abc".
    if (a.size() != b.size())
        return a.size() < b.size();
    // For texts that differ only in case, byte order puts "ALPHA" before "alpha".
    return a < b;
}

bool addChoice(std::vector<std::string>& choices, std::string_view text) {
    if (text.empty())
        return false;
    const auto place = std::lower_bound(
        choices.begin(), choices.end(), text,
        [](const std::string& entry, std::string_view wanted) { return caselessLess(entry, wanted); });
    // Because ties are broken by bytes, an identical text can only sit at place. "Alpha" and
    // "alpha" are both kept.
    if (place != choices.end() && *place == text)
        return false;
    choices.insert(place, std::string(text));
    return true;
}

std::string completionOf(const std::vector<std::string>& choices, std::string_view typed) {
    if (typed.empty())
        return {};
    for (const std::string& entry : choices)
        if (entry.size() > typed.size() && std::string_view(entry).substr(0, typed.size()) == typed)
            return entry;
    return {};
}

} // namespace palavrine
