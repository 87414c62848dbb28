#pragma once

#include <cstdint>
#include <limits>

namespace platform {

// xoshiro128** (Blackman and Vigna): 128 bits of state, 32-bit output, fast and of good
// statistical quality; seeded through SplitMix64 so that any seed, 0 included, gives a
// well mixed state. Also a standard uniform random bit generator.
class RandomGenerator {
public:
    using result_type = std::uint32_t;

    explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);

    std::uint32_t Next();
    std::uint32_t operator()() { return Next(); }
    static constexpr std::uint32_t min() { return 0; }
    static constexpr std::uint32_t max() { return std::numeric_limits<std::uint32_t>::max(); }

    // Uniform in [min, max): the lower bound included, the upper excluded; min when they are
    // equal. With min > max the draw is from (max, min], still never the second bound.
    int Range(int min, int max);
    // Uniform in [min, max], both bounds included.
    float Range(float min, float max);
    // Uniform in [0, 1], both included.
    float Value();

    // Uniform in [0, bound) without modulo bias; bound > 0.
    std::uint32_t Below(std::uint32_t bound);

    // The steps of the float draws: 32 random bits to [0, 1] (all ones give exactly 1), and a
    // unit value to [min, max] (0 gives exactly min, 1 exactly max).
    static float UnitFromBits(std::uint32_t bits);
    static float Between(float min, float max, float unit);

private:
    std::uint32_t s[4];
};

// SplitMix64 step: the seed expander of the generators and of the shuffle seed stream.
std::uint64_t SplitMix64(std::uint64_t& state);

} // namespace platform
