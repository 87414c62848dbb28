/*
 * Builds the object tree a panel stands on and wires its shadow and content into the s_Panel,
 * which later fades and scales them. The frame comes back hidden, ready for widgets to be added
 * under content before the panel is opened.
 */
#include "ui/panels/PanelFrame.h"

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "ui/panels/s_Panel.h"
#include "ui/widgets/WidgetTemplates.h"

#include <cmath>

namespace {
// The shadow's picture is 0.64 x 0.36 units: this covers any screen shape the camera shows.
constexpr float kShadowScale = 60;
} // namespace

PanelFrame PanelFrame::Make(platform::Transform& iParent, const char* iName, platform::Vector2 iSize, int iOrder,
                            float iSpeed)
{
    using platform::GameObject;
    PanelFrame frame;
    frame.order = iOrder;
    frame.root = GameObject::Create(iName, &iParent);
    frame.panel = frame.root->AddComponent<s_Panel>();
    frame.panel->speed = iSpeed;
    GameObject* shade = GameObject::Create("shadowRend", &frame.root->transform());
    shade->transform().SetLocalScale({kShadowScale, kShadowScale, 1});
    auto* shadow = shade->AddComponent<platform::SpriteRenderer>(WidgetTemplates::ShadowSprite());
    // With iOrder 10 the shadow sorts at 8 and the plate at 9, which leaves 10 and up for the
    // widgets.
    shadow->SetSortingOrder(iOrder - 2);
    // Starts invisible; s_Panel::Apply raises the alpha as the panel opens.
    shadow->SetColor({1, 1, 1, 0});
    frame.panel->shadow = shadow;
    frame.content = GameObject::Create("objTr", &frame.root->transform());
    frame.panel->content = frame.content;
    // Both sides must be positive. Without a plate there is no hit area between the widgets, so a
    // click there counts as beside the panel.
    if (iSize.x > 0 && iSize.y > 0) {
        GameObject* plate = GameObject::Create("plate", &frame.content->transform());
        // The sprite's size is given in whole hundredths of a unit: a width of 4.2 becomes 420.
        // Rounding keeps a product just under a whole number from losing one.
        plate
            ->AddComponent<platform::SpriteRenderer>(WidgetTemplates::PlateSprite(
                static_cast<int>(std::lround(iSize.x * 100)), static_cast<int>(std::lround(iSize.y * 100))))
            ->SetSortingOrder(iOrder - 1);
        plate->AddComponent<platform::BoxCollider2D>()->size = iSize;
    }
    frame.root->SetActive(false);
    return frame;
}
