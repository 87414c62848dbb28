/*
 * Tells how far a group has been bought, all from one scan for its first unbought button, so
 * completion and price agree on where it stands.
 */
#include "campaign/building/s_BuildGroup.h"

#include "campaign/building/s_BuildButton.h"
#include "campaign/location/BuildingScreenLink.h"

bool s_BuildGroup::IsCompleted() const
{
    return GetActualIndex() == static_cast<int>(buttons.size());
}

int s_BuildGroup::GetActualIndex() const
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto* button = buttons[i].get();
        // A null slot counts as bought, so it can't hold the group up.
        if (button && !button->completed) return static_cast<int>(i);
    }
    return static_cast<int>(buttons.size());
}

int s_BuildGroup::GetLowestBuildingPrice() const
{
    const auto index = static_cast<std::size_t>(GetActualIndex());
    if (index >= buttons.size()) return BuildingScreenLink::kEverythingBuilt;
    const auto* button = buttons[index].get();
    return button ? button->price : BuildingScreenLink::kEverythingBuilt;
}
