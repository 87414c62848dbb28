// The game's start without a window: the start hooks, the first screen, the start-up step, the
// studio logo, the loading screen and the main menu, as the simulation runs them at 60 frames a
// second; and one frame of the loading screen drawn offscreen at the design size. The start's
// frames say how long a player waits; its time says what the work costs.

#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "startup/s_Loading.h"
#include "velmoria-tool/sim/Simulation.h"

#include <benchmark/benchmark.h>

namespace {

void StartToTheMainMenu(benchmark::State& state)
{
    std::int64_t frames = 0;
    for (auto _ : state) {
        tool::Simulation sim(1, VELMORIA_SOURCE_ASSETS);
        sim.FromStart();
        frames = sim.frames();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["seconds_shown"] = static_cast<double>(frames) / 60;
}
BENCHMARK(StartToTheMainMenu)->Unit(benchmark::kMillisecond);

void DrawTheLoadingScreen(benchmark::State& state)
{
    tool::Simulation sim(1, VELMORIA_SOURCE_ASSETS);
    sim.runtime().LoadScene(s_Loading::kScene);
    sim.RunFrames(30);
    auto canvas = platform::Canvas::Offscreen(1920, 1080);
    platform::SceneRenderer renderer;
    for (auto _ : state) {
        renderer.Render(sim.runtime().activeScene(), *canvas);
        benchmark::DoNotOptimize(canvas->ReadPixels());
    }
}
BENCHMARK(DrawTheLoadingScreen)->Unit(benchmark::kMillisecond);

} // namespace
