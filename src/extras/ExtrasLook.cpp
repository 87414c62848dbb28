/*
 * Gives the extras' panels one set of building steps: a frame first, then buttons and labels
 * placed on it, all drawn relative to kOrder. The two Apply forms later put a text record into a
 * widget again, the button form passing through the label form.
 */
#include "extras/ExtrasLook.h"

#include "platform/scene/GameObject.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

using platform::GameObject;

namespace ExtrasLook {

Frame MakeFrame(platform::Transform& iParent, const char* iName, platform::Vector2 iSize, float iSpeed)
{
    return PanelFrame::Make(iParent, iName, iSize, kOrder, iSpeed);
}

s_Button* Button(const Frame& iFrame, const char* iName, platform::Vector3 iAt, platform::Vector2 iSize,
                 const txt_Button& iText)
{
    s_Button* button = WidgetTemplates::MakeButton(*iFrame.root, *iFrame.content, iName, iAt, iSize, iText, kOrder);
    // The caption's box stays 0.2 narrower than the button, so a width of 4.8 leaves 4.6 for the
    // words.
    button->txt->SetRectSize({iSize.x - 0.2f, 0});
    return button;
}

platform::TextLabel* Label(GameObject& iParent, const char* iName, platform::Vector3 iAt, const txt_Text& iText,
                           float iWidth)
{
    platform::TextLabel* label = WidgetTemplates::MakeLabel(iParent, iName, iAt, WidgetTemplates::kCaptionColor,
                                                            kOrder + 2, iText);
    label->SetRectSize({iWidth, 0});
    return label;
}

void Apply(platform::TextLabel* iLabel, const txt_Text& iText)
{
    s_TextData::AssignTextKeepingBox(iLabel, iText);
}

void Apply(s_Button* iButton, const txt_Text& iText)
{
    // A null button is skipped here; the label form makes no such check.
    if (!iButton) return;
    Apply(iButton->txt.get(), iText);
    iButton->SetText(iText.text);
}

} // namespace ExtrasLook
