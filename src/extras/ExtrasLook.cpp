#include "extras/ExtrasLook.h"

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

#include <cmath>

using platform::GameObject;

namespace ExtrasLook {

namespace {
// The shadow's picture is 0.64 x 0.36 units: this covers any screen shape the camera shows.
constexpr float kShadowScale = 60;
} // namespace

Frame MakeFrame(platform::Transform& iParent, const char* iName, platform::Vector2 iSize, float iSpeed)
{
    Frame frame;
    frame.root = GameObject::Create(iName, &iParent);
    frame.panel = frame.root->AddComponent<s_Panel>();
    frame.panel->speed = iSpeed;
    GameObject* shade = GameObject::Create("shadowRend", &frame.root->transform());
    shade->transform().SetLocalScale({kShadowScale, kShadowScale, 1});
    auto* shadow = shade->AddComponent<platform::SpriteRenderer>(WidgetTemplates::ShadowSprite());
    shadow->SetSortingOrder(kOrder - 2);
    shadow->SetColor({1, 1, 1, 0});
    frame.panel->shadow = shadow;
    frame.content = GameObject::Create("objTr", &frame.root->transform());
    frame.panel->content = frame.content;
    GameObject* plate = GameObject::Create("plate", &frame.content->transform());
    plate
        ->AddComponent<platform::SpriteRenderer>(WidgetTemplates::PlateSprite(
            static_cast<int>(std::lround(iSize.x * 100)), static_cast<int>(std::lround(iSize.y * 100))))
        ->SetSortingOrder(kOrder - 1);
    // A click on the plate between the widgets stays on the panel.
    plate->AddComponent<platform::BoxCollider2D>()->size = iSize;
    frame.root->SetActive(false);
    return frame;
}

s_Button* Button(const Frame& iFrame, const char* iName, platform::Vector3 iAt, platform::Vector2 iSize,
                 const txt_Button& iText)
{
    s_Button* button = WidgetTemplates::MakeButton(*iFrame.root, *iFrame.content, iName, iAt, iSize, iText, kOrder);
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
    if (!iLabel) return;
    const platform::Vector2 box = iLabel->rectSize();
    const platform::TextAlignment alignment = iLabel->alignment();
    s_TextData::AssignText(iLabel->gameObject(), iText);
    iLabel->SetRectSize(box);
    iLabel->SetAlignment(alignment);
}

void Apply(s_Button* iButton, const txt_Text& iText)
{
    if (!iButton) return;
    Apply(iButton->txt.get(), iText);
    iButton->SetText(iText.text);
}

} // namespace ExtrasLook
