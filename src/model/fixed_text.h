#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace palavrine {

// Length of the longest prefix of `text` that fits in `maxBytes` without splitting a UTF-8 sequence.
std::size_t utf8PrefixLength(std::string_view text, std::size_t maxBytes);

// A text field of N bytes: at most N-1 bytes of text and a terminating zero, as the files and the
// capacities of the tournament expect. Every way in cuts, so the field can never overflow.
template <std::size_t N> struct FixedText {
    static constexpr std::size_t capacity = N - 1;
    std::array<char, N> bytes{};

    FixedText() = default;
    FixedText(std::string_view text) { assignUtf8(text); }

    // UTF-8 text (team, member, institution, adjudicator texts): cut at a character boundary.
    void assignUtf8(std::string_view text) { store(text.substr(0, utf8PrefixLength(text, capacity))); }
    // Single-byte text in the ANSI code page (branch, venue names): cut at the byte.
    void assignBytes(std::string_view text) { store(text.substr(0, std::min(text.size(), capacity))); }
    // Copies only when the whole text fits; returns whether it did.
    bool assignIfFits(std::string_view text) {
        if (text.size() > capacity)
            return false;
        store(text);
        return true;
    }
    void clear() { bytes[0] = '\0'; }

    const char* c_str() const { return bytes.data(); }
    std::string_view view() const { return std::string_view(bytes.data()); }
    std::string str() const { return std::string(view()); }
    bool empty() const { return bytes[0] == '\0'; }
    std::size_t size() const { return view().size(); }
    bool operator==(std::string_view other) const { return view() == other; }

  private:
    void store(std::string_view text) {
        if (!text.empty()) // memcpy from the null data of an empty view is undefined
            std::memcpy(bytes.data(), text.data(), text.size());
        bytes[text.size()] = '\0';
    }
};

} // namespace palavrine
