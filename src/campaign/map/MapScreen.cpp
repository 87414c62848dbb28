/*
 * Builds the map screen in code and registers it as a scene. The registered callback runs
 * BuildMapScreen, which creates the root with its s_Map first and then passes both to builders
 * that add child objects and store references to them in the map's fields. Those fields are how
 * the map component reaches its parts. Clicks come back through handlers that hold a Ref to the
 * map or panel and do nothing once it is empty. Layering rests on the sorting orders at the top.
 */
#include "campaign/map/MapScreen.h"

#include "audio/SceneMusic.h"
#include "audio/s_Audio.h"
#include "audio/s_mapAmbience.h"
#include "campaign/awards/AwardTemplates.h"
#include "campaign/map/MapLayout.h"
#include "campaign/map/s_Map.h"
#include "campaign/map/s_mapExitPanel.h"
#include "campaign/map/s_mapLevel.h"
#include "campaign/map/s_pathLine.h"
#include "campaign/map/s_pathLineAnimation.h"
#include "campaign/map/s_preStartPanel.h"
#include "campaign/shop/ShopTemplate.h"
#include "campaign/shop/s_Shop.h"
#include "platform/math/Quaternion.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "profile/s_Player.h"
#include "startup/s_Camera.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/s_Options.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

#include <string>

using platform::GameObject;
using platform::SpriteLibrary;
using platform::SpriteRenderer;
using platform::Vector2;
using platform::Vector3;

namespace {
// Sorting orders, back to front.
constexpr int kPartOrder = -900;
constexpr int kSkyOrder = -850;
constexpr int kMistOrder = -840;
constexpr int kPathOrder = -500;
// A level's pieces take the orders from 9 (the light) to 16 (the player marker), so a change here
// has to keep that whole span above the path and below the HUD.
constexpr int kLevelOrder = 10;
constexpr int kHudOrder = 500;
// A panel's own pieces start just below its order: the shade at 997, the plate at 999 and the
// content from 1000. The free 998 belongs to the highlighted level button.
constexpr int kPanelOrder = 1000;
// The exit panel lies over everything, the pre-start panel too.
constexpr int kExitOrder = 2000;
constexpr int kFadeOrder = 3000;

constexpr float kHudY = 4.78f;
constexpr float kButtonsY = -4.82f;
// HUD buttons stand at least 2.4 apart, so a width of 2.25 leaves a gap of 0.15 between the
// closest ones.
constexpr Vector2 kButtonSize{2.25f, 0.7f};
constexpr float kShadowScale = 40;

// Returns the renderer rather than the object, because callers go on to set its alpha, scale or
// blending and can reach the object through it. The object is switched off last, after its sprite
// and order are set.
SpriteRenderer* Picture(GameObject& parent, const char* name, const std::string& sprite, Vector3 at, int order,
                        bool shown = true)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    auto* rend = object->AddComponent<SpriteRenderer>(SpriteLibrary::Get(sprite));
    rend->SetSortingOrder(order);
    object->SetActive(shown);
    return rend;
}

void MakeCamera()
{
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->SetTag(std::string(platform::Camera::kMainTag));
    camera->AddComponent<platform::Camera>();
    camera->AddComponent<s_Camera>();
}

// Pieces are split between two parents. The light, base, mark and stars hang under obj, so moving
// or scaling objTr carries them together, while the caption plate and the player marker hang on
// the level object itself and stay unaffected.
s_mapLevel* MakeLevel(GameObject& parent, int iLevel)
{
    GameObject* object = GameObject::Create("level_" + std::to_string(iLevel), &parent.transform());
    object->transform().SetLocalPosition(MapLayout::LevelPosition(iLevel));
    auto* level = object->AddComponent<s_mapLevel>();
    // Integer division gives the location: level 85 / 40 is 2, and level 39 still belongs to
    // location 0.
    level->location = iLevel / MapLayout::kLevelsPerLocation;
    auto* group = object->AddComponent<platform::SortingGroup>();
    // While the group is disabled the pieces sort by their own orders, among those of the
    // neighbouring levels.
    group->SetEnabled(false);
    level->sortGroup = group;
    // Lit, the button draws over its neighbours and over the shade of its pre-start panel.
    level->highlightedOrder = kPanelOrder - 2;
    // Slot 0 holds no sprite, so code that indexes this array has to expect null there.
    level->statusSprites = {nullptr, SpriteLibrary::Get("map/level_available"), SpriteLibrary::Get("map/level_solved"),
                            SpriteLibrary::Get("map/level_completed")};

    GameObject* obj = GameObject::Create("obj", &object->transform());
    level->objTr = &obj->transform();
    auto* light = Picture(*obj, "light", "map/level_light", {}, kLevelOrder - 1, false);
    light->SetAdditive(true);
    level->lightedRend = light;
    level->baseRend = Picture(*obj, "base", "map/level_solved", {}, kLevelOrder);
    level->completedObj =
        &Picture(*obj, "completed", "map/completed_mark", {0.23f, -0.19f, 0}, kLevelOrder + 1)->gameObject();
    constexpr Vector3 kStars[3] = {{-0.26f, 0.36f, 0}, {0, 0.44f, 0}, {0.26f, 0.36f, 0}};
    // Each full star lies exactly over its empty one, one order higher, so switching the full star
    // off uncovers the empty one. Both are created active.
    for (std::size_t i = 0; i < 3; ++i) {
        level->starsEmpty[i] = &Picture(*obj, "starEmpty", "map/star_empty", kStars[i], kLevelOrder + 2)->gameObject();
        level->starsCompleted[i] =
            &Picture(*obj, "starCompleted", "map/star_full", kStars[i], kLevelOrder + 3)->gameObject();
    }
    auto* plate = Picture(*object, "levPanel", "map/level_plate", {0, -0.55f, 0}, kLevelOrder + 4, false);
    level->levPanelTr = &plate->transform();
    level->levCaption = WidgetTemplates::MakeLabel(plate->gameObject(), "levCaption", {0, 0.01f, 0}, 24,
                                                   WidgetTemplates::kCaptionColor, kLevelOrder + 5);
    level->playerObj = &Picture(*object, "player", "map/player_marker", {0, 0.98f, 0}, kLevelOrder + 6)->gameObject();
    return level;
}

// The landscape: the seven parts, the path's dots on the part they start in, and the levels.
void MakeLandscape(GameObject& root, s_Map& map)
{
    // The parts and the levels are separate children of the landscape, so moving landscapeTr
    // scrolls both, while switching a part off takes its dots along but leaves the level buttons
    // alone.
    GameObject* landscape = GameObject::Create("landscape", &root.transform());
    map.landscapeTr = &landscape->transform();
    auto* path = landscape->AddComponent<s_pathLineAnimation>();
    map.pathLineAnim = path;
    for (int k = 0; k < MapLayout::kLocations; ++k) {
        // The picture reaches past the part's right edge by the overlap, so its centre moves right
        // by half of that: part 0 has its centre near -4.09 and its picture near -3.09.
        const float centre = MapLayout::PartCentre(k) + MapLayout::kPartOverlap / 2;
        // Orders rise from -900 to -894, which puts each part over its left neighbour where the
        // two overlap.
        auto* part = Picture(*landscape, "part", "map/part_" + std::to_string(k), {centre, 0, 0}, kPartOrder + k);
        part->gameObject().SetName("part_" + std::to_string(k));
        // Parts and ranges are filled in the same pass, so index k means the same location in both
        // lists; keep the two calls together.
        map.landscapeParts.emplace_back(&part->gameObject());
        map.landscapeRanges.push_back(MapLayout::PartRange(k));
        GameObject* dots = GameObject::Create("path", &part->transform());
        // PathDots answers in landscape coordinates. Shifting the dots' parent back by the part's
        // centre cancels the part's own offset, so those positions can be used unchanged.
        dots->transform().SetLocalPosition({-centre, 0, 0});
        const int first = k * MapLayout::kLevelsPerLocation;
        // The second condition stops before the last level, 279, which has no next level to lead
        // to. Level 39 still gets its dot to level 40, and that dot hangs on part 0.
        for (int i = first; i < first + MapLayout::kLevelsPerLocation && i + 1 < MapLayout::kLevels; ++i)
            for (const Vector3& at : MapLayout::PathDots(i)) {
                auto* dot = Picture(*dots, "dot", "map/path_dot", at, kPathOrder);
                auto* piece = dot->gameObject().AddComponent<s_pathLine>();
                piece->rend = dot;
                // A dot carries the level it leads to, not the one it starts from: the dot between
                // levels 4 and 5 stores 5.
                piece->toLevel = i + 1;
            }
    }
    GameObject* levels = GameObject::Create("levels", &landscape->transform());
    map.levelsTr = &levels->transform();
    for (int i = 0; i < MapLayout::kLevels; ++i) MakeLevel(*levels, i);
}

void MakeSkyAndMists(GameObject& root, s_Map& map)
{
    // The clouds rest 0.6 above where they start: the opening lifts them into place.
    auto* sky = Picture(root, "sky", "map/sky", {0, 3.1f, 0}, kSkyOrder);
    map.skyTr = &sky->transform();
    // The mists hang on the root like the sky, so scrolling the landscape does not carry them
    // along. The second is fainter and drawn over the first.
    const Vector3 mists[2] = {{1.8f, -4.0f, 0}, {3.55f, -4.6f, 0}};
    for (std::size_t j = 0; j < 2; ++j) {
        auto* mist = Picture(root, "mist", "map/mist", mists[j], kMistOrder + static_cast<int>(j));
        mist->SetAlpha(j == 0 ? 0.55f : 0.4f);
        // Both lists grow together, so index j names the same mist as a transform and as a
        // renderer.
        map.mistTrs.emplace_back(&mist->transform());
        map.mistScrolledTexs.emplace_back(mist);
    }
}

// The action is a pointer to a member function of s_Map, which lets one helper wire each HUD
// button. The handler keeps its own copy of the Ref and calls the action only while the map is
// there.
s_Button* HudButton(GameObject& root, GameObject& hud, const char* name, float x, const txt_Button& text,
                    void (s_Map::*iAction)(), const platform::Ref<s_Map>& owner)
{
    s_Button* button = WidgetTemplates::MakeButton(root, hud, name, {x, kButtonsY, 0}, kButtonSize, text, kHudOrder);
    button->AssignTextData(&text);
    // The label is 0.2 narrower than the button, 2.05 against 2.25, which leaves 0.1 free on
    // either side.
    button->txt->SetRectSize({kButtonSize.x - 0.2f, 0});
    button->onClick.push_back([owner, iAction] {
        if (auto* shown = owner.get()) (shown->*iAction)();
    });
    return button;
}

s_Button* Arrow(GameObject& root, GameObject& hud, const char* name, float x, bool iLeft)
{
    s_Button* arrow = WidgetTemplates::MakeButton(root, hud, name, {x, -0.4f, 0}, {0.9f, 1.2f}, txt_Button{},
                                                  kHudOrder);
    // Held, it scrolls every frame; no press-in clip takes the input meanwhile.
    arrow->doAnimate = false;
    // The arrow brings its own picture instead of the template's. It is stored as the enabled
    // sprite first, since the next line reads it back for the renderer.
    arrow->ignoreTemplate = true;
    arrow->pEnabledSprite = SpriteLibrary::Get("map/arrow");
    arrow->sprRend->SetSprite(arrow->pEnabledSprite);
    // One picture serves both directions: the left arrow is the same sprite mirrored.
    arrow->sprRend->SetFlipX(iLeft);
    arrow->lightUpMaxLevel = 0.25f;
    return arrow;
}

platform::TextLabel* Counter(GameObject& hud, const char* name, float x, const std::string& icon)
{
    auto* plate = Picture(hud, name, "map/hud_plate", {x, kHudY, 0}, kHudOrder);
    if (!icon.empty()) {
        auto* picture = Picture(plate->gameObject(), "icon", icon, {-0.72f, 0, 0}, kHudOrder + 1);
        picture->transform().SetLocalScale({0.55f, 0.55f, 1});
    }
    // Without an icon the caption sits in the middle of the plate; with one it moves 0.2 to the
    // right to make room.
    auto* label = WidgetTemplates::MakeLabel(plate->gameObject(), "caption", {icon.empty() ? 0 : 0.2f, 0, 0}, 30,
                                             WidgetTemplates::kCaptionColor, kHudOrder + 2);
    return label;
}

void MakeHud(GameObject& root, s_Map& map)
{
    GameObject* hud = GameObject::Create("hud", &root.transform());
    const platform::Ref<s_Map> owner(&map);
    map.progressCaption = Counter(*hud, "progress", -8.2f, "");
    // Only the progress caption is given a text entry here; the money and mana captions are just
    // stored in the map.
    s_TextData::AssignText(map.progressCaption->gameObject(), s_TextData::map_progress);
    map.moneyCaption = Counter(*hud, "money", 5.7f, "fx/coin");
    map.manaCaption = Counter(*hud, "mana", 8.2f, "fx/mana_bottle");

    map.menuButton = HudButton(root, *hud, "menuButton", -8.1f, s_TextData::map_buttonMenu, &s_Map::MenuButtonClick,
                               owner);
    map.optionsButton = HudButton(root, *hud, "optionsButton", -5.7f, s_TextData::map_buttonOptions,
                                  &s_Map::OptionsButtonClick, owner);
    map.backsPanelButton = HudButton(root, *hud, "backsPanelButton", -3.3f, s_TextData::map_buttonBacksPanel,
                                     &s_Map::BacksPanelButtonClick, owner);
    map.playButton = HudButton(root, *hud, "playButton", 0, s_TextData::map_buttonPlay, &s_Map::PlayButtonClick, owner);
    map.achievementsButton = HudButton(root, *hud, "achievementsButton", 3.3f, s_TextData::map_buttonAchievements,
                                       &s_Map::AchievementsButtonClick, owner);
    map.shopButton = HudButton(root, *hud, "shopButton", 5.7f, s_TextData::map_buttonShop, &s_Map::ShopButtonClick,
                               owner);
    map.locationButton = HudButton(root, *hud, "locationButton", 8.1f, s_TextData::map_buttonLocation,
                                   &s_Map::BuildingScreenButtonClick, owner);
    map.buttonLeft = Arrow(root, *hud, "buttonLeft", -9.05f, true);
    map.buttonRight = Arrow(root, *hud, "buttonRight", 9.05f, false);
}

// A panel of the map: its shadow, its content with a plate that takes the clicks on it.
s_Panel* MakePanel(GameObject& object, Vector2 size, float speed, float shadowAlpha, int order)
{
    auto* panel = object.AddComponent<s_Panel>();
    panel->speed = speed;
    panel->shadowAlpha = shadowAlpha;
    auto* shade = GameObject::Create("shadowRend", &object.transform());
    // The shadow's picture is a small black patch: stretched over the widest screen.
    shade->transform().SetLocalScale({kShadowScale, kShadowScale, 1});
    auto* shadeSprite = shade->AddComponent<SpriteRenderer>(WidgetTemplates::ShadowSprite());
    // Two orders lie between the shade and the plate's own, so something outside the panel can be
    // drawn over the shade yet under the plate, as the highlighted level button is.
    shadeSprite->SetSortingOrder(order - 3);
    panel->shadow = shadeSprite;
    GameObject* content = GameObject::Create("panelTr", &object.transform());
    panel->content = content;
    auto* plate = GameObject::Create("plate", &content->transform());
    // The plate's sprite is requested at 100 times the size in units, so 3.4 by 2.7 becomes 340 by
    // 270, while the collider below takes the units directly. Both come from the same size, which
    // keeps the clickable area in step with the picture.
    plate
        ->AddComponent<SpriteRenderer>(
            WidgetTemplates::PlateSprite(static_cast<int>(size.x * 100), static_cast<int>(size.y * 100)))
        ->SetSortingOrder(order - 1);
    plate->AddComponent<platform::BoxCollider2D>()->size = size;
    return panel;
}

void MakePreStartPanel(GameObject& root, s_Map& map)
{
    GameObject* object = GameObject::Create("preStartPanel", &root.transform());
    s_Panel* panel = MakePanel(*object, {3.4f, 2.7f}, 2.2f, 0.35f, kPanelOrder);
    auto* pre = object->AddComponent<s_preStartPanel>();
    pre->panel = panel;
    GameObject& content = *panel->content;
    pre->panelTr = &content.transform();
    // Half of the 3.4 width passed to MakePanel above; the two have to change together.
    pre->halfWidth = 1.7f;
    pre->levelCaption = WidgetTemplates::MakeLabel(content, "levelCaption", {0, 0.88f, 0},
                                                   WidgetTemplates::kCaptionColor, kPanelOrder, s_TextData::map_level);
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x -0.62, 0 and 0.62, with the middle one 0.1 higher than its
        // neighbours.
        const Vector3 at{-0.62f + 0.62f * static_cast<float>(i), i == 1 ? 0.22f : 0.12f, 0};
        Picture(content, "starEmpty", "map/star_empty", at, kPanelOrder)->transform().SetLocalScale({1.7f, 1.7f, 1});
        auto* star = Picture(content, "star", "map/star_full", at, kPanelOrder + 1);
        star->transform().SetLocalScale({1.7f, 1.7f, 1});
        // Only the full stars are handed to the panel. The empty ones stay in place beneath them
        // and show wherever a full star is switched off.
        pre->stars[static_cast<std::size_t>(i)] = &star->gameObject();
    }
    auto* mana = Picture(content, "manaIcon", "fx/mana_bottle", {1.3f, 0.85f, 0}, kPanelOrder + 1);
    mana->transform().SetLocalScale({0.45f, 0.45f, 1});
    pre->manaIcon = &mana->gameObject();
    s_Button* play = WidgetTemplates::MakeButton(*object, content, "playButton", {0, -0.8f, 0}, {2.4f, 0.72f},
                                                 s_TextData::map_buttonPlay, kPanelOrder + 2);
    play->AssignTextData(&s_TextData::map_buttonPlay);
    platform::Ref<s_preStartPanel> owner(pre);
    play->onClick.push_back([owner] {
        if (auto* shown = owner.get()) shown->PlayButtonClick();
    });
    pre->playButton = play;
    // The panel is switched off once its pieces are wired, and the map keeps a reference through
    // which it can be reached while inactive.
    object->SetActive(false);
    map.preStartPanel = pre;
}

void MakeExitPanel(GameObject& root, s_Map& map)
{
    GameObject* object = GameObject::Create("exitPanel", &root.transform());
    s_Panel* panel = MakePanel(*object, {5.2f, 4.2f}, 1.2f, 0.6f, kExitOrder);
    auto* exit = object->AddComponent<s_mapExitPanel>();
    exit->panel = panel;
    GameObject& content = *panel->content;
    // Each row ties a button's name and text to the method it calls and to the field that will
    // hold it, so a new button needs one row, plus room on the plate.
    const struct {
        const char* name;
        const txt_Button* text;
        void (s_mapExitPanel::*action)();
        platform::Ref<s_Button> s_mapExitPanel::*field;
    } buttons[] = {
        {"buttonContinue", &s_TextData::map_buttonPreExit_Continue, &s_mapExitPanel::Continue,
         &s_mapExitPanel::buttonContinue},
        {"buttonMainMenu", &s_TextData::map_buttonPreExit_MainMenu, &s_mapExitPanel::ExitToMenu,
         &s_mapExitPanel::buttonMainMenu},
        {"buttonExitGame", &s_TextData::map_buttonPreExit_ExitGame, &s_mapExitPanel::ExitGame,
         &s_mapExitPanel::buttonExitGame},
    };
    // Steps of 1.15 put the three buttons at 1.15, 0 and -1.15, centred on the plate; a fourth row
    // would need a new start or step.
    float y = 1.15f;
    platform::Ref<s_mapExitPanel> owner(exit);
    for (const auto& made : buttons) {
        s_Button* button = WidgetTemplates::MakeButton(*object, content, made.name, {0, y, 0}, {3.9f, 0.82f},
                                                       *made.text, kExitOrder);
        // Over the stopped game its press runs on real time.
        button->unscaledMode = true;
        // The action is copied into the handler because the table is local to this function and is
        // gone by the time a click arrives.
        button->onClick.push_back([owner, action = made.action] {
            if (auto* shown = owner.get()) (shown->*action)();
        });
        // The row's member pointer selects which of the panel's button fields receives this
        // button.
        exit->*made.field = button;
        y -= 1.15f;
    }
    object->SetActive(false);
    map.exitPanel = exit;
}

void BuildMapScreen()
{
    s_Audio::Ensure();
    SceneMusic::Add(s_Map::kScreen);
    MakeCamera();
    GameObject* root = GameObject::Create(std::string(s_Map::kScreen));
    // The map component has to exist before the builders below run, since they write into its
    // fields and take references to it for their click handlers.
    auto* map = root->AddComponent<s_Map>();
    MakeSkyAndMists(*root, *map);
    MakeLandscape(*root, *map);
    MakeHud(*root, *map);
    // The fade starts inactive, and its order of 3000 puts it above the exit panel's 2000.
    map->fadeRend = Picture(*root, "fade", "map/fade", {}, kFadeOrder, false);
    MakePreStartPanel(*root, *map);
    MakeExitPanel(*root, *map);
    map->optionsPanel = MenuTemplates::MakeOptionsWithBacks(root->transform(), true);
    // A purchase over the map changes the purse the map shows.
    s_Shop* shop = MakeShopPanel(root->transform());
    platform::Ref<s_Map> shown(map);
    shop->onPurseChanged.push_back([shown] {
        // The player data can be null, in which case the counter shows 0. The handler also checks
        // the map and its caption first, as the shop keeps it for later.
        const TDifficultyData* data = s_Player::CurrentData();
        if (auto* coins = shown ? shown->moneyCaption.get() : nullptr)
            coins->SetText(std::to_string(data ? data->money : 0));
    });
    AwardTemplates::MakeAwardsPanel(root->transform());
    map->mapAmbiences = SceneMusic::AddMapAmbience();
}
} // namespace

// Registering builds nothing by itself: the runtime receives the scene's name and a callback, and
// the objects are created when that callback runs. The name is the same constant that
// BuildMapScreen gives to the music and to the root object.
void RegisterMapScreen(platform::Runtime& runtime)
{
    runtime.RegisterScene(std::string(s_Map::kScreen), [](platform::Scene&) { BuildMapScreen(); });
}
