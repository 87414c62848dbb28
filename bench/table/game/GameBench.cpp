// The game screen of a 36-card level with a deck of 16: the whole deal from the screen change
// to the last landing (loading the file, laying out, dealing and every animation frame), and
// one frame of drawing the dealt table at the design size.

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/io/Paths.h"
#include "platform/random/Random.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/game/GameScreens.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// The art of the source tree and the test level as the first level of the campaign.
struct DataFolder {
    fs::path root;
    DataFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "velmoria-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        fs::create_directory_symlink(fs::path(VELMORIA_SOURCE_ASSETS) / "art", root / "art");
        fs::create_directories(root / "Resources/Locations/Location_0");
        fs::copy_file(VELMORIA_LEVEL_FIXTURE, root / "Resources/Locations/Location_0/0.bytes");
        platform::Paths::SetGameDataFolder(root);
    }
    ~DataFolder()
    {
        platform::Paths::SetGameDataFolder({});
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

struct Game {
    DataFolder data;
    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host{runtime, backend};

    Game()
    {
        platform::Statics::ResetAll();
        platform::Random::SetReproducible(1);
        s_Player::New("Bench", "");
        // The deal is measured, not the story dialogue a fresh profile sees before level 0.
        s_Common::showDialogs = false;
        RegisterGameScreens(runtime);
    }
    ~Game() { platform::Random::ClearReproducible(); }

    // Frames until the table is the player's.
    int Deal()
    {
        PlayLevel(runtime, 0);
        int frames = 0;
        do {
            host.RunFrame();
            ++frames;
        } while (s_Common::inputIsBlocked && frames < 1000);
        return frames;
    }
};

void BM_DealToTheLastLanding(benchmark::State& state)
{
    Game game;
    int frames = 0;
    for (auto _ : state) frames = game.Deal();
    state.counters["frames"] = frames;
}
BENCHMARK(BM_DealToTheLastLanding)->Unit(benchmark::kMillisecond);

void BM_DrawDealtTable(benchmark::State& state)
{
    Game game;
    game.Deal();
    auto canvas = platform::Canvas::Offscreen(1920, 1080);
    platform::SceneRenderer renderer;
    for (auto _ : state) {
        renderer.Render(game.runtime.activeScene(), *canvas);
        canvas->EndFrame();
    }
    state.counters["renderers"] = static_cast<double>(renderer.drawn().size());
}
BENCHMARK(BM_DrawDealtTable)->Unit(benchmark::kMillisecond);
} // namespace
