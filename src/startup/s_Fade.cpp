/*
 * Changes screen in a single call: ChangeScene stores the target name and FadeOut consumes it,
 * with the leave hook and the flag reset run before the load.
 */
#include "startup/s_Fade.h"

#include "platform/diag/Assert.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "startup/s_Common.h"

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Fade::newScene.clear(); });
    return true;
}();
} // namespace

void s_Fade::ChangeScene(const std::string& iNewScene, float iSpeed, bool blockingInput)
{
    newScene = iNewScene;
    FadeOut(iSpeed, blockingInput);
}

void s_Fade::FadeOut(float, bool)
{
    if (newScene.empty()) return;
    auto& runtime = platform::Runtime::Current();
    VM_ASSERT(runtime.HasScene(newScene), "no screen of that name is registered");
    if (onLeaveScene) onLeaveScene();
    s_Common::ClearFlags();
    runtime.LoadScene(newScene);
    // Cleared only after the load has used it; a FadeOut with no new target then does nothing.
    newScene.clear();
}

void s_Fade::FadeIn(float)
{
}
