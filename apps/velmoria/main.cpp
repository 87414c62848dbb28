#include "HelpFooter.h"
#include "campaign/shop/s_Shop.h"
#include "cli/CommandLine.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/window/OffscreenBackend.h"
#include "platform/window/SampleScene.h"
#include "platform/window/WindowBackend.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "startup/s_Common.h"
#include "table/game/GameScreens.h"
#include "table/level/LevelFile.h"
#include "ui/gallery/GalleryScreen.h"
#include "ui/text/s_TextData.h"

#include <cstdio>
#include <limits>
#include <optional>
#include <string>

namespace {
// Beyond this a canvas or window side is surely a typing slip.
constexpr int kLargestSide = 16384;

// "WxH" with both sides 1..16384, as in "1920x1200".
std::optional<platform::Resolution> ParseSize(const std::string& text)
{
    platform::Resolution size;
    char x = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &size.width, &x, &size.height, &rest) != 3 || x != 'x')
        return std::nullopt;
    if (size.width < 1 || size.height < 1 || size.width > kLargestSide || size.height > kLargestSide)
        return std::nullopt;
    return size;
}
} // namespace

// A second at 60 frames, past the shop's fade-in.
constexpr int kShopOpenFrames = 60;

int main(int argc, char** argv)
try {
    CLI::App app{"Velmoria: a solitaire adventure in seven locations."};
    cli::AddVersionFlag(app, "velmoria");
    // A callback, so that the places are resolved only when help is asked for.
    app.footer(HelpFooter);
    bool headless = false;
    int frames = 0;
    auto* headlessFlag = app.add_flag(
        "--headless", headless, "Run the game for --frames frames with no window, no drawing and no player input");
    auto* framesOption = app.add_option("--frames", frames, "Stop after this many frames")
                             ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    headlessFlag->needs(framesOption);
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "Read the game's data from this folder")->check(CLI::ExistingDirectory);
    std::string screenshot;
    app.add_option("--screenshot", screenshot,
                   "Draw the scene offscreen for --frames frames (at least one), save it as this PNG and quit");
    int level = -1;
    auto* levelOption = app.add_option("--level", level,
                                       "Open the game screen of this campaign level (0 to 279) and deal it; a level "
                                       "with no level file, or a damaged one, is refused")
                            ->check(CLI::Range(0, s_Common::maxLevel_ce));
    std::string levelFile;
    app.add_option("--level-file", levelFile,
                   "Open this level file on the game screen of the campaign level it names (its testLevel) and deal "
                   "it; a damaged file is refused")
        ->excludes(levelOption);
    std::string sizeText;
    app.add_option("--size", sizeText,
                   "Draw at W x H pixels (as 1920x1200): the --screenshot canvas, or the window with --windowed")
        ->check(CLI::Validator(
            [](std::string& text) {
        return ParseSize(text)
                   ? std::string()
                   : "expected WxH with sides 1 to " + std::to_string(kLargestSide) + ", got \"" + text + "\"";
            },
            "WxH"));
    bool windowed = false;
    bool fullscreen = false;
    auto* windowedFlag = app.add_flag("--windowed", windowed,
                                      "Play in a window for this run, whatever the options say");
    app.add_flag("--fullscreen", fullscreen, "Play at full screen for this run, whatever the options say")
        ->excludes(windowedFlag);
    std::string language;
    app.add_option("--language", language,
                   "Show the texts in this language (en, ru or de) instead of the system's (LC_ALL, LC_MESSAGES, LANG)")
        ->check(CLI::IsMember({"en", "ru", "de"}));
    bool gallery = false;
    app.add_flag("--gallery", gallery,
                 "Open the widget gallery: every widget in each state and every kind of text, in the --language chosen")
        ->excludes(levelOption);
    int shopPage = -1;
    app.add_option("--shop", shopPage,
                   "With --screenshot: once the level has run its --frames, open the shop over it on this page (0 "
                   "upgrades, 1 wild cards) and draw it open")
        ->check(CLI::Range(0, 1))
        ->needs(levelOption)
        ->needs(app.get_option("--screenshot"));
    if (const auto exit = cli::Parse(app, argc, argv)) return *exit;
    const platform::Resolution size = ParseSize(sizeText).value_or(platform::Resolution{1920, 1080});
    if (!dataDir.empty()) platform::Paths::SetGameDataFolder(std::filesystem::absolute(dataDir));
    s_TextData::debugLanguage = language;
    s_TextData::LoadTexts();
    s_SaveData::LoadCommonData();
    // Missing or unreadable, a default profile has already taken its place.
    if (auto profile = s_SaveData::LoadProfileData(false)) s_Player::saveData = std::move(*profile);

    // A level that cannot be played is refused here, before a screen opens on an empty table.
    if (level >= 0)
        if (auto loaded = LevelFile::Load(LevelFile::ResourceName(LocationOfLevel(level), level)); !loaded) {
            std::fprintf(stderr, "velmoria: level %d: %s\n", level, loaded.ErrorMessage().c_str());
            return cli::kRefused;
        }
    std::optional<s_levelData> record;
    if (!levelFile.empty()) {
        auto loaded = LevelFile::LoadFile(levelFile);
        if (!loaded) {
            std::fprintf(stderr, "velmoria: level file %s: %s\n", levelFile.c_str(), loaded.ErrorMessage().c_str());
            return cli::kRefused;
        }
        record = std::move(*loaded);
    }

    platform::Runtime runtime;
    runtime.RegisterScene(platform::SampleScene::kName, platform::SampleScene::Build);
    RegisterGameScreens(runtime);
    runtime.RegisterScene(std::string(GalleryScreen::kName), GalleryScreen::Build);
    if (gallery) runtime.LoadScene(std::string(GalleryScreen::kName));
    else if (level >= 0)
        PlayLevel(runtime, level);
    else if (record)
        PlayLevelRecord(runtime, *record, record->testLevel);
    else
        runtime.LoadScene(platform::SampleScene::kName);

    if (!screenshot.empty()) {
        platform::OffscreenBackend offscreen(size.width, size.height);
        if (shopPage >= 0) {
            // The shop fades in over real time: frames enough for it to stand open.
            platform::Host host(runtime, offscreen);
            for (int frame = 0; frame < std::max(frames, 1); ++frame) host.RunFrame();
            if (s_Shop* shop = s_Shop::instance.get()) shop->Open(shopPage);
            for (int frame = 0; frame < kShopOpenFrames; ++frame) host.RunFrame();
        } else {
            offscreen.QuitAfter(std::max(frames, 1));
            platform::Host(runtime, offscreen).Run();
        }
        // The picture's place came on the command line: one that cannot be written is refused.
        if (auto saved = offscreen.Capture().SavePng(screenshot); !saved) {
            std::fprintf(stderr, "velmoria: screenshot %s: %s\n", screenshot.c_str(), saved.ErrorMessage().c_str());
            return cli::kRefused;
        }
        return 0;
    }
    if (headless) {
        platform::HeadlessBackend backend;
        const std::int64_t ran = platform::Host(runtime, backend).Run(frames);
        platform::Log::Info("headless run ended after " + std::to_string(ran) + " frames");
        return 0;
    }
    platform::WindowOptions options;
    options.fullScreen = !windowed && (fullscreen || s_SaveData::fullscreen);
    if (!sizeText.empty()) options.size = size;
    // Window::Open has said why (no display, most often).
    auto window = platform::Window::Open(options);
    if (!window) return cli::kRefused;
    platform::WindowBackend backend(*window);
    s_Common::SaveDesktopResolution();
    // A size asked for on the command line stands for this run.
    if (sizeText.empty()) s_Common::ChangeFullScreen(options.fullScreen);
    s_Common::ChangeCursor(s_SaveData::cursor);
    platform::Host(runtime, backend).Run(frames > 0 ? std::optional<std::int64_t>(frames) : std::nullopt);
    return 0;
} catch (...) {
    return cli::Failed("velmoria");
}
