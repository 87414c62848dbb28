/*
 * Builds a panel with a caption for one destination and one or two buttons that fade to another
 * screen. The destination travels in a static, because the scene callback passes Build nothing
 * that says which screen is meant, so Show and BuildFor both set it before the panel is built.
 * Show gets there by loading the registered scene, which needs Register to have run first, while
 * BuildFor calls Build directly. The buttons call back into the component, whose Play and Map hand
 * over to s_Fade.
 */
#include "table/game/s_Placeholder.h"

#include "core/s_Const.h"
#include "platform/diag/Assert.h"
#include "platform/io/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"
#include "startup/s_Fade.h"
#include "table/game/CameraTemplate.h"
#include "table/game/GameScreens.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

#include <string>

TContinueTo s_Placeholder::destination = TContinueTo::Map;

namespace {
// The constant exists for its initialiser, which gives platform::Statics a callback that puts both
// statics back to their starting values.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        s_Placeholder::destination = TContinueTo::Map;
        s_Placeholder::instance.Reset();
    });
    return true;
}();

// The layers count down from here: caption and buttons at 4000, plate at 3999, shadow at 3998, so
// the shadow stays behind the plate.
constexpr int kOrder = 4000;
constexpr std::string_view kMapScreen = "Map";

// The screen's own name in the player's language.
const txt_Text& NameOf(TContinueTo iWhere)
{
    // Map and Level share the fallback after the switch. Level gets there only if the assertions
    // in Show and BuildFor did not stop it.
    switch (iWhere) {
    case TContinueTo::Building: return s_TextData::map_buttonLocation;
    case TContinueTo::Menu: return s_TextData::map_buttonPreExit_MainMenu;
    case TContinueTo::Map:
    case TContinueTo::Level: break;
    }
    return s_TextData::results_buttonMap;
}

// Reads destination once, as it stands at the call; changing it later does not alter a panel
// already built.
void Build()
{
    using platform::GameObject;
    platform::Instantiate(MakeCameraTemplate(), {0, 0, -10}, platform::Quaternion::identity());
    auto* panelObj = GameObject::Create("Placeholder");
    auto* panel = panelObj->AddComponent<s_Panel>();
    // The button is the only way on.
    panel->closeOnCancel = false;
    panel->closeOnClickOutside = false;
    auto* shade = GameObject::Create("shadowRend", &panelObj->transform());
    auto* shadeSprite = shade->AddComponent<platform::SpriteRenderer>(WidgetTemplates::ShadowSprite());
    shadeSprite->SetSortingOrder(kOrder - 2);
    panel->shadow = shadeSprite;
    GameObject* content = GameObject::Create("panelTr", &panelObj->transform());
    panel->content = content;
    auto* plate = GameObject::Create("plate", &content->transform());
    plate->AddComponent<platform::SpriteRenderer>(WidgetTemplates::PlateSprite(700, 420))->SetSortingOrder(kOrder - 1);
    auto* placeholder = panelObj->AddComponent<s_Placeholder>();
    placeholder->caption = WidgetTemplates::MakeLabel(*content, "caption", {0, 0.8f, 0}, WidgetTemplates::kCaptionColor,
                                                      kOrder, NameOf(s_Placeholder::destination));
    // The building screen leads to the map as well.
    const bool toMap = s_Placeholder::destination == TContinueTo::Building &&
                       platform::Runtime::Current().HasScene(kMapScreen);
    // A lone button sits in the middle. With two, the positions are 3 apart (-1.5 and 1.5) and
    // each is 2.6 wide, which leaves a gap of 0.4.
    s_Button* play = WidgetTemplates::MakeButton(*panelObj, *content, "buttonPlay", {toMap ? -1.5f : 0, -0.8f, 0},
                                                 {2.6f, 0.8f}, s_TextData::map_buttonPlay, kOrder);
    play->onClick.push_back([placeholder] { placeholder->Play(); });
    placeholder->buttonPlay = play;
    if (toMap) {
        s_Button* map = WidgetTemplates::MakeButton(*panelObj, *content, "buttonMap", {1.5f, -0.8f, 0}, {2.6f, 0.8f},
                                                    s_TextData::bs_buttonMap, kOrder);
        map->onClick.push_back([placeholder] { placeholder->Map(); });
        placeholder->buttonMap = map;
    }
    // Opened last, when the shadow, content, caption and buttons are all in place.
    panel->Open();
}
} // namespace

void s_Placeholder::Register(platform::Runtime& runtime)
{
    runtime.RegisterScene(std::string(kScreen), [](platform::Scene&) { Build(); });
}

void s_Placeholder::BuildFor(TContinueTo iWhere)
{
    VM_ASSERT(iWhere != TContinueTo::Level, "a level has its own screen");
    destination = iWhere;
    Build();
}

void s_Placeholder::Show(platform::Runtime& runtime, TContinueTo iWhere)
{
    VM_ASSERT(iWhere != TContinueTo::Level, "a level has its own screen");
    VM_ASSERT(runtime.HasScene(kScreen), "the placeholder screen is not registered");
    platform::Log::Info(std::string("the player would be on the ") + ContinueToName(iWhere) +
                        " screen, which is not built yet");
    // Must come before LoadScene: the scene's callback reads it to choose the caption and the
    // buttons.
    destination = iWhere;
    runtime.LoadScene(kScreen);
}

void s_Placeholder::Play()
{
    const std::string screen = AskForLevel(s_Player::GetLastOpenedLevel(s_Player::saveData.difficulty));
    s_Fade::ChangeScene(screen, s_Const::fadeMiddle, true);
}

void s_Placeholder::Map()
{
    s_Fade::ChangeScene(std::string(kMapScreen), s_Const::fadeSlow, true);
}

void s_Placeholder::Awake()
{
    instance = this;
}

void s_Placeholder::OnDestroy()
{
    // Another placeholder may have woken and taken over instance before this one is destroyed; the
    // check keeps its reference from being cleared.
    if (instance.get() == this) instance.Reset();
}
