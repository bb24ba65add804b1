#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace palavrine {

// Integer scanning for the plain-text data files, independent of the user's locale.

// Skips white space, then reads an optional sign and decimal digits starting at `pos`. On success
// `pos` is just past the digits and `value` holds the number, saturated to the int32 range; without
// digits the result is false and `pos` and `value` are unchanged.
bool scanInt32(std::string_view text, std::size_t& pos, int32_t& value);

// The integer at the start of `text` as scanInt32 reads it; 0 when there are no digits.
int32_t leadingInt32(std::string_view text);

// Skips white space, then reads the run of other characters. False at the end of the text.
bool scanToken(std::string_view text, std::size_t& pos, std::string_view& token);

bool isBlank(char c);

} // namespace palavrine
