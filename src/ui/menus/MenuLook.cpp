/*
 * Builds the frames, buttons and labels of the menu panels and refreshes their words. MakeFrame
 * comes first, because Button, Label and LeftLabel put their parts below the frame's content and
 * take their sorting order from it. Apply renews captions later, and FeedSliders passes the
 * pointer to the volume sliders of one panel.
 */
#include "ui/menus/MenuLook.h"

#include "audio/s_Audio.h"
#include "core/Tags.h"
#include "platform/input/Input.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"
#include "ui/widgets/s_HorizontalTrackBar.h"

#include <cmath>

using platform::GameObject;

namespace MenuLook {

Frame MakeFrame(platform::Transform& iParent, const char* iName, platform::Vector2 iSize, int iOrder, float iSpeed)
{
    return PanelFrame::Make(iParent, iName, iSize, iOrder, iSpeed);
}

s_Button* Button(const Frame& iFrame, const char* iName, platform::Vector3 iAt, platform::Vector2 iSize,
                 const txt_Button& iText, std::function<void()> iAction)
{
    s_Button* button = WidgetTemplates::MakeButton(*iFrame.root, *iFrame.content, iName, iAt, iSize, iText,
                                                   iFrame.order);
    // The caption box leaves 0.1 units free on each side: a button 3.6 wide gets a box of 3.4.
    button->txt->SetRectSize({iSize.x - 0.2f, 0});
    button->onClick.push_back(std::move(iAction));
    return button;
}

platform::TextLabel* Label(const Frame& iFrame, const char* iName, platform::Vector3 iAt, const txt_Text& iText,
                           float iWidth, platform::Color iColor)
{
    platform::TextLabel* label = WidgetTemplates::MakeLabel(*iFrame.content, iName, iAt, iColor, iFrame.order + 2,
                                                            iText);
    label->SetRectSize({iWidth, 0});
    return label;
}

platform::TextLabel* LeftLabel(const Frame& iFrame, const char* iName, platform::Vector2 iLeft, const txt_Text& iText,
                               float iWidth)
{
    // Label places the middle of the box, so the left edge is moved by half the width: left -5.2
    // with width 3.6 gives a middle of -3.4.
    platform::TextLabel* label = Label(iFrame, iName, {iLeft.x + iWidth / 2, iLeft.y, 0}, iText, iWidth,
                                       WidgetTemplates::kCaptionColor);
    label->SetAlignment(platform::TextAlignment::MiddleLeft);
    return label;
}

void Apply(platform::TextLabel* iLabel, const txt_Text& iText)
{
    // The panel lays its labels out; the record brings the words, size and spacing.
    s_TextData::AssignTextKeepingBox(iLabel, iText);
}

void Apply(s_Button* iButton, const txt_Text& iText)
{
    // A null button is accepted and changes nothing.
    if (!iButton) return;
    Apply(iButton->txt.get(), iText);
    iButton->SetText(iText.text);
}

// The press itself is not tested here, so the caller does that first.
void FeedSliders(const s_Panel& iPanel)
{
    if (!iPanel.TakesInput()) return;
    const platform::Vector2 at = platform::Input::pointerWorld();
    for (const platform::BoxCollider2D* hit : platform::Physics2D::OverlapPointAll(at)) {
        const GameObject& object = hit->gameObject();
        // Other panels may have colliders at the same point, so a hit must carry the tag and lie
        // below this panel; a tagged object without the volume component is passed over.
        if (!object.CompareTag(Tags::Trackbar) || !object.transform().IsChildOf(iPanel.transform())) continue;
        if (auto* volume = object.GetComponent<s_HorizontalTrackBar>()) volume->UpdateMouse(at);
    }
}

void PlayOpenSound()
{
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_panel_open);
}

} // namespace MenuLook
