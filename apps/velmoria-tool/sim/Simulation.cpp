/*
 * Plays the game from code: it queues pointer, key and text events, steps the runtime one frame at
 * a time through Frame(), and reports what cannot be done as a SimError. The click methods share
 * one path: take the singleton of the open screen, wait until the control accepts the pointer,
 * pick a point with FreePoint, queue press and release, then wait for what follows. Waits are
 * counted in frames, not in time. The setters write straight into the current profile without
 * running a frame. Profile, paths, random seed and screens are process-wide statics, so one
 * Simulation at a time can exist in a process.
 */
#include "velmoria-tool/sim/Simulation.h"
#include "campaign/awards/AwardTemplates.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/building/BuildingScreenTemplate.h"
#include "campaign/building/s_BuildButton.h"
#include "campaign/building/s_BuildingScreen.h"
#include "campaign/building/s_preBuildPanel.h"
#include "ui/panels/s_Panel.h"

#include "campaign/map/s_Map.h"
#include "campaign/map/s_mapExitPanel.h"
#include "campaign/map/s_mapLevel.h"
#include "campaign/map/s_preStartPanel.h"
#include "campaign/shop/s_Shop.h"
#include "campaign/shop/s_shopUpgrade.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/Tags.h"
#include "core/s_Const.h"
#include "extras/s_Extras.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/Input.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "profile/ProfileFile.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "startup/s_Common.h"
#include "startup/s_Fade.h"
#include "startup/s_ForceOneInstance.h"
#include "startup/s_Loading.h"
#include "startup/screens/Screens.h"
#include "startup/screens/StartUp.h"
#include "table/cards/s_LevelCard.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/GameScreens.h"
#include "table/game/s_Game.h"
#include "table/game/s_Placeholder.h"
#include "table/groups/s_Group.h"
#include "table/level/LevelFile.h"
#include "table/level/s_Level.h"
#include "table/mists/s_Mist.h"
#include "table/mists/s_Mists.h"
#include "table/obstacles/s_HummerImpulse.h"
#include "table/panel/s_Gui.h"
#include "table/panel/s_GuiBonus.h"
#include "table/results/s_Results.h"
#include "table/roots/s_Roots.h"
#include "table/spider/s_Spider.h"
#include "ui/dialogs/s_Dialog.h"
#include "ui/menus/s_IGM.h"
#include "ui/menus/s_MainMenu.h"
#include "ui/messages/s_Message.h"
#include "ui/panels/s_Panel.h"
#include "ui/panels/s_PanelStack.h"
#include "ui/widgets/s_Button.h"
#include "velmoria-tool/commands/FileCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

namespace tool {

namespace {

// mkdtemp needs a writable template ending in six X characters and overwrites them in place, so
// the string itself holds the new folder's name after the call.
fs::path MakeFolder()
{
    std::string pattern = (fs::temp_directory_path() / "velmoria-sim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw SimError("cannot make a folder for the simulation's profiles");
    return pattern;
}

// The word in what ("profile", "level") goes into the messages. The size is checked before the
// bytes are loaded, so an oversized file is refused without being read into memory; a file of
// exactly kMaxInputBytes still passes.
std::vector<std::uint8_t> ReadInput(const fs::path& file, const char* what)
{
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) throw SimError(std::string("cannot read ") + what + " '" + file.string() + "': " + ec.message());
    if (size > kMaxInputBytes) throw SimError(std::string(what) + " '" + file.string() + "' is too big");
    auto bytes = platform::Files::ReadBytes(file);
    if (!bytes)
        throw SimError(std::string("cannot read ") + what + " '" + file.string() + "': " + bytes.ErrorMessage());
    return std::move(*bytes);
}

// Both upper bounds are inclusive. The two values are checked independently: nothing here tests
// that the level belongs to the location. The messages spell the ranges out as text, so they have
// to be edited along with maxLocation_ce and maxLevel_ce.
void CheckLevel(int location, int index)
{
    if (location < 0 || location > s_Common::maxLocation_ce) throw SimError("location must be 0 to 6");
    if (index < 0 || index > s_Common::maxLevel_ce) throw SimError("level must be 0 to 279");
}

// Turns a missing game screen into a SimError, so callers can use the result without a null check.
// The reference holds for as long as that screen lives; fetch it again after frames that may
// change the scene.
s_Game& Game()
{
    s_Game* game = s_Game::instance.get();
    if (!game) throw SimError("no level is being played");
    return *game;
}

// A button of the game panel that is shown.
bool Shown(const s_Button* button)
{
    // A null button counts as not shown. The collider matters as much as the object, since clicks
    // are aimed at box2d. Whether the button already takes the pointer (doUpdate) is left out
    // here, because ClickButton waits for that separately.
    return button && !button->Disabled() && button->gameObject().activeInHierarchy() && button->box2d &&
           button->box2d->isActiveAndEnabled();
}

// Goes through Game() first, so without a level the error is about the level and not about the
// panel.
s_Gui& Panel()
{
    s_Gui* panel = Game().sGui.get();
    if (!panel) throw SimError("the game screen has no panel");
    return *panel;
}

// Like Game(), but for the map. Code that runs frames calls it again afterwards instead of keeping
// the reference across a scene change.
s_Map& Map()
{
    s_Map* map = s_Map::instance.get();
    if (!map) throw SimError("the map is not open");
    return *map;
}

// The map's part of the screen a drag may start on: above the path, below the counters.
constexpr float kDragY = 3.6f;
// The longest stroke of a drag, well inside the screen.
constexpr float kStroke = 12;
// The map has come to rest when it is this close to where it is easing.
constexpr float kSettled = 0.001f;

} // namespace

// The roots all start under the temporary folder; a given profile folder replaces the data root
// alone. It is made absolute so that a later change of working directory cannot redirect the
// saves. With no profile folder the saves land in the temporary folder and disappear with it.
Simulation::Home::Home(const fs::path& dataFolder, const fs::path& profileFolder) : folder(MakeFolder())
{
    auto roots = platform::Paths::RootsUnder(folder);
    if (!profileFolder.empty()) roots.data = fs::absolute(profileFolder);
    platform::Paths::SetRoots(std::move(roots));
    platform::Paths::SetGameDataFolder(dataFolder);
}

// The paths are put back before the folder is deleted, so they never point at a removed place.
// Only the temporary folder is removed, which leaves a profile folder given by the caller alone.
// The error_code form keeps a failed removal from throwing out of a destructor.
Simulation::Home::~Home()
{
    platform::Paths::SetGameDataFolder({});
    platform::Paths::Reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

Simulation::Simulation(std::uint64_t seed, const fs::path& dataFolder, const fs::path& profileFolder)
    : home_(dataFolder, profileFolder), host_(runtime_, backend_)
{
    // The simulation reports the sounds by name and never plays them; the solver forks it.
    platform::AudioDevice::KeepSilent();
    // The game's state sits in statics such as s_Player::saveData, which outlive a Simulation. The
    // reset comes first so that the seed and the new profile are set on top of it.
    StartUp::ResetStatics();
    platform::Random::SetReproducible(seed);
    s_Player::New("Player", "");
    // The extras' folders are reported, never shown in a file browser.
    s_Extras::showFolder = [this](const std::string& folder) {
        folderShown_ = folder;
        return true;
    };
    // Home has already pointed the data root at the given folder, so loading the profile's own
    // file reads from there and replaces the default profile made above.
    if (!profileFolder.empty()) LoadProfile(std::nullopt);
    Screens::Register(runtime_);
}

// The body runs before the members are destroyed, so the instance lock is let go while home_'s
// folder, which holds its file, still exists.
Simulation::~Simulation()
{
    s_ForceOneInstance::Release();
    platform::Random::ClearReproducible();
}

// Takes the path of a real launch: instance guard, start-up hooks, first screen, then frames until
// a screen the player can use. Reaching the map counts as well as the main menu. The scene is
// looked at after each frame, and AwaitSettled then waits out the fade.
void Simulation::FromStart()
{
    // The guard's file is in the simulation's own folder, so a run never stops a game.
    if (!StartUp::GuardInstance()) throw SimError("another copy holds the simulation's instance lock");
    StartUp::RunHooks({std::nullopt, true});
    StartUp::OpenFirstScreen(runtime_);
    for (int frame = 0; frame < kStartFrameLimit; ++frame) {
        Frame();
        const std::string& scene = runtime_.activeSceneName();
        if (scene == Screens::kMainMenu || scene == Screens::kMap) return AwaitSettled();
    }
    throw SimError("start-up did not reach the main menu within " + std::to_string(kStartFrameLimit) + " frames");
}

// Settled means three things in the same frame: the loading screen is not active, no fade runs,
// and the main menu is not animating. A missing fade object counts as no fade. The test comes
// before the frame, so a screen already at rest costs no frames, and a caller that has just asked
// for a scene change must run one frame first.
void Simulation::AwaitSettled()
{
    for (int frame = 0; frame < kIdleFrameLimit; ++frame) {
        const s_Fade* fade = s_Common::instance ? s_Common::instance->sFade.get() : nullptr;
        const bool loading = runtime_.activeSceneName() == s_Loading::kScene;
        // The main menu takes the pointer once its cover has lifted.
        const bool menuShowing = s_MainMenu::instance && s_MainMenu::instance->IsAnimating();
        if (!loading && (!fade || !fade->IsFading()) && !menuShowing) return;
        Frame();
    }
    throw SimError("the screen was still changing after " + std::to_string(kIdleFrameLimit) + " frames");
}

// An open panel hides the rest of the screen: with one on the stack, only its own buttons are
// listed, otherwise those of the whole scene. Buttons without an enabled collider are dropped
// because there would be nothing to click.
std::vector<s_Button*> Simulation::ScreenButtons()
{
    std::vector<s_Button*> buttons;
    if (const s_Panel* panel = s_PanelStack::Top()) {
        buttons = panel->gameObject().GetComponentsInChildren<s_Button>(false);
    } else {
        platform::Runtime::Current().activeScene().Traverse([&](platform::GameObject& object) {
            if (auto* button = object.GetComponent<s_Button>(); button && button->isActiveAndEnabled())
                buttons.push_back(button);
        });
    }
    // A disabled button is still on the screen; pressing it is refused.
    std::erase_if(buttons, [](const s_Button* button) {
        return !button->gameObject().activeInHierarchy() || !button->box2d || !button->box2d->isActiveAndEnabled();
    });
    return buttons;
}

// Buttons are found by the name of their game object; if two share a name, the first in the list
// is pressed. A disabled button is found too, but ClickButton then refuses it as not shown. The
// returned point is in world coordinates.
platform::Vector2 Simulation::PressButton(const std::string& name)
{
    // A panel that is still opening does not take the pointer yet; the player waits for it.
    for (int frame = 0; frame < kIdleFrameLimit; ++frame) {
        // With no panel open there is nothing to wait for. A panel that stays below 1 up to the
        // limit is no error here: the search simply goes on with what is there.
        const s_Panel* top = s_PanelStack::Top();
        if (!top || top->Shown() >= 1) break;
        Frame();
    }
    const auto buttons = ScreenButtons();
    const auto found = std::ranges::find(buttons, name, [](const s_Button* b) { return b->gameObject().name(); });
    if (found == buttons.end()) throw SimError("no button '" + name + "' on the open screen");
    // The temporary string lives until the end of this full expression, so its c_str() stays valid
    // through all the frames ClickButton may run.
    const platform::Vector2 at = ClickButton(*found, ("the button " + name).c_str());
    // The click's animation, then whatever change of screen it began.
    for (int frame = 0; frame < kIdleFrameLimit; ++frame) {
        // The buttons are gathered anew on each pass, because the click may close the panel or
        // replace the scene; the pointer in found must not be used from here on.
        if (!std::ranges::any_of(ScreenButtons(), [](const s_Button* b) { return b->IsAnimationNow(); })) break;
        Frame();
    }
    AwaitSettled();
    return at;
}

// The whole text travels as one event and is delivered within one frame, whatever its length.
void Simulation::Type(const std::string& text)
{
    backend_.Queue(platform::InputEvent::Text(platform::DecodeUtf8(text)));
    Frame();
}

// Down and up go into separate frames, so the key is held for one full frame before it is
// released.
void Simulation::PressKey(platform::Key key)
{
    backend_.Queue(platform::InputEvent::KeyDown(key));
    Frame();
    backend_.Queue(platform::InputEvent::KeyUp(key));
    Frame();
}

void Simulation::NewProfile()
{
    s_Player::New("Player", "");
}

// Without a path the game's own load is used, from the data root set by Home. With one, the file
// is read and decoded completely before the assignment, so an unreadable or damaged file throws
// and leaves the current profile as it was.
void Simulation::LoadProfile(const std::optional<fs::path>& chosen)
{
    if (!chosen) {
        // Missing or unreadable, a default profile has already taken its place, as in the game.
        if (auto profile = s_SaveData::LoadProfileData(false)) s_Player::saveData = std::move(*profile);
        return;
    }
    const fs::path& file = *chosen;
    const auto bytes = ReadInput(file, "profile");
    try {
        s_Player::saveData = ProfileFile::Read(bytes);
    } catch (const std::exception& error) {
        throw SimError("profile '" + file.string() + "' is damaged: " + error.what());
    }
}

// Mirrors LoadProfile: no path means the game's own save, a path means the same profile format
// written there. Both ways turn a failed write into a SimError.
void Simulation::SaveProfile(const std::optional<fs::path>& chosen) const
{
    if (!chosen) {
        if (auto saved = s_SaveData::SaveCurrentProfile(); !saved)
            throw SimError("cannot save the profile: " + saved.ErrorMessage());
        return;
    }
    const fs::path& file = *chosen;
    if (auto written = platform::Files::Write(file, ProfileFile::Write(s_Player::saveData)); !written)
        throw SimError("cannot write profile '" + file.string() + "': " + written.ErrorMessage());
}

// Money, upgrades, wild cards and campaign progress are kept per difficulty and reached through
// s_Player::CurrentData(), so choose the difficulty before setting them. Marking it as chosen
// belongs to the same step.
void Simulation::SetDifficulty(int difficulty)
{
    if (difficulty < 0 || difficulty > 2) throw SimError("difficulty must be 0, 1 or 2");
    s_Player::saveData.difficulty = difficulty;
    s_Player::saveData.difficultyWasChosen = true;
}

// The highest level comes from the first row of s_Const::upgrades and applies to every kind. The
// upgrade list is optional in a profile: it is created when absent and lengthened when short,
// before the indexed write, so the write stays in bounds and existing entries keep their values.
void Simulation::SetUpgrade(int kind, int level)
{
    if (kind < 0 || kind >= s_Player::upgradesCount) throw SimError("upgrade kind must be 0 to 11");
    const int levels = static_cast<int>(s_Const::upgrades[0].size());
    if (level < 0 || level >= levels) throw SimError("upgrade level must be 0 to " + std::to_string(levels - 1));
    TDifficultyData* data = s_Player::CurrentData();
    if (!data) throw SimError("the profile has no data for its difficulty");
    if (!data->upgrades) data->upgrades.emplace();
    if (data->upgrades->size() < static_cast<std::size_t>(s_Player::upgradesCount))
        data->upgrades->resize(s_Player::upgradesCount);
    (*data->upgrades)[static_cast<std::size_t>(kind)] = level;
}

void Simulation::SetTutorial(bool on)
{
    s_Player::saveData.tutorial = on;
}

void Simulation::SetMoney(int money)
{
    if (money < 0) throw SimError("money cannot be negative");
    TDifficultyData* data = s_Player::CurrentData();
    if (!data) throw SimError("the profile has no data for its difficulty");
    data->money = money;
}

// The whole list is checked before anything is stored: 5, 16 throws at 16 and the old cards
// remain. An empty list takes all wild cards away, and repeated numbers are accepted.
void Simulation::SetWildCards(const std::vector<int>& numbers)
{
    for (int number : numbers)
        if (number < 2 || number > 15) throw SimError("wild card numbers must be 2 to 15");
    TDifficultyData* data = s_Player::CurrentData();
    if (!data) throw SimError("the profile has no data for its difficulty");
    data->wildCards = numbers;
}

// Shared by PlayLevel and PlayLevelFile, which differ in the load callback. The log is captured
// around the load so that a logged error can become the thrown message. If a story dialogue opens,
// the method returns with the level not yet dealt, and DialogNext does the waiting later.
void Simulation::StartLevel(int location, int index, const std::function<void()>& load)
{
    CheckLevel(location, index);
    {
        // A file that cannot be read is only logged by the game; here it is the answer.
        platform::Log::Capture log;
        load();
        // The level is dealt when the story dialogue before it has been clicked through.
        if (s_Dialog::IsOpen()) return;
        // An empty fileName marks a level that was not loaded. The first logged error explains
        // why; the general message is for the case where nothing was logged.
        s_Level* level = s_Game::instance ? s_Game::instance->sLevel.get() : nullptr;
        if (!level || level->fileName.empty()) {
            for (const auto& line : log.Lines())
                if (line.level == platform::LogLevel::Error) throw SimError(line.message);
            throw SimError("the level could not be opened");
        }
    }
    AwaitDeal();
}

// True once the player could act: a level exists, its opening card animations have counted down,
// and neither the global block nor the game's own switch holds input off.
bool Simulation::Ready()
{
    const s_Level* level = s_Game::instance ? s_Game::instance->sLevel.get() : nullptr;
    // The spider, roots and mists keep input off until the last of them has appeared.
    return level && level->startAnimCardsCount <= 0 && !s_Common::inputIsBlocked && s_Game::instance->updateInput;
}

// Unlike AwaitSettled, this runs a frame before the first test, so a level that was only just
// requested gets at least one step before it can be taken for ready.
void Simulation::AwaitDeal()
{
    for (int frame = 0; frame < kDealFrameLimit; ++frame) {
        Frame();
        if (Ready()) return;
    }
    throw SimError("the deal did not end within " + std::to_string(kDealFrameLimit) + " frames");
}

void Simulation::PlayLevel(int location, int index)
{
    // A level the campaign does not have is refused before the screen changes.
    CheckLevel(location, index);
    // A trial load whose result is thrown away; the location's screen loads the level again by
    // itself. It turns a missing level into an error while the old screen is still up.
    if (auto loaded = LevelFile::Load(LevelFile::ResourceName(location, index)); !loaded)
        throw SimError(loaded.ErrorMessage());
    StartLevel(location, index, [&] {
        // These statics carry the request to the location's screen, so they have to be set before
        // LoadScene.
        s_Game::loadLevel = index;
        s_Game::loadLocation = location;
        s_Game::doLoad = true;
        runtime_.LoadScene(LocationScreenName(location));
    });
}

// The file is decoded before any screen changes, so a damaged one leaves the current screen in
// place. Without an index, the level number stored in the file is used.
void Simulation::PlayLevelFile(const fs::path& file, std::optional<int> index)
{
    const auto bytes = ReadInput(file, "level");
    auto data = LevelFile::Decode(bytes);
    if (!data) throw SimError("level '" + file.string() + "' is damaged: " + data.ErrorMessage());
    const int played = index.value_or(data->testLevel);
    // The location follows from the level number. The clamp keeps it valid for a number outside
    // the campaign, so CheckLevel complains about the level: 300 gives "level must be 0 to 279"
    // and not a message about a location nobody entered.
    StartLevel(std::clamp(LocationOfLevel(played), 0, s_Common::maxLocation_ce), played,
               [&] { PlayLevelRecord(runtime_, *data, played); });
}

// Zero is allowed and runs nothing. The upper limit is tested before the first frame, so a refused
// request leaves the game where it was.
void Simulation::RunFrames(int count)
{
    if (count < 0) throw SimError("frames cannot be negative");
    if (count > kFramesLimit) throw SimError("at most " + std::to_string(kFramesLimit) + " frames at a time");
    for (int frame = 0; frame < count; ++frame) Frame();
}

// Tells whether something on the table still moves or holds input off. Without a game it is true.
// The cheap flags are asked first and the walk over the cards comes last, which matters because
// WaitIdle calls this once per frame.
bool Simulation::Idle() const
{
    const s_Game* game = s_Game::instance.get();
    if (!game) return true;
    if (const s_Level* level = game->sLevel.get(); level && level->startAnimCardsCount > 0) return false;
    if (const s_Deck* deck = game->sDeck.get(); deck && deck->isOpenFromDeckAnimationNow) return false;
    if (const s_WildCards* row = game->sWildCards.get(); row && row->isWildAnimationNow) return false;
    if (game->flyingResources > 0 || game->undosAnimCount > 0) return false;
    if (s_Spider::isSpiderAnimNow() || s_Roots::isRootsAnimNow() || s_Mists::isMistAnimNow()) return false;
    // A bonus effect (card changer, bolts, asteroid) keeps the table's input off while it flies.
    const s_Results* results = game->sResults.get();
    // Input that is off does not count as movement when the results are open or no card is left on
    // the table. Without these exceptions WaitIdle would run into its limit at the end of a level.
    if (const s_Level* level = game->sLevel.get();
        !game->updateInput && !(results && results->isOpen) && level && level->GetLevelCardsLeft() > 0)
        return false;
    // A hammer's impulse keeps the table's input off until its last blow.
    if (game->gameObject().AnyInChildren<s_HummerImpulse>([](const s_HummerImpulse&) { return true; })) return false;
    // A button ignores presses until its click clip has run.
    if (game->gameObject().AnyInChildren<s_Button>([](const s_Button& button) { return button.IsAnimationNow(); }))
        return false;
    return CardsAtRest(*game);
}

// cards_ is a cache that spares a walk through the scene on each frame. While a remembered card
// moves, the answer is false at once. Only when those have come to rest is the list rebuilt and
// tested again, which catches cards that appeared since. Remembered cards may have been destroyed,
// hence the null test in the first loop.
bool Simulation::CardsAtRest(const s_Game& game) const
{
    const auto moving = [](const s_LevelCard& card) { return card.isAnimating || card.isRotating; };
    for (const auto& card : cards_)
        if (const s_LevelCard* live = card.get(); live && moving(*live)) return false;
    cards_.clear();
    for (s_LevelCard* card : game.GetComponentsInChildren<s_LevelCard>(true)) cards_.emplace_back(card);
    return std::ranges::none_of(cards_, [&](const auto& card) { return moving(*card); });
}

// Returns the number of frames it took, 0 when the table was already at rest. The <= lets the
// state after the last permitted frame be tested as well before giving up.
int Simulation::WaitIdle()
{
    for (int frame = 0; frame <= kIdleFrameLimit; ++frame) {
        if (Idle()) return frame;
        Frame();
    }
    throw SimError("the table still moves after " + std::to_string(kIdleFrameLimit) + " frames");
}

// Called for the throw inside Game() alone; the reference is dropped.
void Simulation::RequireLevel() const
{
    Game();
}

// The one place where time advances by a frame and is counted. New waits should go through it, or
// frames_ falls behind the host.
void Simulation::Frame()
{
    host_.RunFrame();
    ++frames_;
}

// Picks a place where a click reaches this area and not something lying over it. The first choice
// is the point nearest the centre that no other area covers; next, the nearest point where this
// area comes first in the hit list; failing both, the centre.
platform::Vector2 Simulation::FreePoint(const platform::BoxCollider2D& area)
{
    // A grid over the area, nearest the centre first.
    constexpr int kSteps = 12;
    // Corners 0 and 1 are the ends of one edge and 3 and 2 the matching ends of the opposite edge,
    // so 0 and 2 are diagonal and their midpoint is the centre. Interpolating between corners also
    // works for a rotated area.
    const auto corners = area.WorldCorners();
    const platform::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    std::vector<platform::Vector2> points;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j) {
            // The half step puts points in the middle of the grid cells and off the border. On an
            // edge 12 units long they lie at about 0.5, 1.5 and so on to 11.5.
            const float u = (static_cast<float>(i) + 0.5f) / kSteps;
            const float v = (static_cast<float>(j) + 0.5f) / kSteps;
            const platform::Vector2 bottom = corners[0] + (corners[1] - corners[0]) * u;
            const platform::Vector2 top = corners[3] + (corners[2] - corners[3]) * u;
            points.push_back(bottom + (top - bottom) * v);
        }
    // A stable sort keeps points of equal distance in the order they were built, so the same
    // layout gives the same click.
    std::ranges::stable_sort(points, {}, [&](platform::Vector2 p) { return (p - centre).Magnitude(); });

    std::vector<platform::BoxCollider2D*> hits;
    std::optional<platform::Vector2> onTop;
    for (const platform::Vector2 point : points) {
        platform::Physics2D::OverlapPointAll(point, hits);
        // A disabled area is in no list: a point no other area covers is then one with no hit.
        if (std::ranges::all_of(hits, [&](const platform::BoxCollider2D* hit) { return hit == &area; })) return point;
        if (!onTop && !hits.empty() && hits[0] == &area) onTop = point;
    }
    return onTop.value_or(centre);
}

// World points are taken on the plane z = 0. A camera is required, so a click during a scene
// without one fails with an error.
platform::Vector2 Simulation::ToScreen(platform::Vector2 world) const
{
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) throw SimError("the screen has no camera");
    const platform::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
}

// The move and the press are queued together and seen in one frame, the release in the next, so a
// click costs two frames. It does not wait for the effect; that is up to the caller. The world
// point used is returned.
platform::Vector2 Simulation::Click(const platform::BoxCollider2D* area, const char* what)
{
    if (!area) throw SimError(std::string(what) + " cannot be clicked now");
    const platform::Vector2 point = FreePoint(*area);
    backend_.Queue(platform::InputEvent::PointerMoved(ToScreen(point)));
    backend_.Queue(platform::InputEvent::ButtonDown(platform::MouseButton::Primary));
    Frame();
    backend_.Queue(platform::InputEvent::ButtonUp(platform::MouseButton::Primary));
    Frame();
    return point;
}

// Cards are matched by their own groupIndex and indexInGroup, not by their position in the lists
// walked here, and empty places are skipped. A card that exists but has no collider is refused by
// Click with a different message from a card that does not exist.
platform::Vector2 Simulation::ClickCard(int group, int indexInGroup)
{
    const s_Level* level = Game().sLevel.get();
    if (!level) throw SimError("the game screen has no level");
    for (const s_Group* g : level->GetComponentsInChildren<s_Group>(true))
        for (const auto& card : g->cards)
            if (card && card->groupIndex == group && card->indexInGroup == indexInGroup)
                return Click(card->collide.get(), "that card");
    throw SimError("no table card " + std::to_string(group) + " " + std::to_string(indexInGroup));
}

// The index counts places in the row from 0. A place can be empty, so the pointer is tested along
// with the range.
platform::Vector2 Simulation::ClickWild(int index)
{
    const s_WildCards* row = Game().sWildCards.get();
    if (!row) throw SimError("the game screen has no wild-card row");
    const auto& cards = row->GetWildCards();
    if (index < 0 || index >= static_cast<int>(cards.size()) || !cards[static_cast<std::size_t>(index)])
        throw SimError("the row has no card " + std::to_string(index));
    return Click(cards[static_cast<std::size_t>(index)]->collide.get(), "that wild card");
}

// An empty deck is refused by name before the search. The deck may have several colliders below
// it; the one to click carries the Deck tag and is enabled.
platform::Vector2 Simulation::ClickDeck()
{
    const s_Deck* deck = Game().sDeck.get();
    if (!deck) throw SimError("the game screen has no deck");
    if (deck->GetCardsLeft() == 0) throw SimError("the deck is empty");
    for (const auto* area : deck->GetComponentsInChildren<platform::BoxCollider2D>())
        if (area->gameObject().CompareTag(Tags::Deck) && area->isActiveAndEnabled()) return Click(area, "the deck");
    throw SimError("the deck cannot be clicked now");
}

// Common path for buttons the player could press now. Shown is tested again after each frame of
// waiting, because the button can be hidden or disabled meanwhile. Callers pass a plain pointer,
// so the button must outlive the wait.
platform::Vector2 Simulation::ClickButton(const s_Button* button, const char* what)
{
    if (!Shown(button)) throw SimError(std::string(what) + " is not shown");
    // A button fading in takes no pointer yet; the player would wait for it.
    for (int frame = 0; !button->doUpdate; ++frame) {
        if (frame == kIdleFrameLimit) throw SimError(std::string(what) + " never takes the pointer");
        Frame();
        if (!Shown(button)) throw SimError(std::string(what) + " went away");
    }
    return Click(button->box2d.get(), what);
}

platform::Vector2 Simulation::ClickUndo()
{
    return ClickButton(Panel().undoButton.get(), "the undo button");
}

platform::Vector2 Simulation::ClickMenu()
{
    return ClickButton(Panel().menuButton.get(), "the menu button");
}

platform::Vector2 Simulation::ClickMenu(MenuButton button)
{
    const s_IGM* menu = s_IGM::instance.get();
    if (!menu || !menu->IsOpen()) throw SimError("the in-game menu is not open");
    // The panel takes the pointer once it has opened, as the player would wait for it.
    for (int frame = 0; !menu->panel->TakesInput(); ++frame) {
        if (frame == kIdleFrameLimit) throw SimError("the in-game menu never takes the pointer");
        Frame();
    }
    // Indexed by the numeric value of MenuButton, so the order here has to match the enumerators;
    // a new menu button must be added at the same position in both.
    const platform::Ref<s_Button> buttons[] = {menu->sButtonContinue, menu->sButtonReplay, menu->sButtonOptions,
                                               menu->sButtonMap, menu->sButtonExit};
    return ClickButton(buttons[static_cast<int>(button)].get(), "that menu button");
}

// A bonus is armed, not aimed, by this click. The panel may have fewer bonuses or an empty place,
// and both give the same range error.
platform::Vector2 Simulation::ClickBonus(int kind)
{
    const s_Gui& panel = Panel();
    if (kind < 0 || kind >= static_cast<int>(panel.bonuses.size()) || !panel.bonuses[static_cast<std::size_t>(kind)])
        throw SimError("bonus must be 0 to 3");
    const s_Button* button = panel.bonuses[static_cast<std::size_t>(kind)]->activateButton.get();
    const platform::Vector2 at = ClickButton(button, "that bonus");
    // Its press-in holds the table's input: a held asteroid is aimed once it is over.
    Await([button] { return !button->IsAnimationNow(); }, "the bonus button's click never ended");
    return at;
}

platform::Vector2 Simulation::ClickFinish()
{
    return ClickButton(Panel().finishButton.get(), "the finish button");
}

// The collider sits on the object behind spiderTr, not on the s_Spider object itself. If either
// the transform or its collider is absent, Click gets null and answers that the spider cannot be
// clicked now.
platform::Vector2 Simulation::ClickSpider()
{
    RequireLevel();
    const s_Spider* spider = s_Spider::instance.get();
    if (!spider || !spider->gameObject().activeInHierarchy()) throw SimError("the table has no spider");
    return Click(spider->spiderTr ? spider->spiderTr->gameObject().GetComponent<platform::BoxCollider2D>() : nullptr,
                 "the spider");
}

platform::Vector2 Simulation::ClickRoots()
{
    RequireLevel();
    const s_Roots* roots = s_Roots::instance.get();
    if (!roots) throw SimError("the table has no roots");
    return Click(roots->boxCollider2d.get(), "the roots");
}

// The negative test stands before the cast to an unsigned type, where a value such as -1 would
// turn into a huge index.
platform::Vector2 Simulation::ClickMist(int index)
{
    RequireLevel();
    const s_Mists* mists = s_Mists::instance.get();
    if (!mists) throw SimError("the table has no mists");
    if (index < 0 || static_cast<std::size_t>(index) >= mists->mists.size() ||
        !mists->mists[static_cast<std::size_t>(index)])
        throw SimError("the table has no mist " + std::to_string(index));
    return Click(mists->mists[static_cast<std::size_t>(index)]->boxCollider2d.get(), "that mist");
}

platform::Vector2 Simulation::ClickResults(ResultsButton which)
{
    const s_Results* results = Game().sResults.get();
    if (!results || !results->isOpen) throw SimError("the results are not open");
    // A Ref, not a plain pointer: it turns false when the ended level's game is destroyed, which
    // is the signal the loop below waits for. Comparing s_Game::instance would not do, since a new
    // game may already have taken its place.
    const platform::Ref<s_Game> ended(s_Game::instance);
    // The stars fly in first; the buttons wait for them, and so would the player.
    for (int frame = 0; results->isAnimating; ++frame) {
        if (frame == kIdleFrameLimit) throw SimError("the results never finish opening");
        Frame();
    }
    const auto pressed = [&] {
        switch (which) {
        case ResultsButton::Replay: return ClickButton(results->buttonReplay.get(), "the replay button");
        case ResultsButton::Continue: return ClickButton(results->buttonContinue.get(), "the continue button");
        case ResultsButton::Map: break;
        }
        return ClickButton(results->buttonMap.get(), "the map button");
    }();
    // The panel closes first; then the ended level's screen goes, whatever comes in its place,
    // or the location's building screen comes in over it.
    const auto building = [] {
        const s_BuildingScreen* screen = s_BuildingScreen::instance.get();
        return screen && screen->IsIdle();
    };
    // The building screen can come up while the old game still exists, so an idle building screen
    // has to end the wait as well.
    for (int frame = 0; ended && !building(); ++frame) {
        if (frame == kIdleFrameLimit) throw SimError("the results never led away");
        Frame();
    }
    // Through a fade and the loading screen, when the way leads there.
    AwaitSettled();
    if (s_Map::instance) AwaitMap();
    else if (!s_Placeholder::instance && !building())
        AwaitDeal();
    return pressed;
}

// Zero means the first button and every other value the second. On a message without a second
// button, ClickButton refuses with "is not shown".
platform::Vector2 Simulation::PressMessage(int button)
{
    const s_Message* message = s_Message::instance.get();
    if (!message) throw SimError("no message is open");
    for (int frame = 0; message->IsAnimating(); ++frame) {
        if (frame == kIdleFrameLimit) throw SimError("the message never finishes unrolling");
        Frame();
    }
    const s_Button* pressed = button == 0 ? message->button0.get() : message->button1.get();
    return ClickButton(pressed, button == 0 ? "the message's first button" : "the message's second button");
}

// One click on the story dialogue, which may turn a page or close it. The Ref lets the code notice
// a dialogue that was destroyed during a frame, where a plain pointer would dangle.
platform::Vector2 Simulation::DialogNext()
{
    const platform::Ref<s_Dialog> dialog = s_Dialog::instance;
    if (!dialog) throw SimError("no story dialogue is shown");
    for (int frame = 0; dialog && dialog->isAnimating; ++frame) {
        if (frame == kIdleFrameLimit) throw SimError("the dialogue's panel never finishes opening");
        Frame();
    }
    if (!dialog) throw SimError("the story dialogue went away");
    // Read before the click, because the dialogue may be gone after it.
    const bool beforeLevel = dialog->dialogFinish == TDialogFinish::Game;
    // Anywhere on the screen: the dialogue takes every click.
    constexpr platform::Vector2 kAnywhere{0, 0};
    backend_.Queue(platform::InputEvent::PointerMoved(ToScreen(kAnywhere)));
    backend_.Queue(platform::InputEvent::ButtonDown(platform::MouseButton::Primary));
    Frame();
    backend_.Queue(platform::InputEvent::ButtonUp(platform::MouseButton::Primary));
    Frame();
    // The deal is awaited only if this click closed the last dialogue before a level. If the
    // dialogue merely moved on, or another one opened, the level has not started and AwaitDeal
    // would run into its limit.
    if (!dialog && beforeLevel && s_Game::instance && !s_Dialog::IsOpen()) AwaitDeal();
    return kAnywhere;
}

// Clicks until no dialogue is open, including one that opens directly after another. The last
// click already waits for the deal when a level follows.
void Simulation::FinishDialogs()
{
    while (s_Dialog::IsOpen()) DialogNext();
}

void Simulation::OpenMap()
{
    s_Fade::ChangeScene(std::string(s_Map::kScreen), s_Const::fadeMiddle, true);
    // AwaitSettled tests before it runs a frame; this frame lets the change of scene begin, so the
    // old screen is not taken for the settled new one.
    Frame();
    AwaitSettled();
    AwaitMap();
}

// The map is looked up again on each pass because it may not exist yet. Returning does not mean
// that the map itself can be dragged: an open panel is accepted too, so callers that need the bare
// map must test inputIsBlocked themselves.
void Simulation::AwaitMap()
{
    for (int frame = 0; frame < kIdleFrameLimit; ++frame) {
        const s_Map* map = s_Map::instance.get();
        // A panel of the map holds input for itself: the player can use it.
        const bool panelOpen = map && ((map->preStartPanel && map->preStartPanel->panel &&
                                        map->preStartPanel->panel->IsOpen()) ||
                                       (map->exitPanel && map->exitPanel->IsOpen()));
        if (map && !map->Animating() && (!s_Common::inputIsBlocked || panelOpen)) return;
        Frame();
    }
    throw SimError("the map did not take input within " + std::to_string(kIdleFrameLimit) + " frames");
}

// Presses at from, moves in eight equal steps and releases at to, with one frame for each event,
// eleven frames in all. A stroke from x = -6 to 6 thus moves 1.5 units per frame.
void Simulation::Drag(platform::Vector2 from, platform::Vector2 to)
{
    constexpr int kMoves = 8;
    backend_.Queue(platform::InputEvent::PointerMoved(ToScreen(from)));
    Frame();
    backend_.Queue(platform::InputEvent::ButtonDown(platform::MouseButton::Primary));
    Frame();
    for (int i = 1; i <= kMoves; ++i) {
        backend_.Queue(
            platform::InputEvent::PointerMoved(ToScreen(from + (to - from) * (static_cast<float>(i) / kMoves))));
        Frame();
    }
    backend_.Queue(platform::InputEvent::ButtonUp(platform::MouseButton::Primary));
    Frame();
}

// Splits a long distance into strokes that fit the screen, centred on x = 0. A distance of 30
// becomes 12, 12 and 6: two strokes from -6 to 6 and one from -3 to 3. Negative distances drag to
// the left, and zero does nothing.
void Simulation::ScrollMap(float distance)
{
    // An infinite distance would stay infinite after each stroke was subtracted, and the loop
    // would not end.
    if (!std::isfinite(distance)) throw SimError("the distance must be a finite number");
    AwaitMap();
    if (s_Common::inputIsBlocked) throw SimError("a panel over the map takes the pointer");
    for (float left = distance; std::abs(left) > kSettled;) {
        const float stroke = std::clamp(left, -kStroke, kStroke);
        Drag({-stroke / 2, kDragY}, {stroke / 2, kDragY});
        left -= stroke;
        // Each stroke eases out before the next, or the next would start from where it stands.
        const s_Map& map = Map();
        // Rest is judged by the change from one frame to the next, so a map at its end that no
        // longer moves is done after one frame.
        float last = map.Scroll();
        for (int frame = 0; frame < kIdleFrameLimit; ++frame) {
            Frame();
            if (std::abs(Map().Scroll() - last) < kSettled) break;
            last = Map().Scroll();
        }
    }
}

platform::Vector2 Simulation::ClickMapLevel(int level)
{
    if (level < 0 || level > s_Common::maxLevel_ce) throw SimError("level must be 0 to 279");
    AwaitMap();
    const auto& levels = Map().Levels();
    if (level > Map().LastOpenedLevel() || static_cast<std::size_t>(level) >= levels.size())
        throw SimError("level " + std::to_string(level) + " is not open on the map");
    // Held as a Ref because the scrolling below runs many frames, after which the button is tested
    // again.
    const platform::Ref<s_mapLevel> button(levels[static_cast<std::size_t>(level)]);
    // Off the screen, the player drags the map until the button is near the middle.
    constexpr float kOnScreen = 7.5f;
    // Dragging by minus the button's x brings it toward the middle: at x = 10 the map is dragged
    // by -10. A button within 7.5 units of the middle is clicked where it is. Near the ends of the
    // map it may stop short of the middle, so its position is read anew afterwards.
    if (std::abs(button->transform().position().x) > kOnScreen) ScrollMap(-button->transform().position().x);
    if (!button || !button->gameObject().activeInHierarchy())
        throw SimError("level " + std::to_string(level) + " is not shown on the map");
    const platform::Vector3 at = button->transform().position();
    const platform::Vector2 point{at.x, at.y};
    // Move, press and release take a frame each here, so the button sees the pointer over it
    // before the press.
    backend_.Queue(platform::InputEvent::PointerMoved(ToScreen(point)));
    Frame();
    backend_.Queue(platform::InputEvent::ButtonDown(platform::MouseButton::Primary));
    Frame();
    backend_.Queue(platform::InputEvent::ButtonUp(platform::MouseButton::Primary));
    Frame();
    // The pre-start panel fades in; the player waits for it.
    const s_preStartPanel* panel = Map().preStartPanel.get();
    // If the click opened no panel, the condition fails at once and nothing is waited for.
    for (int frame = 0; panel && panel->panel && panel->panel->IsOpen() && panel->panel->Shown() < 1; ++frame) {
        if (frame == kIdleFrameLimit) throw SimError("the pre-start panel never opens");
        Frame();
    }
    return point;
}

// Called right after a click on the map, with three outcomes: a level was opened and is dealt,
// another screen came up, or the map stayed. Staying is believed only after at least one frame,
// since right after the click the map may not have reacted yet. An open message ends the wait at
// once.
void Simulation::AwaitLeaving()
{
    // A level file that cannot be read is only logged by the game; here it is the answer.
    platform::Log::Capture log;
    for (int frame = 0; frame < kIdleFrameLimit; ++frame) {
        const std::string& scene = runtime_.activeSceneName();
        // On the way: the cover fades and the loading screen loads the next screen.
        if (scene == s_Loading::kScene) {
            Frame();
            continue;
        }
        if (scene != s_Map::kScreen) {
            // A level asked for is dealt; the building screen and the others are simply there.
            if (!s_Game::instance || s_Game::buildingMode || !s_Game::instance->gameObject().activeSelf()) return;
            const s_Level* level = s_Game::instance->sLevel.get();
            if (!level || level->fileName.empty()) {
                for (const auto& line : log.Lines())
                    if (line.level == platform::LogLevel::Error) throw SimError(line.message);
                throw SimError("the level could not be opened");
            }
            AwaitDeal();
            return;
        }
        // Still on the map: a message said why, or the map took input again.
        if (s_Message::OpenName() || (frame > 0 && s_Map::instance && !s_Common::inputIsBlocked)) return;
        Frame();
    }
    throw SimError("the map never led anywhere");
}

// AwaitMap also returns with the pre-start panel open. In that case the panel's own play button is
// pressed, otherwise the one on the map.
platform::Vector2 Simulation::ClickMapPlay()
{
    AwaitMap();
    const s_preStartPanel* pre = Map().preStartPanel.get();
    const bool panelOpen = pre && pre->panel && pre->panel->IsOpen();
    const platform::Vector2 point = panelOpen ? ClickButton(pre->playButton.get(), "the pre-start panel's play button")
                                              : ClickButton(Map().playButton.get(), "the map's play button");
    AwaitLeaving();
    return point;
}

platform::Vector2 Simulation::ClickMapButton(const std::string& name)
{
    AwaitMap();
    s_Map& map = Map();
    // Pairs each name with a pointer to the s_Map member that holds the button, so one loop serves
    // them all. A new button needs a row here and its name in the error message at the end.
    const struct {
        std::string_view name;
        platform::Ref<s_Button> s_Map::*button;
    } kButtons[] = {{"play", &s_Map::playButton},        {"location", &s_Map::locationButton},
                    {"shop", &s_Map::shopButton},        {"options", &s_Map::optionsButton},
                    {"backs", &s_Map::backsPanelButton}, {"awards", &s_Map::achievementsButton},
                    {"menu", &s_Map::menuButton}};
    for (const auto& known : kButtons)
        if (known.name == name) {
            const platform::Vector2 point = ClickButton((map.*known.button).get(), "that map button");
            AwaitLeaving();
            return point;
        }
    throw SimError("no map button '" + name + "' (play, location, shop, options, backs, awards, menu)");
}

platform::Vector2 Simulation::ClickPlaceholder(bool toMap)
{
    const s_Placeholder* placeholder = s_Placeholder::instance.get();
    if (!placeholder) throw SimError("no stand-in screen is shown");
    const platform::Vector2 point = toMap ? ClickButton(placeholder->buttonMap.get(), "the stand-in's map button")
                                          : ClickButton(placeholder->buttonPlay.get(), "the stand-in's play button");
    for (int frame = 0; s_Placeholder::instance; ++frame) {
        if (frame == kIdleFrameLimit) throw SimError("the stand-in never led away");
        Frame();
    }
    AwaitSettled();
    if (toMap) AwaitMap();
    else
        AwaitDeal();
    return point;
}

// A level's entry is its stars plus one, so 0 is left to mean not passed. With count 3 and stars
// 2, the first three entries become 3, the others 0, and lastLevel is 3, the next level to play.
// With count 280 there is no next level, and the minimum keeps lastLevel at 279. Earlier results
// are overwritten.
void Simulation::SetPassed(int count, int stars)
{
    if (count < 0 || count > s_Player::levelsCount) throw SimError("the level count must be 0 to 280");
    if (stars < 0 || stars > 3) throw SimError("stars must be 0 to 3");
    TDifficultyData* data = s_Player::CurrentData();
    if (!data || !data->levels) throw SimError("the profile has no levels for its difficulty");
    for (std::size_t i = 0; i < data->levels->size(); ++i)
        (*data->levels)[i] = static_cast<int>(i) < count ? stars + 1 : 0;
    // The map puts the furthest open level in focus.
    data->lastLevel = std::min(count, s_Common::maxLevel_ce);
}

// The list may be shorter than the number of locations and is lengthened just far enough: for
// location 4 in a list of two it grows to five, and locations 2 and 3 get the default value.
void Simulation::SetLocationBuilt(int location, bool built)
{
    if (location < 0 || location > s_Common::maxLocation_ce) throw SimError("location must be 0 to 6");
    TDifficultyData* data = s_Player::CurrentData();
    if (!data || !data->locationsCompleted) throw SimError("the profile has no locations for its difficulty");
    if (data->locationsCompleted->size() <= static_cast<std::size_t>(location))
        data->locationsCompleted->resize(static_cast<std::size_t>(location) + 1);
    (*data->locationsCompleted)[static_cast<std::size_t>(location)] = built;
}

// Accepts the map or a level and refuses other screens. The point is checked for NaN and infinity
// before it reaches the camera. Together with Press and Release this makes a drag by single steps.
void Simulation::MovePointer(platform::Vector2 world)
{
    if (!std::isfinite(world.x) || !std::isfinite(world.y)) throw SimError("the pointer needs a finite point");
    if (!s_Map::instance) RequireLevel();
    backend_.Queue(platform::InputEvent::PointerMoved(ToScreen(world)));
    Frame();
}

// Presses wherever the pointer was last moved to, and the button stays down over later frames
// until Release.
void Simulation::Press()
{
    backend_.Queue(platform::InputEvent::ButtonDown(platform::MouseButton::Primary));
    Frame();
}

void Simulation::Release()
{
    backend_.Queue(platform::InputEvent::ButtonUp(platform::MouseButton::Primary));
    Frame();
}

// Sends Escape in the same two-frame stroke as PressKey; what it closes or opens depends on the
// screen.
void Simulation::Cancel()
{
    backend_.Queue(platform::InputEvent::KeyDown(platform::Key::Escape));
    Frame();
    backend_.Queue(platform::InputEvent::KeyUp(platform::Key::Escape));
    Frame();
}

// --- The shop over the level ---

namespace {
s_Shop& Shop()
{
    s_Shop* shop = s_Shop::instance.get();
    if (!shop) throw SimError("the game screen has no shop");
    return *shop;
}

// Open and at rest: the fade-in and any page flip are over.
bool ShopReady(const s_Shop& shop)
{
    return shop.IsOpen() && shop.updateInput && !shop.isAnimating;
}
} // namespace

// Tests before each frame, so a condition that already holds costs nothing. The text in what is
// the complete error message. Whatever the condition refers to must still exist after the frames
// run here.
void Simulation::Await(const std::function<bool()>& done, const char* what)
{
    for (int frame = 0; !done(); ++frame) {
        if (frame == kIdleFrameLimit) throw SimError(what);
        Frame();
    }
}

// An open shop is left on the page it shows; use ShowShopPage when a certain page is needed.
void Simulation::OpenShop()
{
    RequireLevel();
    s_Shop& shop = Shop();
    if (ShopReady(shop)) return;
    const s_Button* button = Panel().shopButton.get();
    // Tested ahead of ClickButton, which would refuse a disabled button too, but only as "not
    // shown".
    if (button && button->Disabled()) throw SimError("the shop button is disabled on the first level");
    ClickButton(button, "the shop button");
    Await([&shop] { return ShopReady(shop); }, "the shop never opened");
}

void Simulation::CloseShop()
{
    RequireLevel();
    s_Shop& shop = Shop();
    if (!ShopReady(shop)) throw SimError("the shop is not open");
    // The two pages have separate close buttons, so the one belonging to the current page has to
    // be pressed.
    ClickButton((shop.page == s_Shop::Upgrades ? shop.closeButton_0 : shop.closeButton_1).get(),
                "the shop's close button");
    Await([&shop] { return !shop.gameObject().activeSelf() && !shop.isAnimating; }, "the shop never closed");
}

void Simulation::ShowShopPage(int page)
{
    RequireLevel();
    s_Shop& shop = Shop();
    // From the table, the panel has one button for each page, so the shop is opened through the
    // one that matches. If it is at rest on the wrong page, the shop's own switch is used below.
    if (!ShopReady(shop)) {
        if (page == s_Shop::Upgrades) ClickButton(Panel().shopButton.get(), "the shop button");
        else
            ClickButton(Panel().wildShopButton.get(), "the wild-card shop button");
        Await([&shop] { return ShopReady(shop); }, "the shop never opened");
    }
    if (shop.page == page) return;
    ClickButton((page == s_Shop::WildCards ? shop.wildShopButton : shop.shopButton).get(), "the shop's page switch");
    Await([&shop, page] { return ShopReady(shop) && shop.page == page; }, "the shop's page never turned");
}

// Differs from ClickButton: neither Disabled nor doUpdate is looked at, so a disabled buy button
// is still clicked and the game decides what happens. A button without a collider is refused by
// Click.
platform::Vector2 Simulation::PressShopButton(const s_Button* button, const char* what)
{
    if (!button || !button->gameObject().activeInHierarchy()) throw SimError(std::string(what) + " is not shown");
    const platform::Vector2 at = Click(button->box2d.get(), what);
    Await([button] { return !button->IsAnimationNow(); }, "the button's click never ended");
    return at;
}

// The result is where the click went, not whether the purchase succeeded; that shows in the money
// and upgrades afterwards. An empty slot is passed on as null and reported as not shown.
platform::Vector2 Simulation::BuyUpgrade(int kind)
{
    RequireLevel();
    s_Shop& shop = Shop();
    if (kind < 0 || kind >= static_cast<int>(shop.upgrades.size())) throw SimError("the upgrade kind must be 0 to 11");
    if (!ShopReady(shop) || shop.page != s_Shop::Upgrades) throw SimError("the shop's upgrades page is not shown");
    const s_shopUpgrade* slot = shop.upgrades[static_cast<std::size_t>(kind)].get();
    return PressShopButton(slot ? slot->buyButton.get() : nullptr, "that upgrade's buy button");
}

platform::Vector2 Simulation::BuyCard(bool joker)
{
    RequireLevel();
    s_Shop& shop = Shop();
    if (!ShopReady(shop) || shop.page != s_Shop::WildCards) throw SimError("the shop's wild-card page is not shown");
    return PressShopButton((joker ? shop.buttonBuyJoker : shop.buttonBuyWild).get(),
                           joker ? "the joker's buy button" : "the wild card's buy button");
}

} // namespace tool

namespace tool {

// Builds one group of the current stage from start to finish: press its button, wait for the
// pre-build panel, confirm, and wait until the screen is idle. The group is an index into the
// buttons shown now, so the same number can mean something else in the next stage.
platform::Vector2 Simulation::Build(int group)
{
    s_BuildingScreen* screen = s_BuildingScreen::instance.get();
    if (!screen || !screen->IsShown()) throw SimError("the building screen is not shown");
    for (int frame = 0; !screen->IsIdle(); ++frame) {
        if (frame == kIdleFrameLimit) throw SimError("the building screen never settles");
        Frame();
    }
    const auto shown = screen->ShownButtons();
    if (group < 0 || static_cast<std::size_t>(group) >= shown.size())
        throw SimError("the current stage has " + std::to_string(shown.size()) + " build buttons");
    const s_BuildButton* button = shown[static_cast<std::size_t>(group)];
    if (!button) throw SimError("build button " + std::to_string(group) + " is all built");
    // Checked here so that the error gives the reason, which ClickButton would not.
    if (button->button && button->button->Disabled())
        throw SimError("build button " + std::to_string(group) + " costs more mana than there is");
    const platform::Vector2 pressed = ClickButton(button->button.get(), "the build button");
    const s_preBuildPanel* weighing = screen->preBuildPanel.get();
    const s_Panel* panel = weighing ? weighing->panel.get() : nullptr;
    for (int frame = 0; !panel || !panel->IsOpen() || panel->Shown() < 1; ++frame) {
        if (frame == kIdleFrameLimit) throw SimError("the pre-build panel never opens");
        Frame();
    }
    // Leaving the loop above proves that panel is set, and it can only be set if weighing is, so
    // no further null test is needed.
    ClickButton(weighing->buyButton.get(), "the buy button");
    // The screen may be destroyed when building ends, which the Ref shows as false. Construction
    // gets ten times the usual frame limit.
    const platform::Ref<s_BuildingScreen> still(screen);
    // A stage's story dialogue that follows waits for the player's clicks (dialog next).
    for (int frame = 0; still && !still->IsIdle() && !s_Dialog::IsOpen(); ++frame) {
        if (frame == 10 * kIdleFrameLimit) throw SimError("the building never stands");
        Frame();
    }
    return pressed;
}

// Uses the awards panel that exists or builds one under a new root object, so it does not depend
// on a screen having made it. The wait covers the fade-in.
void Simulation::OpenAwards()
{
    s_Awards* awards = s_Awards::instance.get();
    if (!awards) {
        platform::GameObject* root = platform::GameObject::Create("AwardsScreen");
        awards = AwardTemplates::MakeAwardsPanel(root->transform());
    }
    awards->Open();
    const s_Panel* panel = awards->panel.get();
    for (int frame = 0; panel && panel->Shown() < 1; ++frame) {
        if (frame == kIdleFrameLimit) throw SimError("the awards panel never opens");
        Frame();
    }
}

// The tutorial.

platform::Vector2 Simulation::TutorialNext()
{
    if (!s_Tutorial::instance) throw SimError("no tutorial runs");
    // A grid over the design screen, from the top down: the first point no hit area covers.
    std::vector<platform::BoxCollider2D*> hits;
    // Rows run from y = 4.9 down to -4.9 in steps of 0.35, and in each row x goes from -9.2 to 9.2
    // in steps of 0.4. Press and release follow the pattern of Click, which cannot be used here
    // because it needs an area to aim at.
    for (float y = 4.9f; y > -5.2f; y -= 0.35f)
        for (float x = -9.2f; x < 9.3f; x += 0.4f) {
            platform::Physics2D::OverlapPointAll({x, y}, hits);
            if (!hits.empty()) continue;
            backend_.Queue(platform::InputEvent::PointerMoved(ToScreen({x, y})));
            backend_.Queue(platform::InputEvent::ButtonDown(platform::MouseButton::Primary));
            Frame();
            backend_.Queue(platform::InputEvent::ButtonUp(platform::MouseButton::Primary));
            Frame();
            return {x, y};
        }
    throw SimError("no free place to click");
}

// The tutorial holds the skip button as a plain game object, so the s_Button is looked up on it or
// below it. If there is none, ClickButton receives null and reports that it is not shown.
platform::Vector2 Simulation::SkipTutorial()
{
    const s_Tutorial* tutorial = s_Tutorial::instance.get();
    if (!tutorial) throw SimError("no tutorial runs");
    const platform::GameObject* skip = tutorial->skipButton.get();
    return ClickButton(skip ? skip->GetComponentInChildren<s_Button>() : nullptr, "the skip button");
}

} // namespace tool
