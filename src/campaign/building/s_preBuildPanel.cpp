/*
 * Prepares the purchase panel for one build button and passes the player's choice on. Open keeps a
 * reference to the button, copies its picture, moves the panel over it and stops its collision;
 * Closed, run by the panel's close handler, ends the preview and turns the collision back on.
 * Build turns off the previews, closes the panel and only then hands the button to the building
 * screen.
 */
#include "campaign/building/s_preBuildPanel.h"

#include "campaign/building/s_BuildButton.h"
#include "campaign/building/s_BuildingScreen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Runtime.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

void s_preBuildPanel::Open(s_BuildButton& iButton)
{
    button = &iButton;
    if (auto* buy = buyButton.get()) buy->AssignTextData(&s_TextData::bs_buttonBuy);
    // The icon of an earlier opening is destroyed first, or the pictures would pile up on the
    // panel.
    if (auto* old = iconObj.get()) platform::Destroy(old);
    iconObj.Reset();
    // The icon: the building's picture and price as its button shows them.
    s_Panel* shown = panel.get();
    platform::GameObject* content = shown ? shown->content.get() : nullptr;
    platform::GameObject* icon = platform::GameObject::Create("icon", content ? &content->transform() : &transform());
    icon->transform().SetLocalPosition({-0.75f, 0.15f, 0});
    if (const auto* source = iButton.iconObj.get())
        if (const auto* picture = source->GetComponent<platform::SpriteRenderer>()) {
            auto* copy = icon->AddComponent<platform::SpriteRenderer>(picture->sprite());
            copy->SetSortingOrder(picture->sortingOrder() + 20);
            const auto scale = source->transform().localScale();
            icon->transform().SetLocalScale({scale.x * 1.25f, scale.y * 1.25f, 1});
        }
    iconObj = icon;
    transform().SetPosition({iButton.transform().position().x, kPanelY, 0});
    if (auto* clicked = iButton.button.get()) clicked->EnableCollision(false);
    if (shown) {
        // This follows the icon's replacement, so the new renderer is already in place when the
        // fader collects.
        shown->RecollectFader();
        // Clearing keeps one handler per opening; without it a third opening would run Closed
        // three times.
        shown->onClosed.clear();
        platform::Ref<s_preBuildPanel> self(this);
        shown->onClosed.push_back([self] {
            if (self) self->Closed();
        });
        shown->Open();
    }
}

void s_preBuildPanel::Build()
{
    s_BuildingScreen* screen = s_BuildingScreen::instance.get();
    if (screen) screen->TurnOffAllPreviews();
    s_BuildButton* chosen = button.get();
    if (auto* shown = panel.get()) shown->Close();
    if (screen && chosen) screen->DoBuild(*chosen);
}

void s_preBuildPanel::Closed()
{
    s_BuildButton* chosen = button.get();
    if (!chosen) return;
    chosen->DoPreviewUpdate(false);
    if (auto* clicked = chosen->button.get()) clicked->EnableCollision(true);
}
