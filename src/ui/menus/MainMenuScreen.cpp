/*
 * Builds the main menu's scene in code: camera, background with its clips, fireflies, logo,
 * buttons, the panels they lead to and a cover for fading. Build adds s_MainMenu to the root
 * early, and the Make functions then store in it the parts it works with and connect the
 * callbacks. Those callbacks run long after Build has returned and hold the menu by reference,
 * which relies on the buttons and panels being made under the menu's own root.
 * RegisterMainMenuScreen makes Build known to the runtime under the scene's name.
 */
#include "ui/menus/MainMenuScreen.h"

#include "audio/SceneMusic.h"
#include "audio/s_Audio.h"
#include "campaign/awards/AwardTemplates.h"
#include "platform/anim/AnimationClip.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "presentation/s_Glowworm.h"
#include "startup/s_Camera.h"
#include "startup/s_Common.h"
#include "ui/menus/MenuLook.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/s_BacksPanel.h"
#include "ui/menus/s_ChoosePlayer.h"
#include "ui/menus/s_Credits.h"
#include "ui/menus/s_EnterName.h"
#include "ui/menus/s_MainMenu.h"
#include "ui/menus/s_NewGame.h"
#include "ui/menus/s_Options.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

#include <string>

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {
// Drawing goes by these orders: background at -100, fireflies at -99, the logo from 100 to 102,
// the buttons' plate at 105 and their frame at 110.
constexpr int kBackgroundOrder = -100;
constexpr int kMenuOrder = 100;
// Above every panel.
constexpr int kCoverOrder = 9000;
constexpr Vector2 kMenuButton{4.6f, 0.84f};
constexpr platform::Color kLogoColor{1.0f, 0.84f, 0.42f, 1};
constexpr platform::Color kLogoShadowColor{0.12f, 0.05f, 0.02f, 0.75f};

platform::SpriteRenderer* Picture(GameObject& parent, const char* name, const std::string& art, Vector3 at, int order)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    auto* picture = object->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get(art));
    picture->SetSortingOrder(order);
    return picture;
}

void MakeCamera()
{
    GameObject* camera = GameObject::Create("Main Camera");
    // The tag marks this camera as the main one for code that looks it up.
    camera->SetTag(std::string(platform::Camera::kMainTag));
    // The pictures lie at z 0, so the camera stands back from them along z.
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<platform::Camera>();
    // The background reaches past the design screen: there is nothing to show at the sides.
    auto* fit = camera->AddComponent<s_Camera>();
    // Both rectangles are children of the camera, so they move along with it.
    fit->sideRect = GameObject::Create("sideRect", &camera->transform());
    fit->verticalRect = GameObject::Create("verticalRect", &camera->transform());
}

// The background settles from a slight zoom as the menu shows, and darkens as it leaves.
void AddBackgroundClips(platform::Animation& iAnim)
{
    // The tracks name their target, so the word background here has to match the name Build gives
    // the picture.
    auto show = std::make_shared<platform::AnimationClip>(std::string(s_MainMenu::kShowClip), 3.0f);
    // Both axes share one curve, which keeps the picture's proportions while it shrinks from 1.06
    // to its true size in three seconds.
    const platform::AnimationCurve settle{{0, 1.06f}, {3.0f, 1}};
    show->Track("background", platform::AnimatedProperty::ScaleX, settle)
        .Track("background", platform::AnimatedProperty::ScaleY, settle);
    iAnim.AddClip(show);
    auto hide = std::make_shared<platform::AnimationClip>(std::string(s_MainMenu::kHideClip), 0.7f);
    // Leaving starts from 1, where the settling ends, so a menu that has settled does not jump.
    const platform::AnimationCurve away{{0, 1}, {0.7f, 1.04f}};
    hide->Track("background", platform::AnimatedProperty::ScaleX, away)
        .Track("background", platform::AnimatedProperty::ScaleY, away);
    iAnim.AddClip(hide);
}

// A few fireflies wander over the meadow.
void MakeFireflies(GameObject& root)
{
    // Three places on the left and three on the right, which leaves the middle to the buttons.
    constexpr Vector3 kPlaces[] = {{-7.4f, -3.2f, 0}, {-5.6f, -4.3f, 0}, {-8.3f, -1.9f, 0},
                                   {6.9f, -3.6f, 0},  {8.2f, -2.2f, 0},  {5.4f, -4.5f, 0}};
    for (const Vector3& at : kPlaces) {
        // One order above the background and far below the menu, so the fireflies pass behind the
        // logo and buttons.
        platform::SpriteRenderer* fly = Picture(root, "firefly", "menu/firefly", at, kBackgroundOrder + 1);
        // Additive drawing adds the sprite's light to the meadow behind it instead of covering it.
        fly->SetAdditive(true);
        fly->SetColor({1, 0.9f, 0.6f, 0.7f});
        fly->transform().SetLocalScale({0.6f, 0.6f, 1});
        fly->gameObject().AddComponent<s_Glowworm>()->range = 0.8f;
    }
}

void MakeLogo(GameObject& root, s_MainMenu& menu)
{
    Picture(root, "logoFrame", "menu/logo_frame", {0, 3.35f, 0}, kMenuOrder)
        ->transform()
        .SetLocalScale({0.82f, 0.82f, 1});
    // The shadow is the same text moved 0.05 right and down and drawn one order lower. A change to
    // the logo's words has to reach both labels.
    menu.logoShadow = WidgetTemplates::MakeLabel(root, "logoShadow", {0.05f, 3.3f, 0}, kLogoShadowColor, kMenuOrder + 1,
                                                 s_TextData::mm_logo);
    menu.logoCaption = WidgetTemplates::MakeLabel(root, "logoCaption", {0, 3.35f, 0}, kLogoColor, kMenuOrder + 2,
                                                  s_TextData::mm_logo);
}

void MakeButtons(GameObject& root, s_MainMenu& menu)
{
    MenuLook::Frame frame = MenuLook::MakeFrame(root.transform(), "MainMenuButtons", {}, kMenuOrder + 10, 1.0f);
    // This frame is the bottom of the menu: there is nothing below it to dim, and a click beside
    // the buttons must not close it.
    frame.panel->shadowAlpha = 0;
    frame.panel->closeOnClickOutside = false;
    // The cancel key asks whether to quit.
    frame.panel->onCloseAsked = [&menu] { menu.Exit(); };
    menu.panel = frame.panel;
    Picture(*frame.content, "buttonsPlate", "menu/menu_plate", {0, -1.35f, 0}, kMenuOrder + 5);
    menu.welcomeCaption_0 = MenuLook::Label(frame, "welcomeCaption_0", {0, 1.75f, 0}, s_TextData::mm_welcomeMessage_0,
                                            12, WidgetTemplates::kCaptionColor);
    // It starts with an empty record, unlike the buttons in the table below, which take fixed
    // texts.
    menu.welcomeButton_1 = MenuLook::Button(frame, "welcomeButton_1", {0, 1.05f, 0}, {7.4f, 0.62f}, txt_Button{},
                                            [&menu] { menu.ChoosePlayer(); });
    // Each row ties a button's name and text to the menu function it calls and to the address of
    // the menu's reference, through which the loop stores the new button.
    const struct {
        const char* name;
        const txt_Button* text;
        void (s_MainMenu::*action)();
        platform::Ref<s_Button>* field;
    } buttons[] = {
        {"buttonPlay", &s_TextData::mm_buttonPlay, &s_MainMenu::Play, &menu.buttonPlay},
        {"buttonAchievements", &s_TextData::mm_buttonAchievements, &s_MainMenu::Awards, &menu.buttonAchievements},
        {"buttonOptions", &s_TextData::mm_buttonOptions, &s_MainMenu::Options, &menu.buttonOptions},
        {"buttonCredits", &s_TextData::mm_buttonCredits, &s_MainMenu::Credits, &menu.buttonCredits},
        {"buttonExit", &s_TextData::mm_buttonExit, &s_MainMenu::Exit, &menu.buttonExit},
    };
    // The count has to match the rows of the table. The buttons go down from y 0 in steps of 0.98,
    // so the fifth stands at -3.92.
    for (int i = 0; i < 5; ++i) {
        // The entry is a reference into a local table, so the click handler copies the action out
        // of it; the table is gone when a click comes.
        const auto& entry = buttons[i];
        *entry.field = MenuLook::Button(frame, entry.name, {0, 0.0f - 0.98f * static_cast<float>(i), 0}, kMenuButton,
                                        *entry.text, [&menu, action = entry.action] { (menu.*action)(); });
    }
    // The word comes from the texts and the number from s_Common, so the joined string has no
    // record and its label is given a font size instead.
    const std::string version = s_TextData::version + " " + s_Common::version;
    WidgetTemplates::MakeLabel(*frame.content, "versionCaption", {-8.6f, -5.1f, 0}, 22, WidgetTemplates::kLabelColor,
                               kMenuOrder + 12, version);
}

void MakePanels(GameObject& root, s_MainMenu& menu)
{
    menu.sNewGame = MenuTemplates::MakeNewGamePanel(root.transform());
    s_ChoosePlayer* list = MenuTemplates::MakeChoosePlayerPanel(root.transform());
    s_EnterName* entry = MenuTemplates::MakeEnterNamePanel(root.transform());
    // The list and the name entry refer to each other, so both are made before either is linked.
    list->enterName = entry;
    entry->choosePlayer = list;
    // A change of profile passes its name straight to the menu, so the greeting follows while the
    // menu stays up.
    list->onProfileChanged = [&menu](const std::string& name) { menu.SetWelcomeName(name); };
    menu.sChoosePlayer = list;
    menu.sEnterName = entry;
    s_Options* options = MenuTemplates::MakeOptionsWithBacks(root.transform(), true);
    menu.sOptions = options;
    // The menu's labels were filled when they were made, so new texts have to be applied to them
    // again.
    options->onTextsChanged = [&menu] { menu.ApplyTexts(); };
    // The backs panel is made together with the options and is reached through them; the menu
    // keeps its own reference to it.
    menu.sBacksPanel = options->backsPanel;
    menu.sCredits = MenuTemplates::MakeCreditsPanel(root.transform());
    AwardTemplates::MakeAwardsPanel(root.transform());
}
} // namespace

void MainMenuScreen::Build(platform::Scene&)
{
    // Audio is ensured first, before the scene's music is added.
    s_Audio::Ensure();
    SceneMusic::Add(kName);
    MakeCamera();
    GameObject* root = GameObject::Create("MainMenu");
    auto* anim = root->AddComponent<platform::Animation>();
    // The clips must wait for the menu, which gets the animation as bgAnim, instead of starting
    // with the object.
    anim->SetPlayAutomatically(false);
    AddBackgroundClips(*anim);
    Picture(*root, "background", "menu/mainmenu_bg", {}, kBackgroundOrder);
    // Added before the Make functions run, because they write into it and their callbacks refer to
    // it.
    auto* menu = root->AddComponent<s_MainMenu>();
    menu->bgAnim = anim;
    // Dark at first, lifting quickly and then gently.
    menu->showCurve = platform::AnimationCurve{{0, 1}, {0.35f, 0.45f}, {1, 0}};
    MakeFireflies(*root);
    MakeLogo(*root, *menu);
    MakeButtons(*root, *menu);
    MakePanels(*root, *menu);
    GameObject* cover = GameObject::Create("fadeRend", &root->transform());
    // The sprite is stretched 60 times each way to cover the screen. It lies over the panels
    // because of its sorting order, not because it is made last.
    cover->transform().SetLocalScale({60, 60, 1});
    auto* coverSprite = cover->AddComponent<platform::SpriteRenderer>(WidgetTemplates::ShadowSprite());
    coverSprite->SetSortingOrder(kCoverOrder);
    menu->fadeRend = coverSprite;
}

void RegisterMainMenuScreen(platform::Runtime& iRuntime)
{
    // The runtime gets the function itself, so nothing of the menu is made until it calls Build.
    iRuntime.RegisterScene(std::string(MainMenuScreen::kName), MainMenuScreen::Build);
}
