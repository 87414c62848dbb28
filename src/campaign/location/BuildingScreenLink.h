#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// What the table asks of its location's building screen, which is built above the table: the
// results read the next building's price and lead to the screen through this.
class BuildingScreenLink : public platform::Component {
public:
    // The price read when every building of the location is built.
    static constexpr int kEverythingBuilt = 99999;

    static inline platform::Ref<BuildingScreenLink> instance;

    // The mana price of the next building in order; kEverythingBuilt when all are built.
    virtual int GetLowestBuildingPrice() const = 0;
    // Brings the building screen in over the location.
    virtual void Show() = 0;
};
