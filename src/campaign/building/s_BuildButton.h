#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class s_Building;
class s_Button;

// A build button of the building screen: the building's icon, its mana price and the button
// that buys it. Disabled, with the grey icon, grey bottle and the not-available price colour,
// while the profile's mana is short.
class s_BuildButton : public platform::Component {
public:
    platform::Ref<s_Button> button;
    platform::Ref<s_Building> buildingTarget;
    // Instead of a target: the thing the purchase takes away.
    platform::Ref<s_Building> destroyTarget;
    platform::Ref<platform::GameObject> iconObj, iconObj_gs;
    platform::Ref<platform::TextLabel> priceTxt;
    platform::Ref<platform::SpriteRenderer> manaSprRend;
    int price = 5;
    bool completed = false;

    // The building this button acts on, either kind.
    s_Building* Target() const;
    // Enabled state, price and icons from the profile's mana, then the target's look.
    void UpdateButton();
    void UpdateTargets();
    void DoPreviewUpdate(bool iOn);
    // Price colour and bottle in use now (after UpdateButton).
    platform::Color PriceColor() const;
};
