#pragma once

#include "platform/host/Host.h"
#include "platform/input/Key.h"
#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Runtime.h"
#include "velmoria-tool/sim/SimBackend.h"
#include "velmoria-tool/sim/SimRequest.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
class BoxCollider2D;
}
class s_Button;
class s_Game;
class s_LevelCard;

namespace tool {

// The game screen without a window: the real scene, frame loop and input routing on the
// headless host, fixed 1/60 s frames and reproducible randomness. The player's actions go
// through Input as pointer moves, presses and releases, so a click reaches exactly what a
// mouse click would. Settings and logs stay in a folder of the simulation's own, and so do
// the profiles unless a profile folder is given, so by default a run never touches the
// player's real files.
class Simulation {
public:
    // Bounds of the waits, in frames: long enough for any deal or flight, short enough that a
    // stuck animation is reported instead of hanging the driver.
    static constexpr int kDealFrameLimit = 60 * 30;
    static constexpr int kIdleFrameLimit = 60 * 30;
    // One hour of play in one `frames` request.
    static constexpr int kFramesLimit = 60 * 60 * 60;
    // Start-up to the main menu: every logo, the loading screen and the fades, with room to spare.
    static constexpr int kStartFrameLimit = 60 * 60;

    enum class ResultsButton { Replay, Continue, Map };
    enum class MenuButton { Continue, Replay, Options, Map, Exit };

    // An empty data folder means the game's usual one. A profile folder plays the game's
    // persistent data folder (its profiles in <folder>/Saves) and its profile is loaded as the
    // game loads it at start; without one the profiles stay in the simulation's own folder.
    explicit Simulation(std::uint64_t seed, const std::filesystem::path& dataFolder = {},
                        const std::filesystem::path& profileFolder = {});
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // The profile: a fresh one, one read from a file (kept as it was when the file is bad),
    // or the current one written out. With no file, loading and saving go through the game's
    // own profile storage: the chosen profile of the save folder, mended, or a default one in
    // place of a missing or unreadable file; the current profile into its own file.
    void NewProfile();
    void LoadProfile(const std::optional<std::filesystem::path>& file);
    void SaveProfile(const std::optional<std::filesystem::path>& file) const;
    void SetDifficulty(int difficulty);
    void SetUpgrade(int kind, int level);
    void SetTutorial(bool on);
    void SetMoney(int money);
    void SetWildCards(const std::vector<int>& numbers);

    // Opens a campaign level's game screen and runs frames until the deal has landed and the
    // table is the player's; when a story dialogue comes first, until it shows.
    void PlayLevel(int location, int index);
    // The same with a level file of any place, played as campaign level `index` (by default
    // the file's testLevel).
    void PlayLevelFile(const std::filesystem::path& file, std::optional<int> index);

    void RunFrames(int count);
    // Runs frames until nothing on the table moves; the frames it took.
    int WaitIdle();
    // Whether no card, deck, row or effect animation runs.
    bool Idle() const;

    // Clicks through the input routing; each returns the world point clicked. A panel button
    // that is still fading in is waited for.
    platform::Vector2 ClickCard(int group, int indexInGroup);
    platform::Vector2 ClickWild(int index);
    platform::Vector2 ClickDeck();
    platform::Vector2 ClickUndo();
    platform::Vector2 ClickBonus(int kind);
    platform::Vector2 ClickFinish();
    // The level-wide obstacles' hit areas: the spider's body, the roots, mist `index`.
    platform::Vector2 ClickSpider();
    platform::Vector2 ClickRoots();
    platform::Vector2 ClickMist(int index);
    // The results panel's buttons; each runs frames until the player is where the button led:
    // a level dealt and ready, or the stand-in of a screen still to come.
    platform::Vector2 ClickResults(ResultsButton button);
    // The building screen's build button of group B of the current stage, then the pre-build
    // panel's buy button; frames until the building stands and the screen is back.
    platform::Vector2 Build(int group);
    // The awards panel over the screen (made as the map and menu make theirs when the screen
    // has none), open and still.
    void OpenAwards();

    // The extras of the main menu (SimExtras.cpp).
    enum class ExtrasPanel { OST, Wallpapers, Characters };
    // The main menu's extras button, then frames until the chooser has opened.
    platform::Vector2 OpenExtras();
    // That panel's button of the chooser (opened first when needed), then frames until the
    // panel has opened.
    platform::Vector2 OpenExtrasPanel(ExtrasPanel panel);
    // The copy button of soundtrack piece iTrack, or the wallpapers' copy button, on the panel
    // (opened first when needed), then frames until the message of how it went has unrolled.
    platform::Vector2 CopyExtras(ExtrasPanel panel, int track);
    // The folder that stands for the player's documents folder.
    void SetDocumentsFolder(const std::filesystem::path& folder);
    // The last folder the extras asked the file browser to show (none is started).
    const std::string& FolderShown() const { return folderShown_; }

    // A button of the open message (0 the first, 1 the second), pressed once the scroll has
    // unrolled, as a player would wait for it.
    platform::Vector2 PressMessage(int button);
    // A click on the story dialogue shown, once its panel has opened. When it ends the
    // dialogue before a level, frames run until that level is dealt and the table is the
    // player's.
    platform::Vector2 DialogNext();
    // Clicks through every story dialogue shown until none is left.
    void FinishDialogs();
    // The whole game from its start: the start hooks and the first screen, then frames until
    // start-up has handed over to the main menu or the map (or what stands in for them).
    void FromStart();
    // The buttons the player can press on the open screen: the top panel's when a panel is
    // open, else every shown button of the screen.
    static std::vector<s_Button*> ScreenButtons();
    // Clicks the shown button of that name on the open screen, then runs frames until its click
    // has played out and any change of screen it started has arrived.
    platform::Vector2 PressButton(const std::string& name);
    // Types the text into the focused entry; one frame.
    void Type(const std::string& text);
    // Presses and lets go of the key; a frame each.
    void PressKey(platform::Key key);
    // The campaign map, each through the pointer as a player would: opened (frames run until
    // its opening has ended and it takes input), dragged sideways by a distance in world
    // units (in strokes, each eased out before the next), a level's button pressed and
    // released (the map dragged to it first when it is off the screen), the play button (the
    // pre-start panel's while it is open, else the map's), a map button by its name. Those
    // that leave the map run frames until the level is dealt or the next screen is there.
    void OpenMap();
    void ScrollMap(float distance);
    platform::Vector2 ClickMapLevel(int level);
    platform::Vector2 ClickMapPlay();
    platform::Vector2 ClickMapButton(const std::string& name);
    // A button of the stand-in of a screen still to come: play (frames until the level is
    // dealt) or map (frames until the map takes input).
    platform::Vector2 ClickPlaceholder(bool toMap);
    // Progress in the profile's current difficulty: the first `count` levels passed with
    // `stars` each (the rest never played) and the map's focus on the next, and location
    // `location` fully built or not.
    void SetPassed(int count, int stars);
    void SetLocationBuilt(int location, bool built);
    // The game panel's menu button, and a button of the in-game menu once it has opened.
    platform::Vector2 ClickMenu();
    platform::Vector2 ClickMenu(MenuButton button);

    // The shop over the level, through the panel's and the shop's own buttons; each runs frames
    // until the shop stands open, shut or on the page asked for (0 upgrades, 1 wild cards).
    void OpenShop();
    void CloseShop();
    void ShowShopPage(int page);
    // A buy button of the page shown, pressed even while disabled (it then refuses), and the
    // frames of its click.
    platform::Vector2 BuyUpgrade(int kind);
    platform::Vector2 BuyCard(bool joker);

    // The running tutorial: a primary click on a point where no hit area lies (what a step
    // that waits for any click takes), and its skip button; both throw when none runs.
    platform::Vector2 TutorialNext();
    platform::Vector2 SkipTutorial();

    // The pointer at a world point, the primary button, the cancel key: one frame each.
    void MovePointer(platform::Vector2 world);
    void Press();
    void Release();
    void Cancel();

    // A point on the hit area that no other live hit area covers, nearest its centre; when
    // every point is shared, one where it is the topmost hit; else its centre. The area
    // itself may be off (a covered card): the click then lands where the player would see it.
    static platform::Vector2 FreePoint(const platform::BoxCollider2D& area);

    platform::Runtime& runtime() { return runtime_; }
    // Frames run since the simulation began.
    std::int64_t frames() const { return frames_; }

private:
    void RequireLevel() const;
    // Runs frames until no fade runs and the loading screen has handed over.
    void AwaitSettled();
    void Frame();
    void StartLevel(int location, int index, const std::function<void()>& load);
    // Runs frames until the level's deal has landed and the table is the player's.
    void AwaitDeal();
    // The table is the player's: dealt, and no obstacle keeps input off.
    static bool Ready();
    platform::Vector2 Click(const platform::BoxCollider2D* area, const char* what);
    platform::Vector2 ClickButton(const s_Button* button, const char* what);
    platform::Vector2 ToScreen(platform::Vector2 world) const;
    // Runs frames until the map takes input, or a level pressed on it is dealt, or the screen
    // it led to is there.
    void AwaitMap();
    void AwaitLeaving();
    void Drag(platform::Vector2 from, platform::Vector2 to);
    // Frames until the condition holds; `what` names what never came.
    void Await(const std::function<bool()>& done, const char* what);
    platform::Vector2 PressShopButton(const s_Button* button, const char* what);
    // No card of the game moves or turns.
    bool CardsAtRest(const s_Game& game) const;

    // The simulation's own profile, settings and log folders; it outlives the scene.
    struct Home {
        Home(const std::filesystem::path& dataFolder, const std::filesystem::path& profileFolder);
        ~Home();
        std::filesystem::path folder;
    };

    Home home_;
    platform::Runtime runtime_;
    SimBackend backend_;
    platform::Host host_;
    std::int64_t frames_ = 0;
    std::string folderShown_;
    // The table's cards as last walked: while one of them still moves, Idle needs no walk of
    // the whole table, which would cost more than the frame it waits on.
    mutable std::vector<platform::Ref<s_LevelCard>> cards_;
};

} // namespace tool
