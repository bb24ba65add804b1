#pragma once

#include <cstdint>
#include <limits>

namespace palavrine {

// Points come from files and typed fields; a damaged or mistyped value must not overflow a total.
inline int32_t saturatingAdd(int32_t total, int64_t amount) {
    const int64_t sum = int64_t{total} + amount;
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

} // namespace palavrine
