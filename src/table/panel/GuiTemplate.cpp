#include "table/panel/GuiTemplate.h"

#include "core/TBonus.h"
#include "core/Tags.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgDocument.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "presentation/s_Alpha.h"
#include "table/game/s_Game.h"
#include "table/panel/s_Gui.h"
#include "table/panel/s_GuiBonus.h"
#include "table/panel/s_LightUp.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <cstdio>
#include <map>
#include <span>
#include <string>

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {
// Above every card on the table, flights included.
constexpr int kPanelOrder = 3000;
constexpr platform::Color kCaptionColor{1.0f, 0.96f, 0.85f, 1};
constexpr platform::Color kLabelColor{0.85f, 0.78f, 0.6f, 1};

// A lacquered plate with a gold rim, w x h design pixels.
platform::SpritePtr PlateSprite(int w, int h)
{
    static std::map<std::pair<int, int>, platform::SpritePtr> made;
    auto& sprite = made[{w, h}];
    if (sprite) return sprite;
    char svg[900];
    std::snprintf(svg, sizeof svg,
                  R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">
  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#7a3b22"/><stop offset="1" stop-color="#3d1c10"/></linearGradient></defs>
  <rect x="2" y="2" width="%d" height="%d" rx="%d" fill="url(#g)" stroke="#d9a441" stroke-width="3"/>
  <rect x="7" y="7" width="%d" height="%d" rx="%d" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="2"/>
</svg>)svg",
                  w, h, w, h, w - 4, h - 4, h / 4, w - 14, h - 14, h / 5);
    const std::string text(svg);
    auto doc = platform::SvgDocument::Parse(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (doc) sprite = platform::Sprite::FromSvg("ui/plate_" + std::to_string(w) + "x" + std::to_string(h), std::move(*doc));
    return sprite;
}

platform::TextLabel* Label(GameObject& parent, const char* name, Vector3 at, float fontSize, platform::Color color,
                           std::string text = {})
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    auto* label = object->AddComponent<platform::TextLabel>(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetSortingOrder(kPanelOrder + 2);
    return label;
}

// A label laid out by its text record; screens may fill the words in later.
platform::TextLabel* Label(GameObject& parent, const char* name, Vector3 at, platform::Color color,
                           const txt_Text& text)
{
    platform::TextLabel* label = Label(parent, name, at, text.fontSize, color);
    s_TextData::AssignText(label->gameObject(), text);
    return label;
}

// A titled value: a small title over a larger number.
platform::TextLabel* Counter(GameObject& parent, const char* name, Vector3 at, const txt_Text& title)
{
    Label(parent, (std::string(name) + "_title").c_str(), at + Vector3{0, 0.28f, 0}, kLabelColor, title);
    return Label(parent, name, at + Vector3{0, -0.12f, 0}, 36, kCaptionColor, "0");
}

// A counter's flash, behind its number; the flash object stays active so its routine lives.
s_LightUp* Flash(GameObject& parent, const char* name, Vector3 at, platform::Color tint)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    auto* flash = object->AddComponent<s_LightUp>();
    GameObject* glow = GameObject::Create("light", &object->transform());
    auto* sprite = glow->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get("ui/counter_flash"));
    sprite->SetColor(tint);
    sprite->SetSortingOrder(kPanelOrder + 1);
    glow->SetActive(false);
    flash->lightRend = sprite;
    return flash;
}

s_Button* MakeButton(GameObject& iRoot, GameObject& parent, const char* name, Vector3 at, Vector2 size,
                     const txt_Button& text, bool shown = true)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->SetTag(std::string(Tags::Button));
    object->transform().SetLocalPosition(at);
    auto* button = object->AddComponent<s_Button>();
    button->owner = &iRoot;
    auto* plate = object->AddComponent<platform::SpriteRenderer>(
        PlateSprite(static_cast<int>(size.x * 100), static_cast<int>(size.y * 100)));
    plate->SetSortingOrder(kPanelOrder);
    button->sprRend = plate;
    auto* area = object->AddComponent<platform::BoxCollider2D>();
    area->size = size;
    button->box2d = area;
    button->txt = Label(*object, "txt", {}, kCaptionColor, text);
    button->SetText(text.text);
    object->AddComponent<s_Alpha>();
    object->SetActive(shown);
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
} // namespace

void BuildGui(GameObject& iRoot, s_Game& iGame)
{
    GameObject* panelObj = GameObject::Create("Gui", &iRoot.transform());
    auto* gui = panelObj->AddComponent<s_Gui>();
    iGame.sGui = gui;

    gui->levelCaption = Label(*panelObj, "levelCaption", {-8.4f, 4.95f, 0}, kCaptionColor, s_TextData::game_level);
    gui->moneyCaption = Counter(*panelObj, "moneyCaption", {-5.8f, 4.8f, 0}, s_TextData::game_coins);
    gui->manaCaption = Counter(*panelObj, "manaCaption", {-3.8f, 4.8f, 0}, s_TextData::game_mana);
    gui->multiplierCaption = Counter(*panelObj, "multiplierCaption", {-1.8f, 4.8f, 0}, s_TextData::game_multiplier);
    gui->moneyLightUp = Flash(*panelObj, "moneyLightUp", {-5.8f, 4.75f, 0}, {1.0f, 0.82f, 0.4f, 0.9f});
    gui->manaLightUp = Flash(*panelObj, "manaLightUp", {-3.8f, 4.75f, 0}, {0.55f, 0.8f, 1.0f, 0.9f});
    for (auto [dummy, at] : {std::pair{&gui->moneyTargetDummy, Vector3{-5.8f, 4.7f, 0}},
                             std::pair{&gui->manaTargetDummy, Vector3{-3.8f, 4.7f, 0}},
                             std::pair{&gui->multiplierTargetDummy, Vector3{-1.8f, 4.7f, 0}}}) {
        GameObject* point = GameObject::Create("targetDummy", &panelObj->transform());
        point->transform().SetLocalPosition(at);
        *dummy = &point->transform();
    }

    GameObject* timePanel = GameObject::Create("timePanel", &panelObj->transform());
    timePanel->transform().SetLocalPosition({0.6f, 4.8f, 0});
    gui->timeCaption = Counter(*timePanel, "timeCaption", {}, s_TextData::game_time);
    gui->timePanel = timePanel;

    gui->menuButton = MakeButton(iRoot, *panelObj, "menuButton", {8.5f, 4.85f, 0}, {1.7f, 0.7f},
                                 s_TextData::game_buttonMenu);
    OnClick(*gui->menuButton, *gui, &s_Gui::MenuButtonClick);
    gui->undoButton = MakeButton(iRoot, *panelObj, "undoButton", {-8.4f, -4.75f, 0}, {1.7f, 0.7f},
                                 s_TextData::game_buttonUndo);
    OnClick(*gui->undoButton, *gui, &s_Gui::UndoButtonClick);
    gui->finishButton = MakeButton(iRoot, *panelObj, "finishButton", {-3.2f, -3.95f, 0}, {1.9f, 0.8f},
                                   s_TextData::game_buttonFinish, false);
    OnClick(*gui->finishButton, *gui, &s_Gui::FinishButtonCLick);
    // The combo indicator: a plate that shows the running combo once it counts.
    // Its words are the combo label's below, so the plate itself has no caption.
    gui->comboButton = MakeButton(iRoot, *panelObj, "comboButton", {0, -1.95f, 0}, {1.5f, 0.9f}, txt_Button{}, false);
    gui->comboButton->doSound = false;
    gui->comboCaption = Label(gui->comboButton->gameObject(), "comboCaption", {0, -0.12f, 0}, 36, kCaptionColor, "0");
    iGame.comboCaption = Label(gui->comboButton->gameObject(), "comboWord", {0, 0.24f, 0}, kLabelColor,
                               s_TextData::game_comboText);

    gui->cardsLeftCaption = Label(*panelObj, "cardsLeftCaption", {-0.9f, -2.5f, 0}, 36, kCaptionColor, "0");

    // The bonuses wait beside the undo button; each shows its fire button only when charged.
    for (int k = 0; k < kBonusesCount; ++k) {
        const auto kind = static_cast<TBonus>(k);
        GameObject* bonusObj = GameObject::Create("bonus_" + std::to_string(k), &panelObj->transform());
        bonusObj->transform().SetLocalPosition({-8.4f, -3.95f + 0.85f * static_cast<float>(k), 0});
        auto* bonus = bonusObj->AddComponent<s_GuiBonus>();
        bonus->kind = kind;
        GameObject* active = GameObject::Create("activeObj", &bonusObj->transform());
        active->SetActive(false);
        bonus->activeObj = active;
        bonus->activateButton = MakeButton(iRoot, *active, "activateButton", {}, {1.7f, 0.7f},
                                           s_TextData::game_bonusNames[BonusSlot(kind)]);
        platform::Ref<s_Gui> panel(gui);
        bonus->activateButton->onClick.emplace_back([panel, kind] {
            if (s_Gui* p = panel.get()) p->BonusButtonClick(kind);
        });
        gui->bonuses[BonusSlot(kind)] = bonus;
    }
}
