#include "table/panel/GuiTemplate.h"

#include "core/TBonus.h"
#include "platform/anim/Animation.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "presentation/s_Alpha.h"
#include "presentation/s_CropedTexture.h"
#include "table/game/s_Game.h"
#include "table/panel/s_Gui.h"
#include "table/panel/s_GuiBonus.h"
#include "table/panel/s_LightUp.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

#include <array>
#include <string>

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {
// Above every card on the table, flights included.
constexpr int kPanelOrder = 3000;
constexpr int kLabelOrder = kPanelOrder + 2;
using WidgetTemplates::kCaptionColor;
using WidgetTemplates::kLabelColor;

// Table cards may lie anywhere above the deck's strip, so the counters and the bonuses sit on
// a plate in the strip's free left end, where no card ever covers them.
constexpr Vector3 kHudPosition{-6.9f, -3.85f, 0};
constexpr Vector2 kHudSize{5.1f, 2.9f};
// Rows on the plate, in its own units: counters, bonuses; the undo button sits below them.
constexpr float kCountersY = 0.9f;
constexpr float kBonusesY = -0.15f;
constexpr float kUndoY = -1.0f;
// The coins, mana and multiplier columns; the multiplier's title is the longest word.
constexpr std::array<float, 3> kCounterX{-1.75f, -0.25f, 1.4f};
constexpr float kBonusStep = 1.2f;
// How far the two halves of the panel travel when they slide in and out, and how long.
constexpr float kTopSlide = 1.6f;
constexpr float kBottomSlide = -3.4f;
constexpr float kSlideSeconds = 0.6f;

platform::TextLabel* Label(GameObject& parent, const char* name, Vector3 at, float fontSize, platform::Color color,
                           std::string text = {})
{
    return WidgetTemplates::MakeLabel(parent, name, at, fontSize, color, kLabelOrder, std::move(text));
}

platform::TextLabel* Label(GameObject& parent, const char* name, Vector3 at, platform::Color color,
                           const txt_Text& text)
{
    return WidgetTemplates::MakeLabel(parent, name, at, color, kLabelOrder, text);
}

using WidgetTemplates::Child;

platform::SpriteRenderer* Picture(GameObject& parent, const std::string& name, const std::string& art, Vector3 at,
                                  int order, float scale = 1)
{
    return WidgetTemplates::ArtPicture(parent, name, art, at, order, scale);
}

// A titled value: a small title over a larger number, light on the dark plate.
platform::TextLabel* Counter(GameObject& parent, const char* name, Vector3 at, const txt_Text& title)
{
    Label(parent, (std::string(name) + "_title").c_str(), at + Vector3{0, 0.24f, 0}, kLabelColor, title);
    return Label(parent, name, at + Vector3{0, -0.14f, 0}, 40, kCaptionColor, "0");
}

// A counter's flash, behind its number; the flash object stays active so its routine lives.
s_LightUp* Flash(GameObject& parent, const char* name, Vector3 at, platform::Color tint)
{
    GameObject* object = Child(parent, name, at);
    auto* flash = object->AddComponent<s_LightUp>();
    GameObject* glow = Child(*object, "light");
    auto* sprite = glow->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get("ui/counter_flash"));
    sprite->SetColor(tint);
    sprite->SetSortingOrder(kPanelOrder + 1);
    glow->SetActive(false);
    flash->lightRend = sprite;
    return flash;
}

platform::Transform* Dummy(GameObject& parent, Vector3 at)
{
    return &Child(parent, "targetDummy", at)->transform();
}

// The panel's buttons fade in and out as one (s_Gui::ButtonFade).
s_Button* MakeButton(GameObject& iRoot, GameObject& parent, const char* name, Vector3 at, Vector2 size,
                     const txt_Button& text, bool shown = true)
{
    s_Button* button = WidgetTemplates::MakeButton(iRoot, parent, name, at, size, text, kPanelOrder, shown);
    button->gameObject().AddComponent<s_Alpha>();
    return button;
}

using Handler = void (s_Gui::*)();

void OnClick(s_Button& button, s_Gui& gui, Handler handler)
{
    platform::Ref<s_Gui> panel(&gui);
    button.onClick.emplace_back([panel, handler] {
        if (s_Gui* p = panel.get()) (p->*handler)();
    });
}

// Slides a half of the panel in from `away` (show) or out to it (hide).
platform::Animation* SlideClips(GameObject& half, const char* show, const char* hide, float away)
{
    auto* anim = half.AddComponent<platform::Animation>();
    anim->SetPlayAutomatically(false);
    for (auto [name, from, to] : {std::tuple{show, away, 0.0f}, std::tuple{hide, 0.0f, away}}) {
        auto clip = std::make_shared<platform::AnimationClip>(name, kSlideSeconds);
        clip->Track("", platform::AnimatedProperty::PositionY,
                    platform::AnimationCurve{{0, from}, {kSlideSeconds, to}});
        anim->AddClip(std::move(clip));
    }
    return anim;
}

// One bonus on the plate: its icon, the charge bar and the suit light; while it is not bought
// a dimmed block that leads to the shop, while charged a lit button that fires it.
void BuildBonus(GameObject& iRoot, GameObject& hud, s_Gui& gui, TBonus kind)
{
    const int k = static_cast<int>(kind);
    const Vector3 at{kBonusStep * (static_cast<float>(k) - 1.5f), kBonusesY, 0};
    GameObject* bonusObj = Child(hud, "bonus_" + std::to_string(k), at);
    auto* bonus = bonusObj->AddComponent<s_GuiBonus>();
    bonus->kind = kind;
    const std::string icon = "shop/icon_" + std::to_string(static_cast<int>(UnlockOf(kind)));

    platform::SpriteRenderer* light = Picture(*bonusObj, "suitLight", "ui/counter_flash", {0, 0.1f, 0}, kPanelOrder + 1,
                                              0.7f);
    light->gameObject().SetActive(false);
    bonus->suitLightRend = light;
    Picture(*bonusObj, "icon", icon, {0, 0.1f, 0}, kPanelOrder + 3, 0.62f);

    GameObject* bar = Child(*bonusObj, "charge", {0, -0.36f, 0});
    bar->transform().SetLocalScale({0.6f, 0.6f, 1});
    Picture(*bar, "back", "ui/charge_back", {}, kPanelOrder + 1);
    platform::SpriteRenderer* fill = Picture(*bar, "fill", "ui/charge_fill", {}, kPanelOrder + 2);
    auto* crop = fill->gameObject().AddComponent<s_CropedTexture>();
    crop->verticalCropType = TCropType::None;
    crop->filled = {0, 1};
    bonus->chargeBar = crop;

    // Not bought: the icon under a dark veil; a click opens the shop.
    GameObject* block = Child(*bonusObj, "buyBlock");
    Picture(*block, "veil", "shop/marker_empty", {0, 0.1f, 0}, kPanelOrder + 4, 2.2f)->SetColor({1, 1, 1, 0.8f});
    bonus->buyBlock = block;
    bonus->buyButton = MakeButton(iRoot, *block, "buyButton", {0, 0, 0}, {1.1f, 0.95f}, txt_Button{});
    bonus->buyButton->sprRend->SetColor({1, 1, 1, 0});
    OnClick(*bonus->buyButton, gui, &s_Gui::ShopButtonClick);

    // Charged: a lit plate under the icon that fires the bonus.
    GameObject* active = Child(*bonusObj, "activeObj", {0, 0.1f, 0});
    active->SetActive(false);
    bonus->activeObj = active;
    bonus->activateButton = MakeButton(iRoot, *active, "activateButton", {}, {1.05f, 0.8f}, txt_Button{});
    platform::Ref<s_Gui> panel(&gui);
    bonus->activateButton->onClick.emplace_back([panel, kind] {
        if (s_Gui* p = panel.get()) p->BonusButtonClick(kind);
    });
    gui.bonuses[BonusSlot(kind)] = bonus;
}

void BuildTop(GameObject& iRoot, GameObject& panelObj, s_Gui& gui)
{
    GameObject* top = Child(panelObj, "topPanel");
    gui.topPanelAnim = SlideClips(*top, "game_topPanel_show_0", "game_topPanel_hide_0", kTopSlide);
    gui.levelCaption = Label(*top, "levelCaption", {-8.4f, 4.95f, 0}, kCaptionColor, s_TextData::game_level);

    gui.menuButton = MakeButton(iRoot, *top, "menuButton", {8.5f, 4.85f, 0}, {1.7f, 0.7f}, s_TextData::game_buttonMenu);
    OnClick(*gui.menuButton, gui, &s_Gui::MenuButtonClick);
    gui.shopButton = MakeButton(iRoot, *top, "shopButton", {6.65f, 4.85f, 0}, {1.8f, 0.7f},
                                s_TextData::game_buttonShop);
    OnClick(*gui.shopButton, gui, &s_Gui::ShopButtonClick);
    // The notice: a gold stud on the shop button's corner.
    GameObject* notice = Child(gui.shopButton->gameObject(), "shopNotification", {0.8f, 0.28f, 0});
    Picture(*notice, "stud", "shop/marker_full", {}, kPanelOrder + 5, 1.1f);
    notice->SetActive(false);
    gui.shopNotification = notice;
    gui.wildShopButton = MakeButton(iRoot, *top, "wildShopButton", {4.4f, 4.85f, 0}, {2.4f, 0.7f},
                                    s_TextData::game_buttonWildShop, false);
    OnClick(*gui.wildShopButton, gui, &s_Gui::WildShopButtonClick);
}

void BuildBottom(GameObject& iRoot, GameObject& panelObj, s_Game& iGame, s_Gui& gui)
{
    GameObject* bottom = Child(panelObj, "bottomPanel");
    gui.bottomPanelAnim = SlideClips(*bottom, "game_bottomPanel_show_0", "game_bottomPanel_hide_0", kBottomSlide);

    GameObject* hud = Child(*bottom, "hud", kHudPosition);
    hud->AddComponent<platform::SpriteRenderer>(
           WidgetTemplates::PlateSprite(static_cast<int>(kHudSize.x * 100), static_cast<int>(kHudSize.y * 100)))
        ->SetSortingOrder(kPanelOrder - 1);
    const auto counterAt = [](int i) { return Vector3{kCounterX[static_cast<std::size_t>(i)], kCountersY, 0}; };
    gui.moneyCaption = Counter(*hud, "moneyCaption", counterAt(0), s_TextData::game_coins);
    gui.manaCaption = Counter(*hud, "manaCaption", counterAt(1), s_TextData::game_mana);
    gui.multiplierCaption = Counter(*hud, "multiplierCaption", counterAt(2), s_TextData::game_multiplier);
    gui.moneyLightUp = Flash(*hud, "moneyLightUp", counterAt(0) + Vector3{0, -0.1f, 0}, {1.0f, 0.82f, 0.4f, 0.9f});
    gui.manaLightUp = Flash(*hud, "manaLightUp", counterAt(1) + Vector3{0, -0.1f, 0}, {0.55f, 0.8f, 1.0f, 0.9f});
    gui.moneyTargetDummy = Dummy(*hud, counterAt(0));
    gui.manaTargetDummy = Dummy(*hud, counterAt(1));
    gui.multiplierTargetDummy = Dummy(*hud, counterAt(2));
    for (int k = 0; k < kBonusesCount; ++k) BuildBonus(iRoot, *hud, gui, static_cast<TBonus>(k));
    gui.undoButton = MakeButton(iRoot, *hud, "undoButton", {-1.45f, kUndoY, 0}, {1.9f, 0.62f},
                                s_TextData::game_buttonUndo);
    OnClick(*gui.undoButton, gui, &s_Gui::UndoButtonClick);

    // The move timer of the timed difficulty, above the finish button beside the deck.
    GameObject* timePanel = Child(*bottom, "timePanel", {-3.2f, -2.8f, 0});
    gui.timeCaption = Counter(*timePanel, "timeCaption", {}, s_TextData::game_time);
    gui.timePanel = timePanel;
    gui.finishButton = MakeButton(iRoot, *bottom, "finishButton", {-3.2f, -3.95f, 0}, {1.9f, 0.8f},
                                  s_TextData::game_buttonFinish, false);
    OnClick(*gui.finishButton, gui, &s_Gui::FinishButtonCLick);
    // The combo indicator: a plate that shows the running combo once it counts.
    // Its words are the combo label's below, so the plate itself has no caption.
    gui.comboButton = MakeButton(iRoot, *bottom, "comboButton", {0, -1.95f, 0}, {1.5f, 0.9f}, txt_Button{}, false);
    gui.comboButton->doSound = false;
    gui.comboCaption = Label(gui.comboButton->gameObject(), "comboCaption", {0, -0.12f, 0}, 36, kCaptionColor, "0");
    iGame.comboCaption = Label(gui.comboButton->gameObject(), "comboWord", {0, 0.24f, 0}, kLabelColor,
                               s_TextData::game_comboText);
    gui.cardsLeftCaption = Label(*bottom, "cardsLeftCaption", {-0.9f, -2.5f, 0}, 36, kCaptionColor, "0");
}
} // namespace

void BuildGui(GameObject& iRoot, s_Game& iGame)
{
    GameObject* panelObj = Child(iRoot, "Gui");
    auto* gui = panelObj->AddComponent<s_Gui>();
    iGame.sGui = gui;
    BuildTop(iRoot, *panelObj, *gui);
    BuildBottom(iRoot, *panelObj, iGame, *gui);
}
