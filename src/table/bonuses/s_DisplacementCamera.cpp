/*
 * Registers, during static initialisation, a reset that puts the distortion count back to zero.
 */
#include "table/bonuses/s_DisplacementCamera.h"

#include "platform/scene/Statics.h"

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_DisplacementCamera::displacementsCount = 0; });
    return true;
}();
} // namespace
