/*
 * Runs the scrolling campaign map: it opens with an animated pan, turns pointer, wheel and keys
 * into scrolling or level picks, and hands over to the next screen. Start gathers the level
 * buttons and the layers' rest positions, Initialize fills them from the profile, and then one of
 * two show routines plays. Per frame, Update handles picks first and scrolling second, because a
 * press on a button must be known before a drag can begin. Scrolling eases towards previousScroll
 * + scrollDelta, and SetScroll carries the result to the layers and parts. Scroll falls from
 * leftLimit (1) to rightLimit (-71) as the view moves right.
 */
#include "campaign/map/s_Map.h"

#include "audio/s_Audio.h"
#include "audio/s_mapAmbience.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/map/MapLayout.h"
#include "campaign/map/s_mapExitPanel.h"
#include "campaign/map/s_mapLevel.h"
#include "campaign/map/s_pathLineAnimation.h"
#include "campaign/shop/s_Shop.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/Tags.h"
#include "core/s_Const.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "startup/s_Common.h"
#include "startup/s_Fade.h"
#include "table/game/GameScreens.h"
#include "table/game/s_Game.h"
#include "ui/menus/s_BacksPanel.h"
#include "ui/menus/s_Options.h"
#include "ui/messages/s_Message.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"
#include "ui/widgets/s_Focusable.h"

#include <algorithm>
#include <cmath>
#include <string>

using platform::Input;
using platform::MouseButton;

namespace {
// The initializer runs during static initialization, so the reset of the static instance is
// registered without a call from elsewhere; the constant exists only for that side effect.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Map::instance.Reset(); });
    return true;
}();

constexpr int kLastLevel = s_Common::maxLevel_ce;
// Of the remaining distance to the dragged place, per frame.
constexpr float kEasing = 0.1f;
// A level pressed no longer counts as clicked once the map has moved this far.
constexpr float kClickSlop = 0.1f;
// Scroll units added per frame, not per second, by a held arrow button or arrow key.
constexpr float kArrowStep = 0.1f;
constexpr float kArrowPressedScale = 0.93f;
// Multiplied by deltaTime and summed up to 1, so the pan lasts 1 / 0.075, about 13.3 of its units;
// kShowSpeed gives 2.
constexpr float kFirstShowSpeed = 0.075f;
constexpr float kShowSpeed = 0.5f;

// Reads an optional array from the save. A missing array, a negative index or one past the end
// yields the type's default, so absent data counts as 0 or false. It returns by value, which also
// suits vector<bool>.
template <class V>
typename V::value_type At(const std::optional<V>& iArray, int i)
{
    if (!iArray || i < 0 || static_cast<std::size_t>(i) >= iArray->size()) return {};
    return (*iArray)[static_cast<std::size_t>(i)];
}

bool DifficultyCompleted()
{
    return At(s_Player::saveData.completedDifficulties, s_Player::saveData.difficulty);
}

void SetLabel(const platform::Ref<platform::TextLabel>& iLabel, const std::string& iText)
{
    if (auto* label = iLabel.get()) label->SetText(iText);
}
} // namespace

// At kLastLevel the figure is held at 99 until that level is passed. Otherwise it is the plain
// share of levelsCount: 10 of 40 gives 25. The casts come before the division, which in integers
// would give 0.
float s_Map::Progress(int iLastOpened, bool iLastPassed)
{
    if (iLastOpened == kLastLevel && !iLastPassed) return 99;
    return static_cast<float>(iLastOpened) / static_cast<float>(s_Player::levelsCount) * 100;
}

// Location 0 is open to everyone, and location 2 needs entry 1 of locationsCompleted. Without
// profile data, or with an array too short, a later location counts as closed.
bool s_Map::LocationOpen(int iLocation)
{
    if (iLocation <= 0) return true;
    const TDifficultyData* data = s_Player::CurrentData();
    return data && At(data->locationsCompleted, iLocation - 1);
}

// Both curves fall from 1 to 0, so the show routines read them as the share of the opening still
// to go.
void s_Map::Awake()
{
    instance = this;
    LendToTutorial();
    showCurve = platform::AnimationCurve::EaseInOut(0, 1, 1, 0);
    firstShowCurve = platform::AnimationCurve::EaseInOut(0, 1, 1, 0);
}

// The reference is cleared only if it still points here, so a map that has since taken its place
// stays registered.
void s_Map::OnDestroy()
{
    if (instance == this) instance.Reset();
}

// The order matters: Initialize scrolls the layers, so buttons and rest positions must be gathered
// first, and the choice of show routine reads the lastOpened that Initialize sets.
void s_Map::Start()
{
    instance = this;
    if (auto* tr = levelsTr.get()) levels = tr->gameObject().GetComponentsInChildren<s_mapLevel>(true);
    VM_ASSERT(static_cast<int>(levels.size()) == s_Player::levelsCount, "the map holds one button a level");
    // A button's place in the list becomes its level number. Loops that stop at the first level
    // beyond lastOpened, and the grouping of levels into parts, rely on this order.
    for (std::size_t i = 0; i < levels.size(); ++i) levels[i]->level = static_cast<int>(i);
    if (auto* tr = landscapeTr.get()) landscapeStart = tr->localPosition();
    if (auto* tr = skyTr.get()) skyStart = tr->localPosition();
    // An empty reference still adds an entry, which keeps mistStarts and mistTrs matched by index.
    for (const auto& mist : mistTrs) mistStarts.push_back(mist ? mist->localPosition() : platform::Vector3{});
    Initialize();
    StartRoutine(lastOpened == 0 ? IFirstShow() : IShow());
    s_SaveData::startAtMap = true;
    s_SaveData::SaveCommonData();
}

void s_Map::Initialize()
{
    const int difficulty = s_Player::saveData.difficulty;
    lastOpened = s_Player::GetLastOpenedLevel(difficulty);
    const TDifficultyData* data = s_Player::CurrentData();
    SetLabel(moneyCaption, std::to_string(data ? data->money : 0));
    SetLabel(manaCaption, std::to_string(data ? data->mana : 0));
    const bool lastPassed = data && At(data->levels, lastOpened) >= 1;
    // Rounds to the nearest whole number, with halves going to the even one in the default
    // rounding mode: 12.5 shows as 12.
    const auto shown = static_cast<long>(std::nearbyint(Progress(lastOpened, lastPassed)));
    if (auto* label = progressCaption.get())
        s_TextData::AssignText(label->gameObject(), s_TextData::map_progress,
                               s_TextData::Format(s_TextData::map_progress.text, std::to_string(shown)));
    const bool completed = DifficultyCompleted();
    for (s_mapLevel* button : levels) button->Initialize(lastOpened, completed);
    if (auto* shop = shopButton.get()) shop->SetDisabled(lastOpened == 0);
    if (auto* path = pathLineAnim.get()) path->StartAnimation(lastOpened);
    // Every part is shown once, so the first scroll decides which stay.
    partShown.assign(landscapeParts.size(), true);
    // SetScroll acts only on parts whose visibility changes, so the real state must match
    // partShown before it runs. Parts that stay in view keep their level buttons as the buttons'
    // own Initialize left them.
    for (const auto& part : landscapeParts)
        if (part) part->SetActive(true);
    SetScroll(scroll);
}

// Sets x and keeps the current y, while MoveLayers does the reverse, so the two can run in the
// same frame. Farther layers move less: a scroll of -10 shifts the landscape by -10, the sky and
// the first mist by -0.5, and the second mist by -1.
void s_Map::SetScroll(float iScroll)
{
    scroll = iScroll;
    if (auto* tr = landscapeTr.get())
        tr->SetLocalPosition({landscapeStart.x + iScroll, tr->localPosition().y, tr->localPosition().z});
    if (auto* tr = skyTr.get())
        tr->SetLocalPosition({skyStart.x + 0.05f * iScroll, tr->localPosition().y, tr->localPosition().z});
    for (std::size_t j = 0; j < mistTrs.size() && j < mistStarts.size(); ++j)
        if (auto* tr = mistTrs[j].get()) {
            const float parallax = 0.05f * static_cast<float>(j) + 0.05f;
            tr->SetLocalPosition({mistStarts[j].x + parallax * iScroll, tr->localPosition().y, 0});
        }
    for (const auto& mist : mistScrolledTexs)
        if (auto* rend = mist.get()) rend->SetTextureOffset({-0.125f * iScroll, 0});
    if (auto* smoke = smokeScrolledTex.get()) smoke->SetTextureOffset({-0.05f * iScroll, 0});
    if (auto* ambience = mapAmbiences.get()) ambience->UpdateAtPos(iScroll);

    // The shortest of the lists bounds the loop, so a part without a range, or a range without a
    // part, is skipped.
    const std::size_t parts = std::min({landscapeParts.size(), landscapeRanges.size(), partShown.size(),
                                        static_cast<std::size_t>(MapLayout::kLocations)});
    for (std::size_t k = 0; k < parts; ++k) {
        const TLineF range = landscapeRanges[k];
        // Both ends of the range count as visible.
        const bool visible = range.B <= iScroll && iScroll <= range.A;
        if (visible == partShown[k]) continue;
        partShown[k] = visible;
        if (auto* part = landscapeParts[k].get()) part->SetActive(visible);
        // Part k owns kLevelsPerLocation consecutive levels starting at k * kLevelsPerLocation.
        // Buttons beyond lastOpened stay hidden even when their part comes into view.
        const int first = static_cast<int>(k) * MapLayout::kLevelsPerLocation;
        for (int i = first; i < first + MapLayout::kLevelsPerLocation && i < static_cast<int>(levels.size()); ++i)
            levels[static_cast<std::size_t>(i)]->gameObject().SetActive(visible && i <= lastOpened);
    }
}

// With iShow going from 1 to 0, the landscape rises 1 unit and the mist 1.35 units to their rest
// heights, while the sky climbs from its rest height to 0.6 above it.
void s_Map::MoveLayers(float iShow)
{
    if (auto* tr = landscapeTr.get())
        tr->SetLocalPosition({tr->localPosition().x, landscapeStart.y - iShow, landscapeStart.z});
    if (auto* tr = skyTr.get())
        tr->SetLocalPosition({tr->localPosition().x, skyStart.y + 0.6f * (1 - iShow), skyStart.z});
    for (std::size_t j = 0; j < mistTrs.size() && j < mistStarts.size(); ++j)
        if (auto* tr = mistTrs[j].get())
            tr->SetLocalPosition({tr->localPosition().x, mistStarts[j].y - 1.35f * iShow, mistStarts[j].z});
}

// Pans from scroll -71 to 0 with the default mapAnimStartPos: at c = 1 the formula gives 0 - 71,
// at c = 0 it gives 71 - 71. UpdateDrag does nothing meanwhile, so the player can't interrupt this
// pan.
platform::Routine s_Map::IFirstShow()
{
    firstTimeScrollAnim = true;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_map_open);
    auto* fade = fadeRend.get();
    if (fade) fade->gameObject().SetActive(true);
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + kFirstShowSpeed * platform::Time::deltaTime());
        const float c = firstShowCurve.Evaluate(t);
        // The cover is fully transparent at t = 0.2, a fifth of the way through the pan.
        if (fade) fade->SetAlpha(platform::Mathf::Clamp01(1 - 5 * t));
        MoveLayers(c);
        SetScroll((1 - c) * mapAnimStartPos - mapAnimStartPos);
        co_await platform::NextFrame{};
    }
    if (fade) fade->gameObject().SetActive(false);
    firstTimeScrollAnim = false;
    // Gives the easing in UpdateDrag the final scroll as its target, so the map rests where the
    // pan ended. The tutorial is told only after the animation flag is down, since Animating
    // blocks input.
    previousScroll = scroll;
    s_Tutorial::CheckForTutorialAction(TTutorialAction::MapOpen);
    s_Tutorial::CheckForTutorial();
}

// The hooks capture nothing and look up instance at each call, so after the map is gone they
// report no map, no target and no owner instead of using a dead object.
void s_Map::LendToTutorial()
{
    auto& hooks = s_Tutorial::hooks;
    hooks.onMap = [] { return instance.get() != nullptr; };
    hooks.map.find = [](TTutorialTarget iTarget) -> std::optional<TTutorialThing> {
        const s_Map* map = instance.get();
        if (!map || iTarget != TTutorialTarget::MapFirstLevel || map->levels.empty()) return std::nullopt;
        s_mapLevel* first = map->levels.front();
        TTutorialThing thing;
        thing.object = first;
        thing.at = first->transform().position();
        return thing;
    };
    hooks.map.owner = [](TTutorialName) -> platform::GameObject* {
        s_Map* map = instance.get();
        return map ? &map->gameObject() : nullptr;
    };
}

// Pans from the saved scroll to the level played last, or to the last button if no valid one is
// stored. A press or wheel turn stops only the pan; the fade and the rise of the layers run on to
// the end.
platform::Routine s_Map::IShow()
{
    isAnimation = true;
    const TDifficultyData* data = s_Player::CurrentData();
    const float saved = std::clamp(data ? data->scroll : 0.0f, rightLimit, leftLimit);
    const int focus = data && data->lastLevel >= 0 && data->lastLevel < static_cast<int>(levels.size())
                          ? data->lastLevel
                          : static_cast<int>(levels.size()) - 1;
    float target = 0;
    if (focus >= 0) {
        const float x = levels[static_cast<std::size_t>(focus)]->startPos.x;
        // Centring a level means scrolling by minus its x, kept within 0 and rightLimit: x = 12
        // gives -12, x = 80 gives -71, and a negative x gives 0.
        target = x < 0 ? 0 : std::max(-x, rightLimit);
    }
    SetScroll(saved);
    previousScroll = saved;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_map_open);
    auto* fade = fadeRend.get();
    if (fade) fade->gameObject().SetActive(true);
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + kShowSpeed * platform::Time::deltaTime());
        const float c = showCurve.Evaluate(t);
        if (fade) fade->SetAlpha(c);
        MoveLayers(c);
        if (!blockStartScrollAnim) {
            SetScroll(platform::Mathf::Lerp(saved, target, 1 - c));
            // Kept equal to the scroll on every step, so when the player breaks in, UpdateDrag
            // carries on from here without a jump.
            previousScroll = scroll;
        }
        co_await platform::NextFrame{};
    }
    if (fade) fade->gameObject().SetActive(false);
    isAnimation = false;
}

void s_Map::Update()
{
    if (Input::GetMouseButtonDown(MouseButton::Primary) || Input::mouseScrollDelta().y != 0)
        blockStartScrollAnim = true;
    UpdateInput();
    UpdateDrag();
    // Frames are needed while the map eases, a highlight moves or something is held.
    bool moving = std::abs(previousScroll + scrollDelta - scroll) > 0.0005f || mousePressed || Animating();
    for (const s_mapLevel* button : levels)
        if (button->gameObject().activeSelf() && button->Animating()) moving = true;
    // A held arrow or key moves the map every frame, with no input event to wake the loop.
    KeepAwake(moving || Input::anyKey() || Input::GetMouseButton(MouseButton::Primary));
}

// Picks levels on press and release. A click needs both on the same level, with no scroll beyond
// kClickSlop in between.
void s_Map::UpdateInput()
{
    if (!updateInput || s_Common::inputIsBlocked || Animating() || leaving) return;
    const bool down = Input::GetMouseButtonDown(MouseButton::Primary);
    const platform::Vector2 pos = Input::pointerWorld();
    if (down) {
        // Cleared on a new press only, so it still names the button after release. Only hits
        // tagged as buttons and owned by this map count.
        mapLastButton.Reset();
        for (platform::BoxCollider2D* hit : platform::Physics2D::OverlapPointAll(pos)) {
            auto* button = hit->gameObject().GetComponent<s_Button>();
            if (!hit->gameObject().CompareTag(Tags::Button) || !button || button->owner.get() != &gameObject())
                continue;
            mapLastButton = button;
            break;
        }
    }
    if (s_Button::UpdateCursor(pos, &gameObject()) && down) return;

    s_mapLevel* nearest = nullptr;
    // Starting from the pick radius, a level must be strictly closer than 0.5 to be chosen at all,
    // and the closest one wins.
    float best = nearestMinValue;
    for (s_mapLevel* button : levels) {
        if (button->level > lastOpened) break;
        if (!button->gameObject().activeInHierarchy()) continue;
        const platform::Vector3 at = button->transform().position();
        const float distance = (platform::Vector2{at.x, at.y} - pos).Magnitude();
        if (distance < best) {
            best = distance;
            nearest = button;
        }
    }
    // Runs every frame, so at most the nearest level keeps its highlight.
    for (s_mapLevel* button : levels) {
        if (button->level > lastOpened) break;
        if (button != nearest) button->FadeOut();
    }
    if (nearest) {
        nearest->OnOver();
        if (down) {
            prevClicked = nearest;
            clickScrollSave = scroll;
        } else if (Input::GetMouseButtonUp(MouseButton::Primary) && prevClicked.get() == nearest) {
            // Forgotten before the tutorial is asked, so a click it refuses leaves nothing
            // pending.
            prevClicked.Reset();
            if (s_Tutorial::CheckForTutorialAction(TTutorialAction::MapClick, nearest)) nearest->OnClick();
        }
    } else {
        // With the pointer away from all open levels the pending press is dropped, and coming back
        // to release does nothing.
        prevClicked.Reset();
    }
    if (down) s_Tutorial::CheckForTutorialAction(TTutorialAction::Click);
    if (Input::cancelDown()) {
        if (auto* exit = exitPanel.get()) exit->Open();
        return;
    }
    HandleKeys();
}

void s_Map::HandleKeys()
{
    std::vector<s_Focusable*> buttons;
    for (const auto* button : {&menuButton, &optionsButton, &backsPanelButton, &playButton, &achievementsButton,
                               &shopButton, &locationButton})
        buttons.push_back(button->get());
    focus.HandleKeys(buttons);
}

// Each frame covers a tenth of the way to the target. Pressed at x = 2 with scroll -10 and dragged
// to x = 5, the target is -7 and the scroll goes to -9.7, then -9.43. After release the target
// stays, so the map glides on.
void s_Map::UpdateDrag()
{
    if (s_Common::inputIsBlocked || firstTimeScrollAnim || s_Common::isTutorialNow || leaving) {
        mousePressed = false;
        return;
    }
    const platform::Vector2 pos = Input::pointerWorld();
    // A press on a button drops any drag or remaining glide by making the current scroll the
    // target.
    if (mapLastButton) {
        previousScroll = scroll;
        scrollDelta = 0;
        mousePressed = false;
    } else {
        if (Input::GetMouseButtonDown(MouseButton::Primary)) {
            previousScroll = scroll;
            scrollDelta = 0;
            dragStart = pos;
            mousePressed = true;
        }
        if (mousePressed && Input::GetMouseButton(MouseButton::Primary)) {
            scrollDelta = pos.x - dragStart.x;
            if (prevClicked && std::abs(scroll - clickScrollSave) > kClickSlop) prevClicked.Reset();
        } else if (mousePressed) {
            mousePressed = false;
        }
    }
    // The wheel and the arrow keys move the map as the arrows do.
    if (updateInput) {
        previousScroll += Input::mouseScrollDelta().y * wheelStep;
        if (Input::GetKey(platform::Key::Left)) previousScroll += kArrowStep;
        if (Input::GetKey(platform::Key::Right)) previousScroll -= kArrowStep;
    }
    UpdateArrow(buttonLeft.get(), kArrowStep);
    UpdateArrow(buttonRight.get(), -kArrowStep);
    // Until the player breaks in, IShow owns the scroll, and easing here as well would fight it.
    if (isAnimation && !blockStartScrollAnim) return;
    const float target = previousScroll + scrollDelta;
    float next = scroll + (target - scroll) * kEasing;
    if (next > leftLimit || next < rightLimit) {
        // Beyond an end: the drag starts again from here, so pulling further piles nothing up.
        previousScroll = next;
        scrollDelta = 0;
        dragStart = pos;
        // From 0.8 with target 6, next is 1.32 and the map stops at 1. The 0.32 left over becomes
        // 0.032 on the next frame, so it settles at the end.
        next = std::clamp(next, rightLimit, leftLimit);
    }
    SetScroll(next);
}

// Must run after the target is fixed and before the easing. From scroll 0 a held left arrow steps
// to 0.1, and easing back towards 0 leaves 0.09 for the frame. On release the scale grows from
// 0.93 back to 1.
void s_Map::UpdateArrow(s_Button* iArrow, float iStep)
{
    if (!iArrow) return;
    const bool held = mapLastButton.get() == iArrow && Input::GetMouseButton(MouseButton::Primary) && !Animating() &&
                      (iArrow->ignoreTutorial ||
                       s_Tutorial::CheckForTutorialAction(TTutorialAction::ButtonClick, iArrow));
    // The arrow moves the map itself; the easing after it holds the map back a little.
    if (held) scroll += iStep;
    platform::Transform& tr = iArrow->transform();
    const float scale = held ? kArrowPressedScale : std::min(1.0f, tr.localScale().x + platform::Time::deltaTime());
    tr.SetLocalScale({scale, scale, 1});
}

void s_Map::ClearPrevClick()
{
    prevClicked.Reset();
}

void s_Map::StoreScroll()
{
    if (TDifficultyData* data = s_Player::CurrentData()) data->scroll = scroll;
    static_cast<void>(s_SaveData::SaveCurrentProfile()); // a failure is in the log; the player goes on
}

// From here on UpdateInput and UpdateDrag return early, so neither picks nor scrolling change
// anything during the fade.
void s_Map::ChangeScene(const std::string& iScene, float iSpeed)
{
    leaving = true;
    s_Fade::ChangeScene(iScene, iSpeed, true);
}

// lastLevel is set before StoreScroll because that call writes the profile; IShow reads both
// values when the map next opens.
void s_Map::Play(int iLevel, int iLocation)
{
    s_Game::loadLevel = iLevel;
    s_Game::loadLocation = iLocation;
    s_Game::doLoad = true;
    if (auto* ambience = mapAmbiences.get()) ambience->fadeType = TFadeAudioType::FadeOut;
    if (TDifficultyData* data = s_Player::CurrentData()) data->lastLevel = iLevel;
    StoreScroll();
    ChangeScene(LocationScreenName(iLocation), s_Const::fadeMiddle);
}

void s_Map::PlayButtonClick()
{
    if (lastOpened < 0 || lastOpened >= static_cast<int>(levels.size())) return;
    const int location = levels[static_cast<std::size_t>(lastOpened)]->location;
    if (!LocationOpen(location)) {
        // Forgets the pressed level, so a later release can't start it behind the message.
        ClearPrevClick();
        s_Message::Show(TMessageName::BuildAllBefore);
        return;
    }
    Play(lastOpened, location);
}

void s_Map::BuildingScreenButtonClick()
{
    if (lastOpened < 0 || lastOpened >= static_cast<int>(levels.size())) return;
    int location = levels[static_cast<std::size_t>(lastOpened)]->location;
    // Falls back to the location whose buildings are still unfinished: if location 3 is closed,
    // location 2 opens. Location 0 is open in all cases, so the result never drops below 0.
    if (!LocationOpen(location)) --location;
    s_Game::buildingMode = true;
    StoreScroll();
    ChangeScene(LocationScreenName(location), s_Const::fadeMiddle);
}

void s_Map::MenuButtonClick()
{
    StoreScroll();
    ChangeScene("MainMenu", s_Const::fadeSlow);
}

// The panels of the map's screen, made with it.
void s_Map::OptionsButtonClick()
{
    if (s_Options* options = optionsPanel.get()) options->Open();
}

void s_Map::ShopButtonClick()
{
    if (s_Shop* shop = s_Shop::instance.get()) shop->Open(s_Shop::Upgrades);
}

// The card backs belong to the options panel, so they are reached through it; if either is absent
// the click does nothing.
void s_Map::BacksPanelButtonClick()
{
    if (s_Options* options = optionsPanel.get())
        if (s_BacksPanel* backs = options->backsPanel.get()) backs->OpenFromMap();
}

void s_Map::AchievementsButtonClick()
{
    if (s_Awards* awards = s_Awards::instance.get()) awards->Open();
}
