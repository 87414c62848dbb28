// The campaign map on the game's own art: opening it (the 280 buttons, the path and the
// landscape built, the profile read into them, the first frame run) and a frame while it is
// dragged, updated only and drawn offscreen at 1080p, with the first N levels passed.

#include "campaign/map/MapScreen.h"
#include "campaign/map/s_Map.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/input/InputEvent.h"
#include "platform/io/Paths.h"
#include "platform/math/OrthoView.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Map {
    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host{runtime, backend};
    std::int64_t frame = 0;

    explicit Map(int passed)
    {
        platform::Paths::SetGameDataFolder(VELMORIA_SOURCE_ASSETS);
        platform::Statics::ResetAll();
        s_Player::New("Bench", "");
        auto& levels = *s_Player::CurrentData()->levels;
        for (int i = 0; i < passed; ++i) levels[static_cast<std::size_t>(i)] = 3;
        s_Player::CurrentData()->lastLevel = passed;
        RegisterMapScreen(runtime);
    }
    void Open()
    {
        runtime.LoadScene(std::string(s_Map::kScreen));
        Frame();
    }
    void Frame()
    {
        host.RunFrame();
        ++frame;
    }
    // The pointer pressed at the screen's middle and moving sideways from then on.
    void Press()
    {
        backend.At(frame + 1, platform::InputEvent::PointerMoved(Screen(0)));
        backend.At(frame + 1, platform::InputEvent::ButtonDown(platform::MouseButton::Primary));
        Frame();
    }
    void Drag(float x)
    {
        backend.At(frame + 1, platform::InputEvent::PointerMoved(Screen(x)));
        Frame();
    }
    static platform::Vector2 Screen(float x)
    {
        const platform::Vector2 design{platform::OrthoView::kDesignWidth, platform::OrthoView::kDesignHeight};
        return platform::OrthoView{}.WorldToScreen({x, 3.6f}, design);
    }
};

void BM_OpenMap(benchmark::State& state)
{
    Map map(static_cast<int>(state.range(0)));
    for (auto _ : state) map.Open();
}
BENCHMARK(BM_OpenMap)->Arg(0)->Arg(140)->Arg(279)->Unit(benchmark::kMillisecond);

// One frame of a drag: the pointer moves, the map eases after it, the parts in view change.
void BM_DragFrame(benchmark::State& state)
{
    Map map(static_cast<int>(state.range(0)));
    map.Open();
    for (int i = 0; i < 200; ++i) map.Frame();
    map.Press();
    float x = 0;
    for (auto _ : state) {
        x = x > 8 ? -8 : x + 0.05f;
        map.Drag(x);
    }
}
BENCHMARK(BM_DragFrame)->Arg(0)->Arg(279)->Unit(benchmark::kMicrosecond);

// The same drag drawn at 1080p, the art rasterised once before the timing.
void BM_DrawDraggedMap(benchmark::State& state)
{
    Map map(static_cast<int>(state.range(0)));
    map.Open();
    for (int i = 0; i < 200; ++i) map.Frame();
    auto canvas = platform::Canvas::Offscreen(1920, 1080);
    platform::SceneRenderer renderer;
    for (int warm = 0; warm < 3; ++warm) renderer.Render(map.runtime.activeScene(), *canvas);
    map.Press();
    float x = 0;
    for (auto _ : state) {
        x = x > 0.5f ? -0.5f : x + 0.01f;
        map.Drag(x);
        renderer.Render(map.runtime.activeScene(), *canvas);
    }
    state.counters["draws"] = static_cast<double>(renderer.drawn().size());
}
BENCHMARK(BM_DrawDraggedMap)->Arg(0)->Arg(279)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
