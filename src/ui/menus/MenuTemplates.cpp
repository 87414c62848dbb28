/*
 * Builds the menu panels as trees of objects and wires them to the components that run them. A
 * panel is put together in a fixed order: the frame, then its component through AddOwner, then the
 * labels, boxes and buttons, which are stored in the component's fields and call back into it when
 * clicked. The options and the card backs are made as a pair that point at each other, and the
 * pause holds such a pair beside its own menu. Sorting orders are counted up from the frame's
 * order, so parts of one panel stay below the panels of the next rank.
 */
#include "ui/menus/MenuTemplates.h"

#include "core/Tags.h"
#include "core/s_Const.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "ui/menus/MenuLook.h"
#include "ui/menus/TableHooks.h"
#include "ui/menus/s_BacksPanel.h"
#include "ui/menus/s_ChoosePlayer.h"
#include "ui/menus/s_Credits.h"
#include "ui/menus/s_EnterName.h"
#include "ui/menus/s_IGM.h"
#include "ui/menus/s_NameField.h"
#include "ui/menus/s_NewGame.h"
#include "ui/menus/s_Options.h"
#include "ui/menus/s_Pause.h"
#include "ui/menus/s_ProfileLine.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"
#include "ui/widgets/s_CheckBox.h"
#include "ui/widgets/s_HorizontalTrackBar.h"
#include "ui/widgets/s_VerticalTrackBar.h"

#include <string>

using MenuLook::Frame;
using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

namespace MenuTemplates {

namespace {
constexpr Vector2 kWideButton{3.6f, 0.8f};
constexpr Vector2 kButton{2.6f, 0.8f};

// Returns the renderer rather than the object; callers reach the object through it, for instance
// to hide a mark that must not show at first.
platform::SpriteRenderer* Picture(GameObject& parent, const char* name, const std::string& art, Vector3 at, int order)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    auto* picture = object->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get(art));
    picture->SetSortingOrder(order);
    return picture;
}

// A check box with its caption to the right, both below the panel's content.
s_CheckBox* Check(const Frame& frame, const char* name, Vector2 at, TCheckBoxName kind, const txt_Text& text,
                  float width, Ref<platform::TextLabel>& caption)
{
    s_CheckBox* box = WidgetTemplates::MakeCheckBox(*frame.root, *frame.content, name, {at.x, at.y, 0}, kind,
                                                    frame.order);
    // The label goes straight into the caller's field through the reference. Its text starts half
    // a unit right of the box's position: a box at -4.9 has its words from -4.4 on.
    caption = MenuLook::LeftLabel(frame, "caption", {at.x + 0.5f, at.y}, text, width);
    return box;
}

// The panel's own component on the frame: it holds the panel and closes when the frame asks.
template <class Panel>
Panel* AddOwner(const Frame& frame)
{
    // The owner has to exist before the panel's buttons are made, because their click handlers
    // capture the pointer returned here.
    auto* owner = frame.root->AddComponent<Panel>();
    owner->panel = frame.panel;
    // A request to close goes to the owner's Close, the same call the panels' own closing buttons
    // make, and not straight to the frame. The handler is assigned, not added, so a second owner
    // on the same frame would replace the first. It keeps a bare pointer, which fits because the
    // owner sits on the frame's own root.
    frame.panel->onCloseAsked = [owner] { owner->Close(); };
    return owner;
}
} // namespace

s_Options* MakeOptionsPanel(platform::Transform& iScreenRoot, bool iWithDifficulties)
{
    // The readability boxes take the difficulty column where there is none, else a column of
    // their own to its right, and the panel widens by it.
    constexpr float kThirdColumn = 5.8f;
    // The left column moves out by half of the added width and so keeps its distance from the edge
    // of the plate. The half width grows from 5.8 to 8.7 while the boxes go from -4.9 to -7.8,
    // which is 0.9 from the edge in both cases.
    const float shift = iWithDifficulties ? -kThirdColumn / 2 : 0;
    // The sliders stay in the middle of the wider panel.
    const float sliderX = iWithDifficulties ? 0.0f : 1.9f;
    Frame frame = MenuLook::MakeFrame(iScreenRoot, "Options", {11.6f + (iWithDifficulties ? kThirdColumn : 0), 9.4f},
                                      MenuLook::kSecondPanelOrder, s_Const::panelSpeedFast);
    auto* options = AddOwner<s_Options>(frame);
    options->titleCaption = MenuLook::Label(frame, "titleCaption", {0, 4.05f, 0}, s_TextData::options_title, 10,
                                            WidgetTemplates::kCaptionColor);

    // The row number is also the volume index given to the slider and its place in volumeSliders,
    // so these entries cannot be reordered without changing which caption stands beside which
    // volume.
    const struct {
        Ref<platform::TextLabel>* caption;
        const txt_Text* text;
    } volumes[] = {{&options->musicCaption, &s_TextData::options_music},
                   {&options->sfxCaption, &s_TextData::options_sfx},
                   {&options->ambienceCaption, &s_TextData::options_ambience}};
    for (int i = 0; i < 3; ++i) {
        // The rows lie at 3.0, 2.15 and 1.3, which leaves the first check box at 0.3 a full unit
        // below the last slider.
        const float y = 3.0f - 0.85f * static_cast<float>(i);
        *volumes[i].caption = MenuLook::LeftLabel(frame, "volumeCaption", {-5.2f + shift, y}, *volumes[i].text, 3.6f);
        auto* slider = WidgetTemplates::MakeVolumeSlider(*frame.content, "volume", {sliderX, y, 0}, i, frame.order);
        slider->transform().SetLocalScale({0.62f, 0.62f, 1});
        options->volumeSliders[static_cast<std::size_t>(i)] = slider;
    }

    const float boxX = -4.9f + shift;
    // The columns below the sliders count their rows from here: 0.3, -0.48, -1.26, -2.04 and
    // -2.82. The fifth row is the last that fits, since a sixth at -3.6 would run into the buttons
    // at -3.75, whose upper edge is at -3.35.
    constexpr float kFirstBoxY = 0.3f;
    constexpr float kBoxStep = 0.78f;
    options->tutorialCheckBox = Check(frame, "tutorialCheckBox", {boxX, kFirstBoxY}, TCheckBoxName::Tutorial,
                                      s_TextData::options_tutorial, 4.4f, options->tutorialCaption);
    options->fullscreenCheckBox = Check(frame, "fullscreenCheckBox", {boxX, kFirstBoxY - kBoxStep},
                                        TCheckBoxName::Fullscreen, s_TextData::options_fullscreen, 4.4f,
                                        options->fullscreenCaption);
    options->cursorCheckBox = Check(frame, "cursorCheckBox", {boxX, kFirstBoxY - 2 * kBoxStep}, TCheckBoxName::Cursor,
                                    s_TextData::options_cursor, 4.4f, options->cursorCaption);
    options->startAtMapCheckBox = Check(frame, "startAtMapCheckBox", {boxX, kFirstBoxY - 3 * kBoxStep},
                                        TCheckBoxName::StartAtMap, s_TextData::options_startAtMap, 4.4f,
                                        options->startAtMapCaption);

    // Without this column the difficulty boxes and captions of the component are not assigned
    // here, so code that uses them has to allow for a panel that lacks them.
    if (iWithDifficulties) {
        // With the shift of -2.9 the boxes stand at -1.7, clear of the left column's captions,
        // which end at -2.9.
        const float difficultyX = 1.2f + shift;
        options->difficultyCaption = MenuLook::LeftLabel(frame, "difficultyCaption", {difficultyX - 0.3f, kFirstBoxY},
                                                         s_TextData::options_difficulty, 4);
        // The entries hold the addresses of the component's fields, so one loop fills both boxes
        // and captions. The Hard kind is paired with the timed caption and text.
        const struct {
            const char* name;
            TCheckBoxName kind;
            Ref<s_CheckBox>* box;
            Ref<platform::TextLabel>* caption;
            const txt_Text* text;
        } difficulties[] = {
            {"normalCheckBox", TCheckBoxName::Normal, &options->normalCheckBox, &options->normalCaption,
             &s_TextData::options_normal},
            {"hardCheckBox", TCheckBoxName::Hard, &options->hardCheckBox, &options->timedCaption,
             &s_TextData::options_timed},
            {"relaxedCheckBox", TCheckBoxName::Relaxed, &options->relaxedCheckBox, &options->relaxedCaption,
             &s_TextData::options_relaxed},
        };
        // The heading takes the first row, hence i + 1: the boxes come at -0.48, -1.26 and -2.04,
        // level with the second to fourth boxes of the left column.
        for (int i = 0; i < 3; ++i) {
            const auto& entry = difficulties[i];
            s_CheckBox* box = Check(frame, entry.name, {difficultyX, kFirstBoxY - kBoxStep * static_cast<float>(i + 1)},
                                    entry.kind, *entry.text, 3.6f, *entry.caption);
            // The box has chosen the difficulty: all three show it.
            box->onClick.push_back([options] { options->InitializeDifficultyCheckboxes(); });
            *entry.box = box;
        }
    }

    // In the wide panel this is 1.2 + 2.9 = 4.1, a whole column of 5.8 to the right of the
    // difficulty boxes at -1.7. In the narrow one it is 1.2, and captions 3.8 wide then end at
    // 5.5, inside the plate's edge at 5.8.
    const float readabilityX = iWithDifficulties ? 1.2f + kThirdColumn / 2 : 1.2f;
    options->readabilityCaption = MenuLook::LeftLabel(frame, "readabilityCaption", {readabilityX - 0.3f, kFirstBoxY},
                                                      s_TextData::options_readability, 4);
    const struct {
        const char* name;
        Ref<s_CheckBox>* box;
        Ref<platform::TextLabel>* caption;
        const txt_Text* text;
        TCheckBoxName kind;
        // The cards on the table change with it.
        bool redrawsMarks;
    } readability[] = {
        {"largeMarksCheckBox", &options->largeMarksCheckBox, &options->largeMarksCaption,
         &s_TextData::options_largeMarks, TCheckBoxName::LargeMarks, true},
        {"fourColourCheckBox", &options->fourColourCheckBox, &options->fourColourCaption,
         &s_TextData::options_fourColour, TCheckBoxName::FourColour, true},
        {"fastAnimationsCheckBox", &options->fastAnimationsCheckBox, &options->fastAnimationsCaption,
         &s_TextData::options_fastAnimations, TCheckBoxName::FastAnimations, false},
        {"capDrawingCheckBox", &options->capDrawingCheckBox, &options->capDrawingCaption,
         &s_TextData::options_capDrawing, TCheckBoxName::CapDrawing, false},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& entry = readability[i];
        // The fourth box lands on -2.82, the same height as the language row of the left column.
        s_CheckBox* box = Check(frame, entry.name, {readabilityX, kFirstBoxY - kBoxStep * static_cast<float>(i + 1)},
                                entry.kind, *entry.text, 3.8f, *entry.caption);
        // A level under the options shows the new marks at once.
        if (entry.redrawsMarks) box->onClick.push_back([] { TableHooks::RedrawMarks(); });
        *entry.box = box;
    }

    // The language takes the fifth row of the left column and moves with it by the shift, both the
    // caption and the button.
    options->languageCaption = MenuLook::LeftLabel(frame, "languageCaption", {-5.2f + shift, kFirstBoxY - 4 * kBoxStep},
                                                   s_TextData::options_language, 3.0f);
    options->buttonLanguage = MenuLook::Button(frame, "buttonLanguage", {-0.9f + shift, kFirstBoxY - 4 * kBoxStep, 0},
                                               {3.0f, 0.66f}, s_TextData::options_languageName,
                                               [options] { options->NextLanguage(); });
    // The two bottom buttons take no shift, so they stay centred on the plate at either width. The
    // backs panel is not linked yet at this point; MakeOptionsWithBacks does that once both panels
    // exist.
    options->buttonChooseBack = MenuLook::Button(frame, "buttonChooseBack", {-2.3f, -3.75f, 0}, kWideButton,
                                                 s_TextData::options_buttonBacksPanel,
                                                 [options] { options->GoToChooseBack(); });
    options->buttonApply = MenuLook::Button(frame, "buttonApply", {2.3f, -3.75f, 0}, kWideButton,
                                            s_TextData::options_buttonApply, [options] { options->Close(); });
    return options;
}

s_BacksPanel* MakeBacksPanel(platform::Transform& iScreenRoot)
{
    // The third rank, 6200, puts this panel above the options at 6100 from which it is opened.
    Frame frame = MenuLook::MakeFrame(iScreenRoot, "BacksPanel", {12.4f, 6.6f}, MenuLook::kThirdPanelOrder,
                                      s_Const::panelSpeedFast);
    auto* backs = AddOwner<s_BacksPanel>(frame);
    backs->titleCaption = MenuLook::Label(frame, "titleCaption", {0, 2.65f, 0}, s_TextData::backsPanel_title, 11,
                                          WidgetTemplates::kCaptionColor);
    constexpr Vector2 kBack{1.6f, 2.24f};
    constexpr float kStep = 2.25f;
    for (int i = 0; i < s_Const::backsCount; ++i) {
        // Centres the row for any count: five backs would stand at -4.5, -2.25, 0, 2.25 and 4.5,
        // four at -3.375, -1.125, 1.125 and 3.375. The halving is done in floats, because a
        // whole-number half would push an even row off the middle. Backs 1.6 wide leave gaps of
        // 0.65.
        const float x = kStep * (static_cast<float>(i) - static_cast<float>(s_Const::backsCount - 1) / 2);
        // The back gets one order more than its mark below, so the mark of the chosen back is
        // drawn behind the card. The text record is empty because the picture takes the place of
        // words.
        s_Button* button = WidgetTemplates::MakeButton(*frame.root, *frame.content, "backButton", {x, 0.3f, 0}, kBack,
                                                       txt_Button{}, frame.order + 1);
        // The button is the back itself.
        const platform::SpritePtr back = platform::SpriteLibrary::Get("cards/back_" + std::to_string(i));
        button->ignoreTemplate = true;
        // Both states share one sprite, so the back is the same picture whether the button is
        // enabled or not. It is also set on the renderer directly, without waiting for a change of
        // state.
        button->pEnabledSprite = back;
        button->pDisabledSprite = back;
        button->sprRend->SetSprite(back);
        // The index is captured by value, so each button keeps its own number after the loop has
        // ended. It is the same number that names the sprite.
        button->onClick.push_back([backs, i] { backs->ChooseBack(i); });
        backs->backsButtons.emplace_back(button);
        platform::SpriteRenderer* tick = Picture(*frame.content, "checkedBack", "menu/back_frame", {x, 0.3f, 0},
                                                 frame.order);
        // The marks start hidden. Both lists grow by one in each pass, so backsButtons[i] and
        // checkedBacks[i] belong to the same back; skipping an entry in one list would break that
        // match.
        tick->gameObject().SetActive(false);
        backs->checkedBacks.emplace_back(&tick->gameObject());
    }
    backs->buttonApply = MenuLook::Button(frame, "buttonApply", {0, -2.45f, 0}, kWideButton,
                                          s_TextData::backsPanel_buttonApply, [backs] { backs->Close(); });
    return backs;
}

s_Options* MakeOptionsWithBacks(platform::Transform& iScreenRoot, bool iWithDifficulties)
{
    s_Options* options = MakeOptionsPanel(iScreenRoot, iWithDifficulties);
    s_BacksPanel* backs = MakeBacksPanel(iScreenRoot);
    // The two panels are siblings below the screen root, and neither builds the other. The links
    // run both ways, so they can be set only now that both exist.
    options->backsPanel = backs;
    backs->options = options;
    return options;
}

s_NewGame* MakeNewGamePanel(platform::Transform& iScreenRoot)
{
    Frame frame = MenuLook::MakeFrame(iScreenRoot, "NewGame", {13, 8}, MenuLook::kPanelOrder, s_Const::panelSpeedFast);
    auto* newGame = AddOwner<s_NewGame>(frame);
    newGame->titleCaption = MenuLook::Label(frame, "titleCaption", {0, 3.3f, 0}, s_TextData::newGame_title, 12,
                                            WidgetTemplates::kCaptionColor);
    newGame->hintCaption = MenuLook::Label(frame, "hintCaption", {0, 2.45f, 0}, s_TextData::newGame_hint, 11.4f,
                                           WidgetTemplates::kLabelColor);
    // Addresses of fields and pointers to members let one loop build all three modes. The timed
    // button runs Hard, as the timed caption goes with the Hard kind in the options.
    const struct {
        const char* name;
        const txt_Button* button;
        const txt_Text* caption;
        void (s_NewGame::*action)();
        Ref<s_Button>* buttonField;
        Ref<platform::TextLabel>* captionField;
    } modes[] = {
        {"normalButton", &s_TextData::newGame_buttonNormal, &s_TextData::newGame_normal, &s_NewGame::Normal,
         &newGame->normalButton, &newGame->normalCaption},
        {"timedButton", &s_TextData::newGame_buttonTimed, &s_TextData::newGame_timed, &s_NewGame::Hard,
         &newGame->timedButton, &newGame->timedCaption},
        {"relaxedButton", &s_TextData::newGame_buttonRelaxed, &s_TextData::newGame_relaxed, &s_NewGame::Relaxed,
         &newGame->relaxedButton, &newGame->relaxedCaption},
    };
    for (int i = 0; i < 3; ++i) {
        // The columns stand at -4, 0 and 4. Buttons 3.4 wide leave gaps of 0.6 and captions 3.6
        // wide gaps of 0.4, so wider texts need a larger step and a wider plate.
        const float x = 4.0f * static_cast<float>(i - 1);
        // The table ends with this function, so the handler copies the member pointer out of the
        // entry; keeping this reference would leave it dangling by the time of a click.
        const auto& mode = modes[i];
        *mode.buttonField = MenuLook::Button(frame, mode.name, {x, 1.1f, 0}, {3.4f, 0.9f}, *mode.button,
                                             [newGame, action = mode.action] { (newGame->*action)(); });
        *mode.captionField = MenuLook::Label(frame, "modeCaption", {x, -0.35f, 0}, *mode.caption, 3.6f,
                                             WidgetTemplates::kLabelColor);
    }
    // This box has the same kind as the tutorial box of the options, but a caption text of its
    // own.
    newGame->tutorialCheckBox = Check(frame, "tutorialCheckBox", {-2.2f, -2.55f}, TCheckBoxName::Tutorial,
                                      s_TextData::newGame_tutorial, 5, newGame->tutorialCaption);
    return newGame;
}

s_ChoosePlayer* MakeChoosePlayerPanel(platform::Transform& iScreenRoot)
{
    Frame frame = MenuLook::MakeFrame(iScreenRoot, "ChoosePlayer", {9.4f, 9.6f}, MenuLook::kPanelOrder,
                                      s_Const::panelSpeedSlow);
    auto* list = AddOwner<s_ChoosePlayer>(frame);
    list->titleCaption = MenuLook::Label(frame, "titleCaption", {0, 4.05f, 0}, s_TextData::choosePlayer_title, 8.6f,
                                         WidgetTemplates::kCaptionColor);
    // These corners bound the name lines, in the units of the content. The collider, the inset's
    // position and the lines are worked out from them and follow a change; the slider and the
    // buttons have fixed places and do not.
    list->areaMin = {-4.0f, -2.3f};
    list->areaMax = {2.8f, 3.3f};
    const float middleX = (list->areaMin.x + list->areaMax.x) / 2;
    const float width = list->areaMax.x - list->areaMin.x;
    // The count is read from the component, another reason to add the owner before the layout. The
    // area is 5.6 high, so eight lines, for example, would get 0.7 each.
    const float lineHeight = (list->areaMax.y - list->areaMin.y) / static_cast<float>(list->count);

    // One tagged object with a collider stands for the whole list, instead of one for each line.
    // It is centred at (-0.6, 0.5) and measures 6.8 by 5.6, exactly the area that the lines divide
    // among them.
    GameObject* area = GameObject::Create("names", &frame.content->transform());
    area->SetTag(std::string(Tags::ChoosePlayer));
    area->transform().SetLocalPosition({middleX, (list->areaMin.y + list->areaMax.y) / 2, 0});
    area->AddComponent<platform::BoxCollider2D>()->size = list->areaMax - list->areaMin;
    Picture(*frame.content, "namesInset", "menu/list_inset", {middleX, (list->areaMin.y + list->areaMax.y) / 2, 0},
            frame.order);
    platform::SpriteRenderer* bar = Picture(*frame.content, "lightObj", "menu/line_light", {middleX, 0, 0},
                                            frame.order);
    // The bar starts hidden at height 0, with only its x settled. It has to be moved to the height
    // of a line before it is shown.
    bar->gameObject().SetActive(false);
    list->lightObj = &bar->gameObject();
    for (int i = 0; i < list->count; ++i) {
        // Half a line is added to reach the middle of the line and not its upper edge. With eight
        // lines of 0.7 the first lies at 3.3 - 0.35 = 2.95 and the last at -1.95, half a line
        // above the lower edge.
        const float y = list->areaMax.y - lineHeight * (static_cast<float>(i) + 0.5f);
        platform::TextLabel* line = WidgetTemplates::MakeLabel(*frame.content, "nameLine", {middleX, y, 0},
                                                               list->fontSize, list->defaultColor, frame.order + 2);
        line->SetRectSize({width - 0.3f, 0});
        // The lines are made once, as many as fit the page, and begin hidden.
        line->gameObject().SetActive(false);
        // The keyboard reaches the line through its focus.
        auto* focusable = line->gameObject().AddComponent<s_ProfileLine>();
        focusable->list = list;
        // This is the row on the page counted from the top, not a place in the whole list of
        // players. It equals the line's index in namesText, because the lines are added in the
        // same order.
        focusable->line = i;
        // The mark is a child of the line, so it moves and disappears with it. Its order is one
        // above that of the text.
        platform::SpriteRenderer* ring = Picture(line->gameObject(), "focusMark", "menu/line_focus", {0, 0, 0},
                                                 frame.order + 3);
        ring->gameObject().SetActive(false);
        focusable->focusMark = &ring->gameObject();
        list->namesText.emplace_back(line);
    }
    s_VerticalTrackBar* slider = WidgetTemplates::MakeListSlider(*frame.content, "sVertTb", {3.75f, 0.17f, 0},
                                                                 frame.order);
    // The slider reports which line comes first, and the list fills its page from there. The list
    // in turn keeps the slider and its drag button, so each side can reach the other.
    slider->onFirstLine = [list](int first) { list->UpdatePageLines(first); };
    list->sVertTb = slider;
    list->scrollButton = slider->drag;

    // Three buttons 2.6 wide at steps of 2.9 leave gaps of 0.3 between them.
    list->sBtn_choose = MenuLook::Button(frame, "sBtn_choose", {-2.9f, -3.55f, 0}, kButton,
                                         s_TextData::choosePlayer_buttonChoose, [list] { list->ChooseCurrent(); });
    list->sBtn_create = MenuLook::Button(frame, "sBtn_create", {0, -3.55f, 0}, kButton,
                                         s_TextData::choosePlayer_buttonCreate, [list] { list->CreateNew(); });
    list->sBtn_delete = MenuLook::Button(frame, "sBtn_delete", {2.9f, -3.55f, 0}, kButton,
                                         s_TextData::choosePlayer_buttonDelete, [list] { list->DeleteCurrent(); });
    return list;
}

s_EnterName* MakeEnterNamePanel(platform::Transform& iScreenRoot)
{
    // This panel is of the second rank, so it lies over the player list at 6000.
    Frame frame = MenuLook::MakeFrame(iScreenRoot, "EnterName", {9.4f, 5.0f}, MenuLook::kSecondPanelOrder,
                                      s_Const::panelSpeedSlow);
    auto* entry = AddOwner<s_EnterName>(frame);
    entry->titleCaption = MenuLook::Label(frame, "titleCaption", {0, 1.7f, 0}, s_TextData::enterName_title, 8.6f,
                                          WidgetTemplates::kCaptionColor);
    Picture(*frame.content, "field", "menu/field", {0, 0.35f, 0}, frame.order);
    // Drawn large and scaled down, so maxWidth (in the label's own units) fits the field.
    constexpr float kFieldScale = 0.42f;
    // Sizes inside this label shrink by the scale: text 10 units wide in the label covers 4.2
    // units on the plate. Compare a width with the field only after that step.
    platform::TextLabel* typed = WidgetTemplates::MakeLabel(*frame.content, "txtEdit", {-3.55f, 0.35f, 0}, 100,
                                                            WidgetTemplates::kCaptionColor, frame.order + 2);
    typed->SetAlignment(platform::TextAlignment::MiddleLeft);
    typed->transform().SetLocalScale({kFieldScale, kFieldScale, 1});
    entry->txtEdit = typed;
    // The field component sits on the label's own object and is told its panel, in the way the
    // profile lines are told their list.
    auto* field = typed->gameObject().AddComponent<s_NameField>();
    field->entry = entry;
    // The caret hangs below the content and not below the scaled label, so its position is in
    // plate units, and a text width measured in the label must be multiplied by 0.42 before it
    // moves the caret. It starts 0.05 to the right of the label's position and is drawn above the
    // text.
    platform::SpriteRenderer* caret = Picture(*frame.content, "blinkTr", "menu/caret", {-3.5f, 0.35f, 0},
                                              frame.order + 3);
    caret->gameObject().SetActive(false);
    entry->blinkTr = &caret->gameObject();
    entry->buttonOk = MenuLook::Button(frame, "buttonOk", {-1.9f, -1.45f, 0}, kButton, s_TextData::enterName_buttonOk,
                                       [entry] { entry->Apply(); });
    entry->buttonCancel = MenuLook::Button(frame, "buttonCancel", {1.9f, -1.45f, 0}, kButton,
                                           s_TextData::enterName_buttonCancel, [entry] { entry->Close(); });
    return entry;
}

s_Credits* MakeCreditsPanel(platform::Transform& iScreenRoot)
{
    // The empty size means a frame without a plate, which leaves the nearly opaque shadow as the
    // ground behind the lines.
    Frame frame = MenuLook::MakeFrame(iScreenRoot, "Credits", {}, MenuLook::kPanelOrder, s_Const::panelSpeedFast);
    frame.panel->shadowAlpha = 0.96f;
    // The credits cover the screen: nothing lies beside them.
    frame.panel->closeOnClickOutside = false;
    // The close handler is still set here, so the frame can ask for closing in other ways than a
    // click outside.
    auto* credits = AddOwner<s_Credits>(frame);
    // Outside the faded content: the lines keep their own alpha as they rise.
    GameObject* column = GameObject::Create("sTr", &frame.root->transform());
    // Nothing is put into the column here; the component only receives its transform.
    credits->sTr = &column->transform();
    Picture(*frame.content, "ornament", "menu/credits_ornament", {0, 4.55f, 0}, frame.order);
    credits->buttonBack = MenuLook::Button(frame, "buttonBack", {7.6f, -4.55f, 0}, kButton,
                                           s_TextData::credits_buttonClose, [credits] { credits->Close(); });
    return credits;
}

s_Pause* MakePause(platform::Transform& iScreenRoot)
{
    // The in-game menu, the options and the backs all hang below this one object, which carries
    // the pause component.
    GameObject* root = GameObject::Create("Pause", &iScreenRoot);
    auto* pause = root->AddComponent<s_Pause>();
    Frame frame = MenuLook::MakeFrame(root->transform(), "IGM", {6.0f, 7.0f}, MenuLook::kPanelOrder,
                                      s_Const::panelSpeedSlow);
    // Only its buttons leave the in-game menu; the cancel key goes back to the game.
    frame.panel->closeOnClickOutside = false;
    auto* menu = AddOwner<s_IGM>(frame);
    const struct {
        const char* name;
        const txt_Button* text;
        void (s_IGM::*action)();
        Ref<s_Button>* field;
    } buttons[] = {
        {"sButtonContinue", &s_TextData::igm_buttonContinue, &s_IGM::Continue, &menu->sButtonContinue},
        {"sButtonReplay", &s_TextData::igm_buttonReplay, &s_IGM::Replay, &menu->sButtonReplay},
        {"sButtonOptions", &s_TextData::igm_buttonOptions, &s_IGM::Options, &menu->sButtonOptions},
        {"sButtonMap", &s_TextData::igm_buttonMap, &s_IGM::Map, &menu->sButtonMap},
        {"sButtonExit", &s_TextData::igm_buttonExit, &s_IGM::Exit, &menu->sButtonExit},
    };
    // The rows lie at 2.4, 1.2, 0, -1.2 and -2.4. With a height of 0.9 the last button ends at
    // -2.85, inside the plate's lower edge at -3.5, but a sixth row at -3.6 would not fit.
    for (int i = 0; i < 5; ++i) {
        const auto& entry = buttons[i];
        *entry.field = MenuLook::Button(frame, entry.name, {0, 2.4f - 1.2f * static_cast<float>(i), 0}, {4.2f, 0.9f},
                                        *entry.text, [menu, action = entry.action] { (menu->*action)(); });
    }
    pause->sIgm = menu;
    // The pause takes the narrow options, 11.6 wide and without difficulties. They and the backs
    // have orders 6100 and 6200, so both open over the in-game menu at 6000.
    s_Options* options = MakeOptionsWithBacks(root->transform(), false);
    pause->sOptions = options;
    // The backs panel is taken from the link that MakeOptionsWithBacks has set, so this works only
    // after that call. The pause and its menu share the same options object.
    pause->sBacksPanel = options->backsPanel;
    menu->options = options;
    return pause;
}

} // namespace MenuTemplates
