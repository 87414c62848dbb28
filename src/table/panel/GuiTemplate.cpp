#include "table/panel/GuiTemplate.h"

#include "core/TBonus.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "presentation/s_Alpha.h"
#include "table/game/s_Game.h"
#include "table/panel/s_Gui.h"
#include "table/panel/s_GuiBonus.h"
#include "table/panel/s_LightUp.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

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
