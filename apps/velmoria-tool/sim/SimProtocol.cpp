/*
 * Answers text commands with JSON. Run reads lines from a stream, and Execute turns one line into
 * a request through SimRequest::Parse, calls the matching method of the simulation and wraps the
 * outcome in an object with an ok flag. Parsing is finished before the switch starts, so a
 * malformed line never reaches the simulation. The class holds nothing but a reference to that
 * simulation, which must outlive it; whatever one command leaves behind for the next is kept
 * outside this class.
 */
#include "velmoria-tool/sim/SimProtocol.h"

#include "ui/widgets/s_Button.h"
#include "velmoria-tool/sim/ExtrasState.h"
#include "velmoria-tool/sim/GameState.h"
#include "velmoria-tool/sim/MapState.h"
#include "velmoria-tool/sim/TutorialState.h"

#include <optional>

namespace tool {

namespace {

// The answer for commands whose simulation call returns a position: (1.5, 2) becomes ok true, x
// 1.5 and y 2. Cases return it directly and so skip the bare answer after the switch.
Json Point(platform::Vector2 at)
{
    return Json{{"ok", true}, {"x", at.x}, {"y", at.y}};
}

// The file a profile request names; none means the profile's own.
std::optional<std::filesystem::path> File(const SimRequest& request)
{
    // Parse leaves the file empty when the command had no FILE. Turning that into nullopt gives
    // the simulation an explicit "none given", so it need not treat an empty path as a name.
    if (request.file.empty()) return std::nullopt;
    return request.file;
}

} // namespace

// Nothing ties this text to the parser, which has its own tables and usage strings. A command
// added, renamed or given another argument in SimRequest::Parse needs its entry edited here by
// hand, besides its case in Execute.
const char* SimProtocol::Help()
{
    // Neighbouring string literals are joined into one, so each piece carries its own line break;
    // without it an entry would run into the next. The pointer refers to static storage: it stays
    // valid for the whole run and must not be freed.
    return "Commands, one a line:\n"
           "  profile new | profile load [FILE] | profile save [FILE]\n"
           "                           with no FILE as the game does: the chosen profile of the\n"
           "                           profile folder's Saves (a default one when it is missing or\n"
           "                           unreadable), the current profile into its own file there\n"
           "  set difficulty D | set upgrade KIND LEVEL | set tutorial on|off | set money N\n"
           "  set wildcards N,N,...    (an empty list: 'set wildcards')\n"
           "  level LOCATION INDEX     a campaign level, dealt and ready (or, when a story dialogue\n"
           "                           comes first, with the dialogue shown: see dialog next)\n"
           "  level-file FILE [INDEX]  a level file played as campaign level INDEX (default its testLevel)\n"
           "  frames N                 N frames of 1/60 s\n"
           "  wait-idle                until no card, deck, row or effect animation runs\n"
           "  click G I | click-wild K | deck | undo | bonus K | finish\n"
           "  click-spider | click-roots | click-mist M   the held tool on a level-wide obstacle\n"
           "  results replay|continue|map   a button of the results panel, then frames until the\n"
           "                           next level is dealt, the map takes input or the stand-in\n"
           "                           of a screen still to come shows\n"
           "  message press 0|1        a button of the open message (0 the first), once it has unrolled\n"
           "  dialog next              a click on the story dialogue shown, once its panel has opened;\n"
           "                           the last one ends it, and a dialogue before a level then waits\n"
           "                           until the level is dealt\n"
           "  build B                  the building screen's build button of group B of the current\n"
           "                           stage and the buy button, then frames until it stands\n"
           "  awards open              the awards panel over the screen\n"
           "  extras open              the main menu's extras button: the chooser opens\n"
           "  extras ost|wallpapers|characters   that button of the chooser: its panel opens\n"
           "  extras ost copy [N]      the copy button of soundtrack piece N (0 to 6, default 0)\n"
           "  extras wallpapers copy   the wallpapers' copy button (the shown one, both sizes); the\n"
           "                           copies go to --documents-dir, and the message says how\n"
           "  menu                     the game panel's menu button: the in-game menu opens and\n"
           "                           the game's clock stops\n"
           "  menu continue|replay|options|map|exit   a button of the open in-game menu (replay,\n"
           "                           map and exit ask first: see message in state)\n"
           "  pointer X Y (world units) | press | release | cancel\n"
           "  press NAME               the shown button of that name on the open screen (its top panel\n"
           "                           when one is open), then frames until the click and any change\n"
           "                           of screen it began are over\n"
           "  type TEXT                TEXT (spaces and all) into the focused entry\n"
           "  key NAME                 a key pressed and let go: Escape, Return, Space, Tab, Backspace,\n"
           "                           Delete, Left, Right, Up, Down, Home, End, PageUp, PageDown,\n"
           "                           F1..F12, A..Z, 0..9\n"
           "  shop open | shop close      the panel's shop button, the shop's close button; each waits\n"
           "                           until the shop stands open or shut\n"
           "  shop page upgrades|cards    the shop on that page: opened by the panel's shop or wild-card\n"
           "                           shop button, or turned over by the shop's page switch\n"
           "  shop buy KIND|wild|joker    the buy button of upgrade KIND (0..11) on the upgrades page,\n"
           "                           or of a wild card or joker on the cards page; a disabled button\n"
           "                           is pressed all the same and refuses\n"
           "  state                    the table, deck, pile, row and counters; each table card's\n"
           "                           isAnimating, its coins and manaPieces still to pay (0 once\n"
           "                           paid); money and mana: earned in this play; purse: the\n"
           "                           profile's coins and mana; held: what the pointer holds or null;\n"
           "                           undoAllowed: whether undo would take the last move back now;\n"
           "                           screen: the screen shown (Placeholder: destination says which\n"
           "                           screen it stands in for); results: open, and once open stars,\n"
           "                           cardBonus, medal (its text key), continueTo (building, level,\n"
           "                           map or menu), replayEnabled, mapShown; message: the open\n"
           "                           message's name or null; dialog: the story dialogue shown (index,\n"
           "                           stage, panels, opening, finish: game or stageComplete) or null\n"
           "  state also gives scene (the screen's registered name) and buttons (the names press\n"
           "                           takes on the open screen)\n"
           "  map open                 the campaign map, once its opening has ended\n"
           "  map scroll X             drag the map X world units sideways (positive: towards the start)\n"
           "  map level N              press level N's button (dragged to first), opening its pre-start panel\n"
           "  map play                 the pre-start panel's play button while it is open, else the map's:\n"
           "                           frames until the level is dealt or a message keeps the player there\n"
           "  map button NAME          play, location, shop, options, backs, awards or menu\n"
           "  placeholder play|map     a button of the stand-in of a screen still to come: the furthest\n"
           "                           open level (dealt), or the map (once it takes input)\n"
           "  set passed N [STARS]     the first N levels passed with STARS (default 3), the rest unplayed\n"
           "  set built LOCATION on|off   every building of that location built, or not\n"
           "  state also gives map (null off the map): levels (280 of status and stars), lastOpened,\n"
           "                           player, progress, scroll, animating, shopEnabled,\n"
           "                           preStart (open, level, stars, mana), exitOpen\n"
           "  state also gives buildings (while a building screen exists): shown, idle, currentStage,\n"
           "                           completed and per stage and group bought, price, enabled;\n"
           "                           awards: per award value and medals held\n"
           "  tutorial next            a click where nothing is: a tutorial step waiting for any click\n"
           "  tutorial skip            the tutorial's skip button: it ends, tutorials off for the profile\n"
           "  state also gives tutorial (null when none runs): name (as TTutorialName spells it),\n"
           "                           step, steps, expects (the step's action), shown, opening, target (what\n"
           "                           it points at), card (group, index) for a card it expects\n"
           "  state also gives extras (null off the main menu): open (chooser, ost, wallpapers,\n"
           "                           characters or null), wallpaper, character, playing (piece or\n"
           "                           null), folder (the copies' folder), folderShown\n"
           "Every level's results book the outcome into the profile and save it, as in the game.\n";
}

// A command with something to report returns from inside the switch; one that breaks out gets the
// bare ok answer at the end. Exceptions from parsing and from the simulation meet in the one catch
// block, so a caller reads ok instead of catching a refusal.
Json SimProtocol::Execute(std::string_view line)
{
    using Kind = SimRequest::Kind;
    try {
        const SimRequest request = SimRequest::Parse(line);
        // Parse has already checked the argument count and stored the integers in the order typed,
        // which is why the cases index without testing: `click 2 5` arrives as n[0] = 2 and n[1] =
        // 5. A case that reads one more element needs a matching push in Parse.
        const auto& n = request.numbers;
        switch (request.kind) {
        case Kind::ProfileNew: sim_.NewProfile(); break;
        case Kind::ProfileLoad: sim_.LoadProfile(File(request)); break;
        case Kind::ProfileSave: sim_.SaveProfile(File(request)); break;
        case Kind::Difficulty: sim_.SetDifficulty(n[0]); break;
        case Kind::Upgrade: sim_.SetUpgrade(n[0], n[1]); break;
        case Kind::Tutorial: sim_.SetTutorial(request.on); break;
        case Kind::Money: sim_.SetMoney(n[0]); break;
        case Kind::WildCards: sim_.SetWildCards(n); break;
        case Kind::Level: sim_.PlayLevel(n[0], n[1]); break;
        case Kind::LevelFile:
            // INDEX is optional: with no number stored the simulation gets nullopt, while
            // `level-file FILE 7` gives it 7. The explicit std::optional<int> is needed because a
            // conditional expression finds no common type for nullopt and a plain int.
            sim_.PlayLevelFile(request.file, n.empty() ? std::nullopt : std::optional<int>(n[0]));
            break;
        case Kind::Frames: sim_.RunFrames(n[0]); break;
        case Kind::WaitIdle: return Json{{"ok", true}, {"frames", sim_.WaitIdle()}};
        case Kind::Click: return Point(sim_.ClickCard(n[0], n[1]));
        case Kind::ClickWild: return Point(sim_.ClickWild(n[0]));
        case Kind::Deck: return Point(sim_.ClickDeck());
        case Kind::Undo: return Point(sim_.ClickUndo());
        case Kind::Bonus: return Point(sim_.ClickBonus(n[0]));
        case Kind::Finish: return Point(sim_.ClickFinish());
        case Kind::ClickSpider: return Point(sim_.ClickSpider());
        case Kind::ClickRoots: return Point(sim_.ClickRoots());
        case Kind::ClickMist: return Point(sim_.ClickMist(n[0]));
        case Kind::Pointer: sim_.MovePointer(request.point); break;
        case Kind::Press: sim_.Press(); break;
        case Kind::Release: sim_.Release(); break;
        case Kind::Cancel: sim_.Cancel(); break;
        case Kind::ResultsReplay: return Point(sim_.ClickResults(Simulation::ResultsButton::Replay));
        case Kind::ResultsContinue: return Point(sim_.ClickResults(Simulation::ResultsButton::Continue));
        case Kind::ResultsMap: return Point(sim_.ClickResults(Simulation::ResultsButton::Map));
        case Kind::MessagePress: return Point(sim_.PressMessage(n[0]));
        case Kind::DialogNext: return Point(sim_.DialogNext());
        case Kind::Build: return Point(sim_.Build(n[0]));
        case Kind::AwardsOpen: sim_.OpenAwards(); break;
        // Without an argument this is the panel's menu button; the five cases below pass the
        // button to press inside the menu, which has to be open by then.
        case Kind::Menu: return Point(sim_.ClickMenu());
        case Kind::MenuContinue: return Point(sim_.ClickMenu(Simulation::MenuButton::Continue));
        case Kind::MenuReplay: return Point(sim_.ClickMenu(Simulation::MenuButton::Replay));
        case Kind::MenuOptions: return Point(sim_.ClickMenu(Simulation::MenuButton::Options));
        case Kind::MenuMap: return Point(sim_.ClickMenu(Simulation::MenuButton::Map));
        case Kind::MenuExit: return Point(sim_.ClickMenu(Simulation::MenuButton::Exit));
        case Kind::ShopOpen: sim_.OpenShop(); break;
        case Kind::ShopClose: sim_.CloseShop(); break;
        // Pages go over by index: 0 is upgrades, 1 is cards.
        case Kind::ShopPageUpgrades: sim_.ShowShopPage(0); break;
        case Kind::ShopPageCards: sim_.ShowShopPage(1); break;
        case Kind::ShopBuyUpgrade: return Point(sim_.BuyUpgrade(n[0]));
        // The flag tells the two cards apart, false for the wild card and true for the joker.
        case Kind::ShopBuyWild: return Point(sim_.BuyCard(false));
        case Kind::ShopBuyJoker: return Point(sim_.BuyCard(true));
        case Kind::TutorialNext: return Point(sim_.TutorialNext());
        case Kind::TutorialSkip: return Point(sim_.SkipTutorial());
        case Kind::ExtrasOpen: return Point(sim_.OpenExtras());
        case Kind::ExtrasOST: return Point(sim_.OpenExtrasPanel(Simulation::ExtrasPanel::OST));
        case Kind::ExtrasWallpapers: return Point(sim_.OpenExtrasPanel(Simulation::ExtrasPanel::Wallpapers));
        case Kind::ExtrasCharacters: return Point(sim_.OpenExtrasPanel(Simulation::ExtrasPanel::Characters));
        // n[0] exists even when the command names no piece, because Parse then pushes 0: `extras
        // ost copy` asks for piece 0, `extras ost copy 4` for piece 4.
        case Kind::ExtrasCopyOST: return Point(sim_.CopyExtras(Simulation::ExtrasPanel::OST, n[0]));
        // Parse stores no number for the wallpapers, so the index is a fixed 0; reading n[0] here
        // would run past an empty list.
        case Kind::ExtrasCopyWallpaper: return Point(sim_.CopyExtras(Simulation::ExtrasPanel::Wallpapers, 0));
        case Kind::State: {
            // GameState and MapState are merged in at the top level, so their keys sit beside ok,
            // scene and buttons, and a key that occurs twice keeps the value written last. The
            // tutorial and the extras are nested under names of their own, so their inner keys
            // cannot clash. A new top-level key must differ from those of both merged objects.
            Json state{{"ok", true}};
            state.update(GameState());
            // The screen by its registered name and the names `press` takes on it.
            state["scene"] = sim_.runtime().activeSceneName();
            // Starting from an explicit array lets a screen without buttons answer with []; a
            // default Json would stay null and give readers a second type to handle.
            Json buttons = Json::array();
            for (const s_Button* button : Simulation::ScreenButtons()) buttons.push_back(button->gameObject().name());
            state["buttons"] = std::move(buttons);
            state.update(MapState());
            state["tutorial"] = TutorialState();
            state["extras"] = ExtrasState(sim_.FolderShown());
            return state;
        }
        case Kind::PressButton: return Point(sim_.PressButton(request.text));
        case Kind::Type: sim_.Type(request.text); break;
        case Kind::KeyPress: sim_.PressKey(request.key); break;
        case Kind::MapOpen: sim_.OpenMap(); break;
        case Kind::MapScroll: sim_.ScrollMap(request.point.x); break;
        case Kind::MapLevel: return Point(sim_.ClickMapLevel(n[0]));
        case Kind::MapPlay: return Point(sim_.ClickMapPlay());
        case Kind::MapButton: return Point(sim_.ClickMapButton(request.name));
        // STARS may be left out, and the default is supplied here, not in Parse: `set passed 12`
        // passes 12 and 3, `set passed 12 1` passes 12 and 1. The size test has to come before
        // n[1] is read.
        case Kind::Passed: sim_.SetPassed(n[0], n.size() > 1 ? n[1] : 3); break;
        case Kind::LocationBuilt: sim_.SetLocationBuilt(n[0], request.on); break;
        // The flag picks the button: false for play, true for map.
        case Kind::PlaceholderPlay: return Point(sim_.ClickPlaceholder(false));
        case Kind::PlaceholderMap: return Point(sim_.ClickPlaceholder(true));
        }
        return Json{{"ok", true}};
    } catch (const std::exception& error) {
        // The text goes to the caller word for word, so the messages thrown in Parse double as the
        // protocol's replies. They may quote raw bytes of the command, which matters when Run
        // writes the answer out.
        return Json{{"ok", false}, {"error", error.what()}};
    }
}

// Works strictly in turn: a command is carried out and its answer flushed before the next line is
// read, so answers come in the order of the commands. A refused command does not stop the loop,
// since Execute hands the error back as an answer; a failing getline does.
void SimProtocol::Run(std::istream& in, std::ostream& out)
{
    std::string line;
    while (std::getline(in, line)) {
        // The parser splits words at these same characters, so a line that passes holds at least
        // one word. The carriage return belongs here because getline removes only the newline, and
        // an empty line of CRLF input arrives as a lone carriage return.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // An indent of -1 keeps the JSON on one line, and line breaks inside strings are escaped,
        // so one answer is one line. The replace handler substitutes U+FFFD for invalid UTF-8; the
        // default handler would throw, outside Execute's try, when an error quotes a broken byte.
        // std::endl flushes, so a program waiting on a pipe gets its answer before it sends the
        // next command.
        out << Execute(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

} // namespace tool
