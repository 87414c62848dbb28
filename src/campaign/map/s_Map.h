#pragma once

#include "core/ValueTypes.h"
#include "platform/curve/AnimationCurve.h"
#include "platform/math/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/widgets/ScreenFocus.h"

#include <string_view>
#include <vector>

class s_Button;
class s_Focusable;
class s_mapAmbience;
class s_mapExitPanel;
class s_mapLevel;
class s_Options;
class s_pathLineAnimation;
class s_preStartPanel;

// The campaign map: every level's button along a landscape that scrolls sideways, one part a
// location; the progress, coins and mana; the way into a level (through the pre-start
// panel), the building screen, the shop, the options, the awards and the main menu; the exit
// panel on the cancel key. A location's levels start only once every building of the
// location before it stands.
class s_Map : public platform::Component {
public:
    // The name the screen is registered under.
    static constexpr std::string_view kScreen = "Map";
    static inline platform::Ref<s_Map> instance;

    // Pick radius round a level button, in world units.
    float nearestMinValue = 0.5f;
    float leftLimit = 1;
    float rightLimit = -71;
    // Width of the first-visit pan.
    float mapAnimStartPos = 71;
    // Off while a panel of another room (the shop, the options) is over the map.
    bool updateInput = true;
    // Scroll gained per notch of the wheel.
    float wheelStep = 1.2f;

    platform::Ref<platform::Transform> levelsTr;
    platform::Ref<platform::TextLabel> progressCaption;
    platform::Ref<platform::TextLabel> moneyCaption;
    platform::Ref<platform::TextLabel> manaCaption;
    platform::Ref<platform::SpriteRenderer> fadeRend;
    platform::Ref<platform::Transform> landscapeTr;
    platform::Ref<platform::Transform> skyTr;
    std::vector<platform::Ref<platform::Transform>> mistTrs;
    std::vector<platform::Ref<platform::GameObject>> landscapeParts;
    std::vector<TLineF> landscapeRanges;
    std::vector<platform::Ref<platform::SpriteRenderer>> mistScrolledTexs;
    platform::Ref<platform::SpriteRenderer> smokeScrolledTex;
    platform::AnimationCurve showCurve;
    platform::AnimationCurve firstShowCurve;
    platform::Ref<s_Button> optionsButton, shopButton, backsPanelButton, playButton, locationButton, menuButton,
        achievementsButton, buttonLeft, buttonRight;
    platform::Ref<s_mapAmbience> mapAmbiences;
    platform::Ref<s_pathLineAnimation> pathLineAnim;
    platform::Ref<s_preStartPanel> preStartPanel;
    platform::Ref<s_mapExitPanel> exitPanel;
    // The options with their card backs, over the map.
    platform::Ref<s_Options> optionsPanel;

    float Scroll() const { return scroll; }
    // The first-visit pan or the opening show is running.
    bool Animating() const { return isAnimation || firstTimeScrollAnim; }
    const std::vector<s_mapLevel*>& Levels() const { return levels; }
    // The furthest open level of the current difficulty, as the map was last set up.
    int LastOpenedLevel() const { return lastOpened; }

    // The progress shown, 0..100, with iLastOpened the furthest open level and whether that
    // one is passed.
    static float Progress(int iLastOpened, bool iLastPassed);
    // Whether the levels of location iLocation may be played: the location before is built.
    static bool LocationOpen(int iLocation);

    // Fills captions, buttons and levels from the current profile.
    void Initialize();
    // Moves the layers, the ambience and the parts shown to scroll iScroll.
    void SetScroll(float iScroll);

    void PlayButtonClick();
    void BuildingScreenButtonClick();
    void MenuButtonClick();
    void OptionsButtonClick();
    void ShopButtonClick();
    void BacksPanelButtonClick();
    void AchievementsButtonClick();
    void ClearPrevClick();
    // Plays level iLevel of location iLocation: the ambience fades, the scroll and the level
    // are kept in the profile, which is saved, and the location's screen follows.
    void Play(int iLevel, int iLocation);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What the tutorial needs of the map: that it shows, its first level, its buttons' owner.
    static void LendToTutorial();
    void UpdateInput();
    void UpdateDrag();
    void UpdateArrow(s_Button* iArrow, float iStep);
    // Tab and Shift+Tab walk the map's buttons, Enter and Space press the one with the focus.
    void HandleKeys();
    // Keeps the scroll in the profile and saves it: every way off the map does.
    void StoreScroll();
    void MoveLayers(float iShow);
    void ChangeScene(const std::string& iScene, float iSpeed);
    platform::Routine IShow();
    platform::Routine IFirstShow();

    std::vector<s_mapLevel*> levels;
    std::vector<bool> partShown;
    int lastOpened = 0;
    float scroll = 0;
    float previousScroll = 0;
    float scrollDelta = 0;
    platform::Vector2 dragStart;
    platform::Vector3 landscapeStart, skyStart;
    std::vector<platform::Vector3> mistStarts;
    bool mousePressed = false;
    bool firstTimeScrollAnim = false;
    bool isAnimation = false;
    // The button pressed last (none: 0), so a press on a button is no drag.
    platform::Ref<s_Button> mapLastButton;
    platform::Ref<s_mapLevel> prevClicked;
    // Tab and Enter over the map's buttons.
    ScreenFocus focus;
    float clickScrollSave = 0;
    bool blockStartScrollAnim = false;
    bool leaving = false;
};
