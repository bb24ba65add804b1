#pragma once

#include <cstdint>

namespace palavrine {

// The pseudo-random generator of the draw and the adjudicator allocation. A linear congruential
// generator with a fixed multiplier: the same seed and the same sequence of calls give the same
// numbers on every platform, so a seed reproduces a draw bit for bit. Every random choice must go
// through this one object, in a fixed order.
class RandomSource {
  public:
    static constexpr uint64_t kMultiplier = (uint64_t{0x15A} << 32) | uint64_t{0x4E35};

    // The state becomes the 32-bit seed (high half zero).
    void Seed(uint32_t seed) { m_state = seed; }
    // Advances the state and returns its high 32 bits with the top bit cleared: 0 to 2^31 - 1.
    uint32_t Next() {
        m_state = m_state * kMultiplier + 1;
        return static_cast<uint32_t>(m_state >> 32) & 0x7FFFFFFFu;
    }
    // 0 to n - 1; 0 without advancing the state when n is 0.
    uint32_t Below(uint32_t n) { return n == 0 ? 0 : Next() % n; }

    uint64_t state() const { return m_state; }

  private:
    uint64_t m_state = 0;
};

} // namespace palavrine
