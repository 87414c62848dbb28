#include "campaign/tutorial/s_Tutorial.h"

#include "platform/scene/Statics.h"

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Tutorial::instance.Reset(); });
    return true;
}();
} // namespace

bool s_Tutorial::CheckForTutorialAction(TTutorialAction, const platform::Object*)
{
    return true;
}
