/*
 * Holds one shared generator and decides where shuffle seeds come from. Draws go straight to the
 * shared generator, while each shuffle gets a generator of its own, so shuffling does not advance
 * the shared stream. The state is built on first use, with a clock seed.
 */
#include "platform/random/Random.h"

#include <atomic>
#include <chrono>

namespace platform {

namespace {

// Shuffle seeds drawn from the same seed as the shared generator must not repeat its stream.
constexpr std::uint64_t kShuffleStream = 0x53485546464C4531ull;

std::uint64_t ClockSeed()
{
    // Two generators made within one clock tick still differ: a counter is mixed in.
    static std::atomic<std::uint64_t> counter{0};
    // The odd multiplier spreads successive counter values over all 64 bits, so they change more
    // than the low bits of the clock reading.
    std::uint64_t mix = static_cast<std::uint64_t>(
                            std::chrono::high_resolution_clock::now().time_since_epoch().count()) ^
                        (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull);
    return SplitMix64(mix);
}

struct RandomState {
    RandomGenerator shared{ClockSeed()};
    std::optional<std::uint64_t> reproducibleSeed;
    std::uint64_t shuffleSeeds = 0;
};

RandomState& State()
{
    static RandomState state;
    return state;
}

} // namespace

void Random::InitState(std::uint64_t seed)
{
    // Reseeds the shared generator alone; the reproducible seed and the shuffle sequence stay as
    // they are.
    State().shared.Seed(seed);
}

int Random::Range(int min, int max)
{
    return State().shared.Range(min, max);
}

float Random::Range(float min, float max)
{
    return State().shared.Range(min, max);
}

float Random::Value()
{
    return State().shared.Value();
}

RandomGenerator& Random::Shared()
{
    return State().shared;
}

RandomGenerator Random::MakeShuffleGenerator()
{
    RandomState& state = State();
    if (!state.reproducibleSeed) return RandomGenerator(ClockSeed());
    // SplitMix64 advances shuffleSeeds in place, so each call gets the next seed of the sequence.
    return RandomGenerator(SplitMix64(state.shuffleSeeds));
}

void Random::SetReproducible(std::uint64_t seed)
{
    RandomState& state = State();
    state.reproducibleSeed = seed;
    state.shuffleSeeds = seed ^ kShuffleStream;
    state.shared.Seed(seed);
}

void Random::ClearReproducible()
{
    RandomState& state = State();
    // shuffleSeeds can keep its old value: it is read only while a reproducible seed is set, and
    // setting one overwrites it.
    state.reproducibleSeed.reset();
    state.shared.Seed(ClockSeed());
}

std::optional<std::uint64_t> Random::ReproducibleSeed()
{
    return State().reproducibleSeed;
}

} // namespace platform
