/*
 * Matches a build button's look to the profile's mana and passes its completed flag and preview on
 * to the building it acts on.
 */
#include "campaign/building/s_BuildButton.h"

#include "campaign/building/s_Building.h"
#include "campaign/building/s_BuildingScreen.h"
#include "profile/s_Player.h"
#include "ui/widgets/s_Button.h"

// buildingTarget wins if both are set. The result is null if neither is, so callers test it.
s_Building* s_BuildButton::Target() const
{
    if (auto* target = buildingTarget.get()) return target;
    return destroyTarget.get();
}

void s_BuildButton::UpdateButton()
{
    const TDifficultyData* data = s_Player::CurrentData();
    // A missing profile counts as too little mana. An exact match is enough: price 5 with mana 5
    // stays enabled.
    const bool shortOfMana = !data || data->mana < price;
    if (auto* b = button.get()) b->SetDisabled(shortOfMana);
    const s_BuildingScreen* screen = s_BuildingScreen::instance.get();
    if (auto* label = priceTxt.get()) {
        label->SetText("x" + std::to_string(price));
        // Colours and bottle sprites belong to the screen, so without one they stay unchanged.
        if (screen) label->SetColor(shortOfMana ? screen->naPriceColor : screen->defaultPriceColor);
    }
    if (auto* bottle = manaSprRend.get(); bottle && screen)
        bottle->SetSprite(shortOfMana ? screen->spriteMana_gs : screen->spriteMana);
    if (auto* icon = iconObj.get()) icon->SetActive(!shortOfMana);
    if (auto* icon = iconObj_gs.get()) icon->SetActive(shortOfMana);
    UpdateTargets();
}

void s_BuildButton::UpdateTargets()
{
    if (s_Building* target = Target()) target->SetCompleted(completed);
}

void s_BuildButton::DoPreviewUpdate(bool iOn)
{
    if (s_Building* target = Target()) target->DoPreview(iOn);
}

platform::Color s_BuildButton::PriceColor() const
{
    const auto* label = priceTxt.get();
    return label ? label->color() : platform::Color{};
}
