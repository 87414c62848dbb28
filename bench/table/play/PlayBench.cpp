// Play on the largest of the first ten campaign levels: one frame of the dealt table at rest,
// with and without drawing it offscreen at the design size, and a whole level played by the
// simple player from the screen change to its end, and the same by the searching player, whose
// copies of the game run on every core.

#include "campaign/shop/s_Shop.h"
#include "platform/io/Paths.h"
#include "platform/io/Resources.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "table/level/LevelFile.h"
#include "velmoria-tool/sim/Autoplay.h"
#include "velmoria-tool/sim/Simulation.h"
#include "velmoria-tool/sim/Solver.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFirstLevels = 10;

// The level of the first ten with the most table cards.
int LargestLevel()
{
    platform::Paths::SetGameDataFolder(VELMORIA_SOURCE_ASSETS);
    int largest = 0;
    std::size_t most = 0;
    for (int level = 0; level < kFirstLevels; ++level) {
        const auto bytes = platform::Resources::ReadBytes("Locations/Location_0/" + std::to_string(level));
        if (!bytes) continue;
        const auto data = LevelFile::Read(*bytes);
        std::size_t cards = 0;
        if (data.cards)
            for (const auto& group : *data.cards) cards += group ? group->size() : 0;
        if (cards > most) {
            most = cards;
            largest = level;
        }
    }
    platform::Paths::SetGameDataFolder({});
    return largest;
}

const int kLevel = LargestLevel();

void BM_PlayFrame(benchmark::State& state)
{
    tool::Simulation sim(1, VELMORIA_SOURCE_ASSETS);
    sim.PlayLevel(0, kLevel);
    sim.WaitIdle();
    for (auto _ : state) sim.RunFrames(1);
    state.counters["level"] = kLevel;
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameDrawn(benchmark::State& state)
{
    tool::Simulation sim(1, VELMORIA_SOURCE_ASSETS);
    sim.PlayLevel(0, kLevel);
    sim.WaitIdle();
    auto canvas = platform::Canvas::Offscreen(1920, 1080);
    platform::SceneRenderer renderer;
    for (auto _ : state) {
        sim.RunFrames(1);
        renderer.Render(sim.runtime().activeScene(), *canvas);
        canvas->EndFrame();
    }
    state.counters["level"] = kLevel;
    state.counters["renderers"] = static_cast<double>(renderer.drawn().size());
}
BENCHMARK(BM_PlayFrameDrawn)->Unit(benchmark::kMillisecond);

// A frame of the same table with the shop standing open over it, drawn: the panel's twelve slots
// over the whole table, the heaviest picture a level shows.
void BM_ShopFrameDrawn(benchmark::State& state)
{
    tool::Simulation sim(1, VELMORIA_SOURCE_ASSETS);
    sim.PlayLevel(0, kLevel);
    sim.WaitIdle();
    if (s_Shop* shop = s_Shop::instance.get()) shop->Open(s_Shop::Upgrades);
    sim.RunFrames(90);
    auto canvas = platform::Canvas::Offscreen(1920, 1080);
    platform::SceneRenderer renderer;
    for (auto _ : state) {
        sim.RunFrames(1);
        renderer.Render(sim.runtime().activeScene(), *canvas);
        canvas->EndFrame();
    }
    state.counters["renderers"] = static_cast<double>(renderer.drawn().size());
}
BENCHMARK(BM_ShopFrameDrawn)->Unit(benchmark::kMillisecond);

// Whole games of the level, one seed after another, by the given player.
template <class Player>
void PlayedLevels(benchmark::State& state, Player play)
{
    int actions = 0;
    int left = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        tool::Simulation sim(seed++, VELMORIA_SOURCE_ASSETS);
        sim.PlayLevel(0, kLevel);
        const tool::Autoplay::Outcome outcome = play(sim);
        actions = outcome.actions;
        left = outcome.cardsLeft;
    }
    state.counters["level"] = kLevel;
    state.counters["actions"] = actions;
    state.counters["cardsLeft"] = left;
}

void BM_AutoplayedLevel(benchmark::State& state)
{
    PlayedLevels(state, [](tool::Simulation& sim) { return tool::Autoplay::Play(sim); });
}
BENCHMARK(BM_AutoplayedLevel)->Unit(benchmark::kMillisecond);

void BM_SearchedLevel(benchmark::State& state)
{
    PlayedLevels(state, [](tool::Simulation& sim) { return tool::Solver::Search(sim); });
}
BENCHMARK(BM_SearchedLevel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

} // namespace
