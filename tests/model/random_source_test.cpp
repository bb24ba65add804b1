#include "model/random_source.h"

#include <gtest/gtest.h>

namespace palavrine {
namespace {

TEST(RandomSource, KnownSeedGivesTheHighHalfWithoutItsTopBit) {
    RandomSource random;
    random.Seed(12345);
    // The second high half is 0xD26EC3FE; its top bit is cleared.
    const uint32_t expected[] = {4271370u, 1382990846u, 2021515706u, 1387358403u, 189252802u};
    for (uint32_t value : expected)
        EXPECT_EQ(random.Next(), value);
    EXPECT_EQ(random.state(), 812834599366203690ull);
}

TEST(RandomSource, SeedReplacesTheWholeState) {
    RandomSource random;
    random.Seed(0xFFFFFFFFu);
    EXPECT_EQ(random.Next(), 19674u); // state 0x4CDAFFFFB1CC: the multiplier's high half counts
    random.Seed(0);
    EXPECT_EQ(random.Next(), 0u);
    EXPECT_EQ(random.Next(), 346u);
}

TEST(RandomSource, BelowZeroDrawsNothing) {
    RandomSource random;
    random.Seed(12345);
    EXPECT_EQ(random.Below(0), 0u);
    EXPECT_EQ(random.Below(10), 0u); // 4271370 mod 10: the first number, not the second
    EXPECT_EQ(random.Below(10), 6u);
    EXPECT_EQ(random.Below(1), 0u);
}

} // namespace
} // namespace palavrine
