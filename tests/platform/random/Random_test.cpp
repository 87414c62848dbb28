/*
 * Tests the random generator and its static front end: the bounds of integer and float draws, even
 * weighting, repeatable sequences and the seeding of shuffles. Random keeps shared state, so the
 * fixture clears the reproducible seed after each test. The sampling tests use fixed seeds, so
 * their results do not change from run to run.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ranges>
#include <set>
#include <vector>

using platform::Random;
using platform::RandomGenerator;

namespace {

class RandomTest : public ::testing::Test {
protected:
    // A seed left behind would break ClockSeededShufflesDiffer, which expects none to be set.
    void TearDown() override { Random::ClearReproducible(); }
};

// The walk the game's shuffles make: from the end, swap with a draw in 0..n-1.
std::vector<int> Shuffled(RandomGenerator generator, int count)
{
    auto order = std::views::iota(0, count);
    std::vector<int> values(order.begin(), order.end());
    // With n = 52 the draw is 0..51 and the chosen value goes to slot 51, which later turns leave
    // alone. A draw of n - 1 swaps a value with itself.
    for (int n = count; n >= 2; --n) std::iter_swap(values.begin() + generator.Range(0, n), values.begin() + (n - 1));
    return values;
}

} // namespace

TEST_F(RandomTest, IntegerRangeIncludesLowerAndExcludesUpper)
{
    struct Case {
        int min, max;
    } cases[] = {{0, 2}, {-3, 1}, {5, 6}, {0, 100}, {4, 1}};
    Random::InitState(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        // With at most 100 possible values, 4000 draws make it very unlikely that one is missed.
        for (int i = 0; i < 4000; ++i) seen.insert(Random::Range(c.min, c.max));
        // Bounds may come reversed: {4, 1} draws 4, 3 and 2, so the size is still high - low = 3.
        int low = std::min(c.min, c.max), high = std::max(c.min, c.max);
        // The first bound is always reachable, the second never.
        EXPECT_TRUE(seen.count(c.min)) << c.min << ".." << c.max;
        EXPECT_FALSE(seen.count(c.max)) << c.min << ".." << c.max;
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(high - low)) << c.min << ".." << c.max;
        EXPECT_GE(*seen.begin(), low);
        EXPECT_LE(*seen.rbegin(), high);
    }
    // Equal bounds leave no value between them, and the bound itself is returned.
    EXPECT_EQ(Random::Range(9, 9), 9);
}

TEST_F(RandomTest, IntegerRangeSpansTheWholeIntRange)
{
    RandomGenerator generator(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which overflows an int if computed as max - min.
        int value = generator.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        negative |= value < 0;
        positive |= value > 0;
        EXPECT_NE(value, std::numeric_limits<int>::max());
    }
    EXPECT_TRUE(negative && positive);
}

TEST_F(RandomTest, IntegerDrawsAreUnbiased)
{
    // A bound just above 2^31 is where a modulo draw puts twice the weight on the low half.
    RandomGenerator generator(11);
    // The bound is 0xC0000001, about three quarters of 2^32. A modulo draw would put about 0.625
    // of the results in the low half, far outside the tolerance below.
    const std::uint32_t bound = 0x80000001u + 0x40000000u;
    int low = 0;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) low += generator.Below(bound) < bound / 2;
    // The standard deviation of the share is about 0.0011, so 0.01 leaves ample room for chance.
    EXPECT_NEAR(double(low) / draws, 0.5, 0.01);
}

TEST_F(RandomTest, FloatRangeIncludesBothBounds)
{
    RandomGenerator generator(1);
    for (int i = 0; i < 100000; ++i) {
        float value = generator.Range(-0.1f, 0.3f);
        // ASSERT stops at the first bad draw, where EXPECT could report up to 100000 of them.
        ASSERT_GE(value, -0.1f);
        ASSERT_LE(value, 0.3f);
        float unit = generator.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(generator.Range(2.5f, 2.5f), 2.5f);
}

TEST_F(RandomTest, ExtremeBitsLandExactlyOnTheFloatBounds)
{
    EXPECT_EQ(RandomGenerator::UnitFromBits(0), 0.0f);
    EXPECT_EQ(RandomGenerator::UnitFromBits(0xFFFFFFFFu), 1.0f);
    // Floats just below 2^32 are 256 apart. This value is 257 below 2^32, so it must not round up
    // to 1.
    EXPECT_LT(RandomGenerator::UnitFromBits(0xFFFFFEFFu), 1.0f);
    struct Case {
        float min, max;
    } cases[] = {{-0.1f, 0.3f}, {2.5f, 3.5f}, {-1.0f, 1.0f}, {4.0f, 6.0f}, {1.0f, 2.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(RandomGenerator::Between(c.min, c.max, 0.0f), c.min);
        // A plain min + (max - min) * t can miss max by a rounding step, hence the exact
        // comparison.
        EXPECT_EQ(RandomGenerator::Between(c.min, c.max, 1.0f), c.max);
    }
}

TEST_F(RandomTest, InitStateRepeatsTheSequence)
{
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int expected : first) EXPECT_EQ(Random::Range(0, 1000), expected);
}

TEST_F(RandomTest, ReproducibleSwitchRepeatsShufflesAndDraws)
{
    auto run = [] {
        std::vector<std::vector<int>> results;
        results.push_back(Shuffled(Random::MakeShuffleGenerator(), 52));
        results.push_back(Shuffled(Random::MakeShuffleGenerator(), 52));
        // Plain draws must repeat too, not only shuffles. Braces evaluate left to right, so the
        // two draws keep their order.
        results.push_back({Random::Range(0, 100000), Random::Range(0, 100000)});
        return results;
    };
    Random::SetReproducible(2024);
    auto first = run();
    Random::SetReproducible(2024);
    auto second = run();
    EXPECT_EQ(first, second);
    // Successive shuffles within one run still differ from each other.
    EXPECT_NE(first[0], first[1]);
    Random::SetReproducible(2025);
    EXPECT_NE(run()[0], first[0]);
}

TEST_F(RandomTest, ClockSeededShufflesDiffer)
{
    // Two generators made back to back, within one clock tick, must not repeat each other.
    EXPECT_FALSE(Random::ReproducibleSeed());
    EXPECT_NE(Shuffled(Random::MakeShuffleGenerator(), 52), Shuffled(Random::MakeShuffleGenerator(), 52));
}
