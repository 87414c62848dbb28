// The main menu: from the screen change until it takes input, one drawn frame with the options
// open at the design size, and opening the profile list of 15 profiles (each file read).

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "ui/menus/MainMenuScreen.h"
#include "ui/menus/s_ChoosePlayer.h"
#include "ui/menus/s_MainMenu.h"
#include "ui/text/s_TextData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
// Profiles and settings in a folder of their own.
struct Homes {
    fs::path root;
    Homes()
    {
        // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
        // folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "velmoria-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        // The roots move first, so that the reload goes by the new folder and not by the settings
        // of whoever runs the benchmark.
        platform::Paths::SetRoots(platform::Paths::RootsUnder(root));
        platform::Settings::Reload();
    }
    ~Homes()
    {
        // The paths are put back before the folder they pointed into is deleted. The error code
        // keeps a failed removal from throwing out of the destructor.
        platform::Paths::Reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

struct Menu {
    // Must stay the first member: the folders are then redirected before the runtime and host
    // exist, and deleted only after both are gone.
    Homes homes;
    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host{runtime, backend};

    Menu()
    {
        platform::Statics::ResetAll();
        s_TextData::debugLanguage = "en";
        s_TextData::LoadTexts();
        RegisterMainMenuScreen(runtime);
    }
    // Frames until the menu takes input.
    int Show()
    {
        runtime.LoadScene(MainMenuScreen::kName);
        int frames = 0;
        // At least one frame runs before the test. The instance may still be null then, so it is
        // checked before IsAnimating is asked. The cap ends the wait for a menu that never
        // settles, and the count is then 1000.
        do {
            host.RunFrame();
            ++frames;
        } while ((!s_MainMenu::instance || s_MainMenu::instance->IsAnimating()) && frames < 1000);
        return frames;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) host.RunFrame();
    }
};

void BM_MainMenuToInput(benchmark::State& state)
{
    Menu menu;
    int frames = 0;
    // Every round loads the scene again in the same runtime; the counter keeps the last round's
    // frames.
    for (auto _ : state) frames = menu.Show();
    state.counters["frames"] = frames;
}
BENCHMARK(BM_MainMenuToInput)->Unit(benchmark::kMillisecond);

void BM_DrawMainMenuWithOptions(benchmark::State& state)
{
    Menu menu;
    menu.Show();
    s_MainMenu::instance->Options();
    // The options get 120 frames to open before timing. No frame runs inside the loop, so the same
    // picture is drawn each time.
    menu.Frames(120);
    auto canvas = platform::Canvas::Offscreen(1920, 1080);
    platform::SceneRenderer renderer;
    for (auto _ : state) {
        renderer.Render(menu.runtime.activeScene(), *canvas);
        canvas->EndFrame();
    }
    state.counters["renderers"] = static_cast<double>(renderer.drawn().size());
}
BENCHMARK(BM_DrawMainMenuWithOptions)->Unit(benchmark::kMillisecond);

void BM_OpenProfileListOf15(benchmark::State& state)
{
    Menu menu;
    // The profiles are made before the menu is shown. Each name is set before the save, so that it
    // is part of what is written.
    for (int i = 0; i < s_SaveData::max; ++i) {
        s_SaveData::CreateNewProfile().playerName = "Player " + std::to_string(i);
        static_cast<void>(s_SaveData::SaveCurrentProfile());
    }
    menu.Show();
    s_ChoosePlayer& list = *s_MainMenu::instance->sChoosePlayer;
    // Nothing closes the list between rounds, so every Open after the first follows another Open.
    for (auto _ : state) list.Open();
    state.counters["names"] = static_cast<double>(list.names.size());
}
BENCHMARK(BM_OpenProfileListOf15)->Unit(benchmark::kMillisecond);
} // namespace
