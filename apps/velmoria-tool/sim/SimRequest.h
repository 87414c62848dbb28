#pragma once

#include "platform/input/Key.h"
#include "platform/math/Vector.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

// A request the simulation cannot carry out; nothing of the game changed because of it.
class SimError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of the sim's protocol, read and checked for its form but not yet carried out.
struct SimRequest {
    enum class Kind {
        ProfileNew,
        ProfileLoad,
        ProfileSave,
        Difficulty,
        Upgrade,
        Tutorial,
        Money,
        WildCards,
        Level,
        LevelFile,
        Frames,
        WaitIdle,
        Click,
        ClickWild,
        Deck,
        Undo,
        Bonus,
        Finish,
        ClickSpider,
        ClickRoots,
        ClickMist,
        Pointer,
        Press,
        Release,
        Cancel,
        ResultsReplay,
        ResultsContinue,
        ResultsMap,
        State,
        MessagePress,
        DialogNext,
        // The whole game: a named button of the open screen, typing, a key.
        PressButton,
        Type,
        KeyPress,
        // The campaign map.
        MapOpen,
        MapScroll,
        MapLevel,
        MapPlay,
        MapButton,
        Passed,
        LocationBuilt,
        PlaceholderPlay,
        PlaceholderMap,
        // The building screen and the awards.
        Build,
        AwardsOpen,
        // The in-game menu: the panel's menu button, and one of the menu's own buttons.
        Menu,
        MenuContinue,
        MenuReplay,
        MenuOptions,
        MenuMap,
        MenuExit,
        // The shop over the level.
        ShopOpen,
        ShopClose,
        ShopPageUpgrades,
        ShopPageCards,
        ShopBuyUpgrade, // numbers[0]: the upgrade kind
        ShopBuyWild,
        ShopBuyJoker,
        // The running tutorial: a click where nothing is, its skip button.
        TutorialNext,
        TutorialSkip,
        // The extras of the main menu.
        ExtrasOpen,
        ExtrasOST,
        ExtrasWallpapers,
        ExtrasCharacters,
        ExtrasCopyOST, // numbers[0]: the piece, 0 when not given
        ExtrasCopyWallpaper
    };

    Kind kind = Kind::State;
    std::vector<int> numbers;                // the whole-number arguments in order; the list of WildCards
    platform::Vector2 point;                 // Pointer; MapScroll (x, the distance dragged)
    std::string file;                        // LevelFile; ProfileLoad, ProfileSave (empty: the profile's own file)
    bool on = false;                         // Tutorial, LocationBuilt
    std::string text;                        // PressButton: the button's name; Type: what is typed
    platform::Key key = platform::Key::None; // KeyPress
    std::string name;                        // MapButton

    // Throws SimError naming the usage or the word at fault.
    static SimRequest Parse(std::string_view line);
};

} // namespace tool
