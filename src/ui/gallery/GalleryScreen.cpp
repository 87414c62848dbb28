/*
 * Builds one panel that shows the game's widgets and kinds of text side by side. Build makes the
 * root with its s_Panel and a content object, lets Buttons, Settings and Texts place their samples
 * on that, and opens the panel at the end. Text, Plain and Plate are the small helpers for labels
 * and the plates behind them, and positions are local to the parent. The words are read from
 * s_TextData while Build runs, so they must be loaded by then.
 */
#include "ui/gallery/GalleryScreen.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "ui/dialogs/s_DialogObject.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Caption.h"
#include "ui/widgets/s_HorizontalTrackBar.h"
#include "ui/widgets/s_ScrollPanel.h"
#include "ui/widgets/s_Text_SM2.h"
#include "ui/widgets/s_VerticalTrackBar.h"

#include <string>

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using WidgetTemplates::kCaptionColor;
using WidgetTemplates::kLabelColor;

namespace {
// The layers are offsets from this order: plates at 99, widgets from 100, the text shadow at 101
// and labels at 102, so words are drawn over their plates.
constexpr int kOrder = 100;
constexpr Vector2 kButton{2.6f, 0.75f};
constexpr Vector2 kPanel{18.8f, 10.4f};

// A label laid out by its record, wrapped in a box of this width.
platform::TextLabel* Text(GameObject& parent, const char* name, Vector3 at, const txt_Text& record, float width,
                          platform::Color color = kCaptionColor)
{
    platform::TextLabel* label = WidgetTemplates::MakeLabel(parent, name, at, color, kOrder + 2, record);
    label->SetRectSize({width, 0});
    return label;
}

// For words that have no layout record, such as the credits: the caller gives the font size and
// the string itself.
platform::TextLabel* Plain(GameObject& parent, const char* name, Vector3 at, float fontSize, std::string text,
                           float width)
{
    platform::TextLabel* label = WidgetTemplates::MakeLabel(parent, name, at, fontSize, kCaptionColor, kOrder + 2,
                                                            std::move(text));
    label->SetRectSize({width, 0});
    return label;
}

void Plate(GameObject& parent, const char* name, Vector3 at, Vector2 size)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    // The plate's sprite is made at 100 pixels a unit, so a plate of 7.4 by 1.9 asks for 740 by
    // 190. The casts drop any fraction of a pixel.
    auto* plate = object->AddComponent<platform::SpriteRenderer>(
        WidgetTemplates::PlateSprite(static_cast<int>(size.x * 100), static_cast<int>(size.y * 100)));
    plate->SetSortingOrder(kOrder - 1);
}

// The buttons: at rest, hovered, pressed in, disabled and with the keyboard focus.
void Buttons(GameObject& owner, GameObject& content)
{
    const txt_Button* captions[] = {&s_TextData::mm_buttonPlay, &s_TextData::options_buttonApply,
                                    &s_TextData::results_buttonReplay, &s_TextData::msg_buttonCancel,
                                    &s_TextData::msg_buttonYes};
    // One button for each state, from the top down: the first stands at y 3.4 and the fifth at
    // -0.6. Number 0 falls to the default case and stays at rest.
    for (int i = 0; i < 5; ++i) {
        s_Button* button = WidgetTemplates::MakeButton(
            owner, content, "button", {-7.2f, 3.4f - 1.0f * static_cast<float>(i), 0}, kButton, txt_Button{}, kOrder);
        button->AssignTextData(captions[i]);
        // The caption's box is 0.2 narrower than the button, 2.4 against 2.6, which keeps long
        // words off the edges.
        button->txt->SetRectSize({kButton.x - 0.2f, 0});
        // The states are set on the button's parts directly, so they can be seen without a pointer
        // or a key acting on it.
        switch (i) {
        case 1:
            button->lightObj->SetActive(true);
            button->lightSprRend->SetColor({1, 1, 1, button->lightUpMaxLevel});
            break;
        case 2: button->sprRend->transform().SetLocalScale({0.9f, 0.9f, 1}); break;
        case 3: button->SetDisabled(true); break;
        case 4: button->focusMark->SetActive(true); break;
        default: break;
        }
    }
}

void Settings(GameObject& owner, GameObject& content)
{
    // The rows give a checked box, a clear one and one that is checked but disabled. A further row
    // needs room below, since each box stands 0.85 under the last: 3.4, 2.55 and 1.7.
    const struct {
        const txt_Text* label;
        TCheckBoxName name;
        bool checked, disabled;
    } boxes[] = {{&s_TextData::options_tutorial, TCheckBoxName::Normal, true, false},
                 {&s_TextData::options_fullscreen, TCheckBoxName::Hard, false, false},
                 {&s_TextData::options_cursor, TCheckBoxName::Relaxed, true, true}};
    float y = 3.4f;
    for (const auto& box : boxes) {
        s_CheckBox* check = WidgetTemplates::MakeCheckBox(owner, content, "check", {-4.9f, y, 0}, box.name, kOrder);
        check->SetCheckedWithoutUpdate(box.checked);
        check->SetDisabled(box.disabled);
        // Aligned to the left so that labels of different lengths start at the same place beside
        // their boxes.
        Text(content, "checkLabel", {-2.5f, y, 0}, *box.label, 4.0f)->SetAlignment(platform::TextAlignment::MiddleLeft);
        y -= 0.85f;
    }
    const txt_Text* volumes[] = {&s_TextData::options_music, &s_TextData::options_sfx, &s_TextData::options_ambience};
    for (int i = 0; i < 3; ++i) {
        // The sliders stand at 0.6, -0.6 and -1.8, each with its label 0.45 above it.
        const float at = 0.6f - 1.2f * static_cast<float>(i);
        Text(content, "volumeLabel", {-2.1f, at + 0.45f, 0}, *volumes[i], 4.0f, kLabelColor)
            ->SetAlignment(platform::TextAlignment::MiddleLeft);
        // The loop index picks the label and is also the number given to the slider, so the order
        // of the volumes list has to stay in step with the numbers MakeVolumeSlider takes.
        auto* slider = WidgetTemplates::MakeVolumeSlider(content, "volume", {-1.7f, at, 0}, i, kOrder);
        slider->transform().SetLocalScale({0.7f, 0.7f, 1});
    }
}

// Every kind of text: title, message, tutorial bubble, dialogue line, credits, a shadowed
// text, a caption, and a list with its slider and a scrolled column.
void Texts(GameObject& content)
{
    Text(content, "title", {0, 4.6f, 0}, s_TextData::options_title, 8);
    Plate(content, "messagePlate", {5.2f, 3.0f, 0}, {7.4f, 1.9f});
    Text(content, "message", {5.2f, 3.0f, 0}, s_TextData::msg_exit, 6.8f);
    // Taking the front of an empty list is undefined, so a sample with no text is left out
    // together with its plate. The dialogue and credits samples below are guarded in the same way.
    if (!s_TextData::tut_level_0.empty()) {
        Plate(content, "bubblePlate", {5.2f, 0.95f, 0}, {7.4f, 1.9f});
        Text(content, "bubble", {5.2f, 0.95f, 0}, s_TextData::tut_level_0.front(), 6.8f);
    }
    // The outer list is tested first, because the second test already looks into its first
    // dialogue.
    if (!s_TextData::dialogs.empty() && !s_TextData::dialogs.front().empty()) {
        Plate(content, "dialogPlate", {5.2f, -1.1f, 0}, {7.4f, 1.9f});
        // A dialogue line is laid out in the units of the speech panel's text rectangle.
        GameObject* rect = GameObject::Create("dialogRect", &content.transform());
        rect->transform().SetLocalPosition({5.2f, -1.1f, 0});
        rect->transform().SetLocalScale({s_DialogObject::kTextScale, s_DialogObject::kTextScale, 1});
        // The width is divided by the scale to cancel it: 6.8 / 0.32 is 21.25 in the rectangle's
        // units, which is drawn 6.8 wide again and fits the plate.
        Text(*rect, "dialog", {}, s_TextData::dialogs.front().front(), 6.8f / s_DialogObject::kTextScale);
    }
    if (!s_TextData::credits.empty()) {
        const txt_Credit& credit = s_TextData::credits.front();
        Plain(content, "creditTitle", {2.9f, -2.6f, 0}, 30, credit.title, 3.4f);
        std::string names;
        // The line break goes before each name but the first, so the column neither starts nor
        // ends with an empty line.
        for (const std::string& name : credit.names) names += (names.empty() ? "" : "\n") + name;
        Plain(content, "creditNames", {2.9f, -3.6f, 0}, 24, names, 3.4f);
    }

    GameObject* shadowed = GameObject::Create("comboText", &content.transform());
    shadowed->transform().SetLocalPosition({-1.7f, -3.0f, 0});
    auto* withShadow = shadowed->AddComponent<s_Text_SM2>();
    // The shadow lies 0.04 to the right and below, one order under the text that covers it. Both
    // labels are attached before SetText, so that there is something to take the words.
    withShadow->txtObj_shadow = WidgetTemplates::MakeLabel(*shadowed, "shadow", {0.04f, -0.04f, 0}, 40, {0, 0, 0, 0.8f},
                                                           kOrder + 1);
    withShadow->txtObj = WidgetTemplates::MakeLabel(*shadowed, "txt", {}, 40, {1, 0.85f, 0.4f, 1}, kOrder + 2);
    withShadow->SetText(s_TextData::game_comboText.text);

    GameObject* captionObj = GameObject::Create("caption", &content.transform());
    captionObj->transform().SetLocalPosition({-1.7f, -4.1f, 0});
    auto* caption = captionObj->AddComponent<s_Caption>();
    // Here the label sits on the caption's own object, and its order, colour and width are set
    // before the caption gets its record.
    caption->txt = captionObj->AddComponent<platform::TextLabel>();
    caption->txt->SetSortingOrder(kOrder + 2);
    caption->txt->SetColor(kLabelColor);
    caption->txt->SetRectSize({5, 0});
    caption->AssignText(s_TextData::awards_title);

    // Five profiles in three lines: the list slider picks the first line shown.
    GameObject* list = GameObject::Create("profiles", &content.transform());
    list->transform().SetLocalPosition({-6.4f, -3.2f, 0});
    platform::TextLabel* lines[3];
    for (int i = 0; i < 3; ++i)
        lines[i] = Plain(*list, "line", {0, 0.5f - 0.55f * static_cast<float>(i), 0}, 26, {}, 2.6f);
    auto* slider = WidgetTemplates::MakeListSlider(*list, "slider", {1.7f, -0.4f, 0}, kOrder);
    slider->transform().SetLocalScale({0.5f, 0.5f, 1});
    // Five names in three lines leave 0, 1 and 2 as useful first lines.
    slider->namesCount = 5;
    slider->linesCount = 3;
    // The array of pointers is copied into the callback, since the local one is gone once Texts
    // returns. The lines are made empty and get their words here: a first line of 2 writes the
    // numbers 3, 4 and 5.
    slider->onFirstLine = [lines](int first) {
        for (int i = 0; i < 3; ++i) lines[i]->SetText(s_TextData::player + " " + std::to_string(first + i + 1));
    };

    GameObject* scrolled = GameObject::Create("scrollPanel", &content.transform());
    scrolled->transform().SetLocalPosition({7.3f, -3.1f, 0});
    auto* scroll = scrolled->AddComponent<s_ScrollPanel>();
    GameObject* column = GameObject::Create("column", &scrolled->transform());
    // The awards are children of the column, so moving this one object scrolls them together.
    scroll->scrollObject = &column->transform();
    scroll->topLimit = 1.5f;
    for (int i = 0; i < 3; ++i)
        Text(*column, "award", {0, 0.5f - 0.5f * static_cast<float>(i), 0},
             s_TextData::awardsNames[static_cast<std::size_t>(i)], 3.8f, kLabelColor);
}
} // namespace

void GalleryScreen::Build(platform::Scene&)
{
    GameObject* root = GameObject::Create("Gallery");
    auto* panel = root->AddComponent<s_Panel>();
    // The gallery is the whole screen: nothing below it to go back to.
    panel->closeOnCancel = false;
    panel->closeOnClickOutside = false;
    GameObject* content = GameObject::Create("content", &root->transform());
    // The panel is told which object holds its content before it is opened.
    panel->content = content;
    Plate(*content, "background", {}, kPanel);
    Buttons(*root, *content);
    Settings(*root, *content);
    Texts(*content);
    // Opened last, when the samples are in place.
    panel->Open();
}
