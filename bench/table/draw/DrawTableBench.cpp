// Drawing the game's table offscreen with the software renderer, on the game's own art and
// levels: a dealt level 10 at 1080p, the same table filled up to 208 cards, and the first frame
// of a level from nothing cached (scene built, art parsed and rasterised, first picture drawn)
// at several window sizes. "draws" is renderers drawn a frame, "allocs" heap allocations a frame.
// Cards 0 is the level as dealt.

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/io/Paths.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/window/OffscreenBackend.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/game/GameScreens.h"

#include <benchmark/benchmark.h>

#include "CountingAllocator.h"

namespace {
// Level 10 of the campaign, as the player sees it first.
constexpr int kLevel = 9;

struct Table {
    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host{runtime, backend};

    Table()
    {
        platform::Paths::SetGameDataFolder(VELMORIA_SOURCE_ASSETS);
        platform::Statics::ResetAll();
        platform::Random::SetReproducible(1);
        s_Player::New("Bench", "");
        RegisterGameScreens(runtime);
        PlayLevel(runtime, kLevel);
        for (int frames = 0; (frames < 2 || s_Common::inputIsBlocked) && frames < 1000; ++frames) host.RunFrame();
    }
    ~Table() { platform::Random::ClearReproducible(); }

    int Cards()
    {
        int cards = 0;
        runtime.activeScene().Traverse(
            [&](platform::GameObject& o) { cards += o.GetComponent<s_LevelCard>() && o.activeInHierarchy(); });
        return cards;
    }

    // Face-up cards in rows over the table until it holds this many.
    void FillTo(int total)
    {
        for (int i = Cards(); i < total; ++i) {
            const float x = -8.2f + static_cast<float>(i % 18) * 0.95f;
            const float y = 4.2f - static_cast<float>((i / 18) % 8) * 1.15f;
            platform::GameObject* object = platform::Instantiate(s_Templates::instance->pLevelCard, {x, y, 0},
                                                                 platform::Quaternion::identity());
            auto* card = object->GetComponent<s_LevelCard>();
            card->cardInfo.number = 2 + i % 13;
            card->cardInfo.suit = i % 4;
            card->fixedCard = true;
            card->status = TCardStatus::Opened;
            card->UpdateCard();
        }
        host.RunFrame();
    }
};

// At rest (the frame as the last one, so kept and copied), and redrawn in full: the camera's
// clear colour changes every frame, so no step is shared with the last frame.
void BM_DrawTable(benchmark::State& state)
{
    Table table;
    platform::Camera* camera = platform::Camera::main();
    const bool redrawn = state.range(1) != 0;
    if (state.range(0) > 0) table.FillTo(static_cast<int>(state.range(0)));
    auto canvas = platform::Canvas::Offscreen(1920, 1080);
    platform::SceneRenderer renderer;
    renderer.Render(table.runtime.activeScene(), *canvas); // the art rasterised once
    renderer.Render(table.runtime.activeScene(), *canvas);
    const long before = counting::Allocations();
    float shade = 0;
    for (auto _ : state) {
        if (redrawn) camera->SetBackgroundColor({shade = 0.1f - shade, 0, 0, 1});
        renderer.Render(table.runtime.activeScene(), *canvas);
    }
    state.counters["cards"] = table.Cards();
    state.counters["draws"] = static_cast<double>(renderer.drawn().size());
    state.counters["allocs"] = static_cast<double>(counting::Allocations() - before) /
                               static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawTable)
    ->ArgNames({"cards", "redrawn"})
    ->ArgsProduct({{0, 208}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From the level's screen change to its first drawn frame, with no art loaded or rasterised.
void BM_FirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        platform::SpriteLibrary::Clear();
        platform::Paths::SetGameDataFolder(VELMORIA_SOURCE_ASSETS);
        platform::Statics::ResetAll();
        s_Player::New("Bench", "");
        platform::Runtime runtime;
        RegisterGameScreens(runtime);
        platform::OffscreenBackend offscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        PlayLevel(runtime, kLevel);
        platform::Host(runtime, offscreen).RunFrame();
        benchmark::DoNotOptimize(offscreen.framesDrawn());
    }
}
BENCHMARK(BM_FirstFrame)
    ->Args({1920, 1080})
    ->Args({800, 600})
    ->Args({1366, 768})
    ->Args({2560, 1440})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
