#include "table/roots/s_Roots.h"

#include "platform/scene/Statics.h"

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Roots::instance.Reset(); });
    return true;
}();
} // namespace

void s_Roots::StartRootsAnim() {}

bool s_Roots::isRootsAnimNow()
{
    return false;
}

void s_Roots::Hit() {}
