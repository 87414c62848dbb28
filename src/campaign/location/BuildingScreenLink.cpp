/*
 * Registers a callback with Statics that empties the shared BuildingScreenLink reference.
 */
#include "campaign/location/BuildingScreenLink.h"

#include "platform/scene/Statics.h"

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { BuildingScreenLink::instance.Reset(); });
    return true;
}();
} // namespace
