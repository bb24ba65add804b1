#pragma once

#include <cstdint>
#include <string_view>

namespace palavrine {

// A typed rank: an integer (blanks around it allowed), else 4, the rank that earns nothing.
int32_t parseRankField(std::string_view text);

// Typed speaker points: leading blanks, an optional sign and decimal digits; anything else is 0,
// which the range check at commit then refuses.
int32_t parseSpeakerPoints(std::string_view text);

} // namespace palavrine
