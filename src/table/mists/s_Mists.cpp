#include "table/mists/s_Mists.h"

#include "platform/scene/Statics.h"

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Mists::instance.Reset(); });
    return true;
}();
} // namespace

void s_Mists::StartMistsAnim() {}

bool s_Mists::isMistAnimNow()
{
    const s_Mists* mists = instance.get();
    return mists && mists->isAnimating;
}
