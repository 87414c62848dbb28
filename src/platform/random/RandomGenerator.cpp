/*
 * Turns a 64-bit seed into generator state and the generator's raw 32-bit outputs into bounded
 * integers and floats. Integer ranges go through Below, float ranges through Value and Between.
 * Each float draw uses one output; an integer draw may use more, or none when its bounds are
 * equal.
 */
#include "platform/random/RandomGenerator.h"

#include <cmath>

namespace platform {

namespace {

// k must be 1 to 31: with 0, the right shift would be by the full 32 bits, which is undefined.
constexpr std::uint32_t Rotl(std::uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

} // namespace

std::uint64_t SplitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void RandomGenerator::Seed(std::uint64_t seed)
{
    std::uint64_t mix = seed;
    std::uint64_t a = SplitMix64(mix);
    std::uint64_t b = SplitMix64(mix);
    s[0] = static_cast<std::uint32_t>(a);
    s[1] = static_cast<std::uint32_t>(a >> 32);
    s[2] = static_cast<std::uint32_t>(b);
    s[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t RandomGenerator::Next()
{
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    // Taken before s[1] changes below; the order of these updates defines the sequence a seed
    // gives.
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

// Lemire's multiply-and-reject: one multiplication in the common case, exact uniformity.
std::uint32_t RandomGenerator::Below(std::uint32_t bound)
{
    // The high half of the product is the result: bound 6 and a draw of 0x80000000 give 3 * 2^32,
    // so 3.
    std::uint64_t m = std::uint64_t(Next()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound, 4 for a bound of 6. Redrawing when low is below it leaves every
        // result equally many draws.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = std::uint64_t(Next()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int RandomGenerator::Range(int min, int max)
{
    if (min == max) return min;
    if (min < max) {
        // Widened to 64 bits because the span can exceed an int: from the lowest int to the
        // highest it is 4294967295, which still fits 32 unsigned bits.
        auto span = static_cast<std::uint32_t>(std::int64_t(max) - min);
        return static_cast<int>(std::int64_t(min) + Below(span));
    }
    auto span = static_cast<std::uint32_t>(std::int64_t(min) - max);
    // Counts down from min: Range(5, 2) has span 3 and gives 5, 4 or 3.
    return static_cast<int>(std::int64_t(min) - Below(span));
}

float RandomGenerator::UnitFromBits(std::uint32_t bits)
{
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 itself.
    return static_cast<float>(bits >> 8) / 16777215.0f;
}

float RandomGenerator::Between(float min, float max, float unit)
{
    // std::lerp gives exactly min at 0 and exactly max at 1, and stays between them.
    return std::lerp(min, max, unit);
}

float RandomGenerator::Value()
{
    return UnitFromBits(Next());
}

float RandomGenerator::Range(float min, float max)
{
    return Between(min, max, Value());
}

} // namespace platform
