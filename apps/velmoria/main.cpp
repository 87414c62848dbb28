/*
 * Turns the command line into one run of the game. Options are parsed and checked first, and a bad
 * size, picture folder or level ends the program before the runtime is built. The run then takes
 * one of three ways: an offscreen canvas saved as a picture, a headless count of frames, or a
 * window. Each way makes its backend, runs the start hooks, calls the shared openScreens and lets
 * a Host drive the frames, in that order. An exception thrown in main ends in cli::Failed.
 */
#include "HelpFooter.h"
#include "campaign/shop/s_Shop.h"
#include "cli/CommandLine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/render/SvgDocument.h"
#include "platform/window/OffscreenBackend.h"
#include "platform/window/WindowBackend.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "startup/s_Common.h"
#include "startup/screens/Screens.h"
#include "startup/screens/StartUp.h"
#include "table/game/GameScreens.h"
#include "table/game/s_Game.h"
#include "table/level/LevelFile.h"
#include "table/results/s_Results.h"
#include "ui/gallery/GalleryScreen.h"
#include "ui/menus/MainMenuScreen.h"
#include "ui/menus/s_MainMenu.h"
#include "ui/menus/s_Options.h"
#include "ui/messages/s_Message.h"
#include "ui/text/s_TextData.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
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
    // Exactly three conversions means a number, a character and a number with nothing after them:
    // "1920x1200" gives 3, "1920x" gives 2, and "1920x1200px" gives 4, as the last %c catches the
    // p. The separator must be a small x.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &size.width, &x, &size.height, &rest) != 3 || x != 'x')
        return std::nullopt;
    if (size.width < 1 || size.height < 1 || size.width > kLargestSide || size.height > kLargestSide)
        return std::nullopt;
    return size;
}

// The language chosen in the options, when it is one of the game's; empty for the system's.
std::string StoredLanguage()
{
    const std::string stored = platform::Settings::GetString(s_Options::kLanguageKey);
    // The stored text may be anything, so only a code found in kLanguages goes on to
    // debugLanguage.
    return std::ranges::find(s_Options::kLanguages, stored) != s_Options::kLanguages.end() ? stored : std::string();
}
} // namespace

// A second at 60 frames, past the shop's fade-in.
constexpr int kShopOpenFrames = 60;
// The results' wait, drop and three stars landing, with a little to spare.
constexpr int kResultsOpenFrames = 150;

int main(int argc, char** argv)
try {
    platform::SvgDocument::LimitLibraryThreads();
    // The options below are bound to locals of main, which Parse fills; until then they hold their
    // defaults, and the default is what marks an option as not given.
    CLI::App app{"Velmoria: a solitaire adventure in seven locations. With no options the game starts as a "
                 "player starts it: studio logo, loading screen, main menu."};
    cli::AddVersionFlag(app, "velmoria");
    // A callback, so that the places are resolved only when help is asked for.
    app.footer(HelpFooter);
    bool headless = false;
    // Zero, also the value when the option is absent, depends on the way taken: no limit in a
    // window, one frame for a screenshot, and passed on as it is when headless.
    int frames = 0;
    auto* headlessFlag = app.add_flag(
        "--headless", headless, "Run the game for --frames frames with no window, no drawing and no player input");
    auto* framesOption = app.add_option("--frames", frames, "Stop after this many frames")
                             ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    // With no window there is nothing for a player to close, so a headless run has to be told when
    // to stop.
    headlessFlag->needs(framesOption);
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "Read the game's data from this folder")->check(CLI::ExistingDirectory);
    std::string screenshot;
    app.add_option("--screenshot", screenshot,
                   "Draw offscreen for --frames frames (at least one), save the last as this PNG and quit: the "
                   "start-up screens, or the screen --level, --level-file or --gallery opens");
    // -1 stands for not given, because 0 is a real level; building, shopPage and resultsStars do
    // the same.
    int level = -1;
    auto* levelOption = app.add_option("--level", level,
                                       "Open the game screen of this campaign level (0 to 279) and deal it; a level "
                                       "with no level file, or a damaged one, is refused")
                            ->check(CLI::Range(0, s_Common::maxLevel_ce));
    int building = -1;
    auto* buildingOption = app.add_option(
                                  "--building", building,
                                  "Open the building screen of this location (0 to 6), as the map does to build there")
                               ->check(CLI::Range(0, s_Common::maxLocation_ce))
                               ->excludes(levelOption);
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
        // A validator answers with an empty string to accept and with the error text to refuse.
        // The parsed size is dropped here and read again after Parse.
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
        ->excludes(levelOption)
        ->excludes(buildingOption);
    std::string message;
    app.add_option("--message", message,
                   "Open the named message (ExitGame, Replay, BadProfile, ...) over the first screen, as the game "
                   "shows it")
        ->check(CLI::Validator(
            [](std::string& text) {
        return MessageNameFromText(text) ? std::string() : "no message is named \"" + text + "\"";
            },
            "NAME"));
    // The main menu and its panels.
    bool mainMenu = false;
    auto* mainMenuFlag = app.add_flag("--main-menu", mainMenu, "Open the main menu")->excludes(levelOption);
    std::string menuPanel;
    // Serves twice: its keys are the accepted values of --menu-panel, and openScreens looks the
    // panel up in it, so at() there cannot miss.
    const std::map<std::string, TMenuPanel> menuPanels{{"new-game", TMenuPanel::NewGame},
                                                       {"profiles", TMenuPanel::Profiles},
                                                       {"enter-name", TMenuPanel::EnterName},
                                                       {"options", TMenuPanel::Options},
                                                       {"backs", TMenuPanel::Backs},
                                                       {"credits", TMenuPanel::Credits},
                                                       {"awards", TMenuPanel::Awards},
                                                       {"statistics", TMenuPanel::Statistics},
                                                       // The extras' chooser and its three panels.
                                                       {"extras", TMenuPanel::Extras},
                                                       {"extras-ost", TMenuPanel::ExtrasOST},
                                                       {"extras-wallpapers", TMenuPanel::ExtrasWallpapers},
                                                       {"extras-characters", TMenuPanel::ExtrasCharacters}};
    app.add_option("--menu-panel", menuPanel,
                   "With --main-menu, open this panel once the menu has shown: new-game, profiles, enter-name, "
                   "options, backs, credits, awards, statistics, extras, extras-ost, extras-wallpapers or "
                   "extras-characters")
        ->check(CLI::IsMember(menuPanels))
        ->needs(mainMenuFlag);
    int shopPage = -1;
    // get_option throws for a name not yet added, so this option and --results have to come after
    // --screenshot.
    app.add_option("--shop", shopPage,
                   "With --screenshot: once the level has run its --frames, open the shop over it on this page (0 "
                   "upgrades, 1 wild cards) and draw it open")
        ->check(CLI::Range(0, 1))
        ->needs(levelOption)
        ->needs(app.get_option("--screenshot"));
    int resultsStars = -1;
    app.add_option("--results", resultsStars,
                   "With --screenshot: once the level has run its --frames, end it with this many stars (0 to 3) "
                   "and draw the results once they have opened")
        ->check(CLI::Range(0, 3))
        ->excludes(app.get_option("--shop"))
        ->needs(app.get_option("--screenshot"));
    if (const auto exit = cli::Parse(app, argc, argv)) return *exit;
    // Without --size the empty text does not parse and 1920 by 1080 is taken. The window way tests
    // sizeText itself, so this default reaches only the canvas.
    const platform::Resolution size = ParseSize(sizeText).value_or(platform::Resolution{1920, 1080});
    // A picture that could never be written is refused before anything runs.
    if (!screenshot.empty()) {
        // A bare "shot.png" has an empty parent path; made absolute first, it gives the current
        // folder.
        const std::filesystem::path folder = std::filesystem::absolute(screenshot).parent_path();
        if (!std::filesystem::is_directory(folder)) {
            std::fprintf(stderr, "velmoria: screenshot %s: cannot write %s: no folder %s\n", screenshot.c_str(),
                         screenshot.c_str(), folder.c_str());
            return cli::kRefused;
        }
    }
    if (!dataDir.empty()) platform::Paths::SetGameDataFolder(std::filesystem::absolute(dataDir));
    // The game itself, from its start: everything else opens one screen for development.
    const bool fromStart = !gallery && level < 0 && levelFile.empty() && building < 0 && !mainMenu;
    // With both --screenshot and --headless the picture wins, here and in the order of the
    // branches below.
    const bool inWindow = screenshot.empty() && !headless;
    // Before every other start hook: a second copy started at the same moment quits here.
    if (fromStart && inWindow && !StartUp::GuardInstance()) return 0;
    // The command line's language stands for this run, else the one chosen in the options.
    s_TextData::debugLanguage = language.empty() ? StoredLanguage() : language;
    s_SaveData::LoadCommonData();

    // A level that cannot be played is refused here, before a screen opens on an empty table.
    if (level >= 0)
        if (auto loaded = LevelFile::Load(LevelFile::ResourceName(LocationOfLevel(level), level)); !loaded) {
            // The loaded level is used for its error alone; PlayLevel later gets just the number.
            std::fprintf(stderr, "velmoria: level %d: %s\n", level, loaded.ErrorMessage().c_str());
            return cli::kRefused;
        }
    // Filled only by --level-file, and what openScreens goes by to play it. The record read for
    // the check is the one played.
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
    // After the start hooks (texts, settings), with the screen the run draws on.
    const auto openScreens = [&] {
        // When this is false at least one option that opens a screen was given, which is why the
        // last branch below can take --building for granted.
        if (fromStart) {
            StartUp::OpenFirstScreen(runtime);
        } else {
            // Start-up reads the profile on the way; a screen opened directly reads it here.
            if (auto profile = s_SaveData::LoadProfileData(false)) s_Player::saveData = std::move(*profile);
            // Every screen, so that the one opened leads on as in the game.
            Screens::Register(runtime);
            runtime.RegisterScene(std::string(GalleryScreen::kName), GalleryScreen::Build);
            if (!menuPanel.empty()) s_MainMenu::openAtStart = menuPanels.at(menuPanel);
            // The first match wins where options may be combined: --main-menu with --building 3
            // opens the menu.
            if (mainMenu) runtime.LoadScene(std::string(MainMenuScreen::kName));
            else if (gallery)
                runtime.LoadScene(std::string(GalleryScreen::kName));
            else if (level >= 0)
                PlayLevel(runtime, level);
            else if (record)
                PlayLevelRecord(runtime, *record, record->testLevel);
            else {
                // Raised before the load, so the flag already stands when the location's screen is
                // built.
                s_Game::buildingMode = true;
                runtime.LoadScene(LocationScreenName(building));
            }
        }
        // Comes after whichever branch chose the screen, so that the message lies over it.
        if (const auto name = MessageNameFromText(message)) s_Message::Show(*name);
    };
    // An offscreen canvas keeps the size it was given.
    const TStartOptions offscreen{std::nullopt, true};

    if (!screenshot.empty()) {
        platform::OffscreenBackend canvas(size.width, size.height);
        StartUp::RunHooks(offscreen);
        openScreens();
        // Results and shop open partway through the run, so these two ways step the host frame by
        // frame instead of handing over to Run.
        if (resultsStars >= 0) {
            platform::Host host(runtime, canvas);
            // With --frames 90 this loop runs 90 frames and the one after the opening 150, so the
            // picture shows frame 240; without --frames it is 1 + 150 = 151.
            for (int frame = 0; frame < std::max(frames, 1); ++frame) host.RunFrame();
            // Without a game screen, or with one that has no results object, nothing opens and the
            // frames simply run on.
            if (s_Game* game = s_Game::instance.get())
                if (s_Results* results = game->sResults.get()) results->Open(resultsStars);
            for (int frame = 0; frame < kResultsOpenFrames; ++frame) host.RunFrame();
        } else if (shopPage >= 0) {
            // The shop fades in over real time: frames enough for it to stand open.
            platform::Host host(runtime, canvas);
            for (int frame = 0; frame < std::max(frames, 1); ++frame) host.RunFrame();
            // Opened over a level that has already run: 30 frames of play and 60 for the shop make
            // 90 in all. A missing shop is passed over.
            if (s_Shop* shop = s_Shop::instance.get()) shop->Open(shopPage);
            for (int frame = 0; frame < kShopOpenFrames; ++frame) host.RunFrame();
        } else {
            // Run gets no count here, so the canvas has to be told beforehand when to quit.
            canvas.QuitAfter(std::max(frames, 1));
            platform::Host(runtime, canvas).Run();
        }
        // The picture's place came on the command line: one that cannot be written is refused.
        if (auto saved = canvas.Capture().SavePng(screenshot); !saved) {
            std::fprintf(stderr, "velmoria: screenshot %s: %s\n", screenshot.c_str(), saved.ErrorMessage().c_str());
            return cli::kRefused;
        }
        return 0;
    }
    if (headless) {
        platform::HeadlessBackend backend;
        StartUp::RunHooks(offscreen);
        openScreens();
        // The log reports the count that Run returns, not the number asked for.
        const std::int64_t ran = platform::Host(runtime, backend).Run(frames);
        platform::Log::Info("headless run ended after " + std::to_string(ran) + " frames");
        return 0;
    }
    // Only the window way gets this far, the screenshot and headless runs having returned above.
    platform::AudioDevice::OpenAhead();
    platform::WindowOptions options;
    // --windowed beats the saved choice and --fullscreen adds to it: saved full screen with
    // --windowed gives a window, a saved window with --fullscreen gives full screen, and with
    // neither flag the saved choice stands.
    options.fullScreen = !windowed && (fullscreen || s_SaveData::fullscreen);
    // Left unset without --size, so that the 1920 by 1080 default is not mistaken for a wish.
    if (!sizeText.empty()) options.size = size;
    // Window::Open has said why (no display, most often).
    auto window = platform::Window::Open(options);
    if (!window) return cli::kRefused;
    platform::WindowBackend backend(*window);
    // A size asked for on the command line stands for this run.
    StartUp::RunHooks({options.fullScreen, !sizeText.empty()});
    openScreens();
    // An empty limit lets the game play until it is quit; a --frames above 0 stops it after that
    // many.
    platform::Host(runtime, backend).Run(frames > 0 ? std::optional<std::int64_t>(frames) : std::nullopt);
    return 0;
} catch (...) {
    // The handler belongs to the whole body of main: its locals, window and runtime included, are
    // already destroyed when it runs, and the value returned here is the exit code.
    return cli::Failed("velmoria");
}
