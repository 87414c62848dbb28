/*
 * Runs a burst from start to removal: Start calls the OnBurst hook, sets the particles and clips
 * going, and leaves ILive to destroy the object after the wait.
 */
#include "table/obstacles/s_PlankExplosion.h"

#include "platform/anim/Animation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/diag/Assert.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

void s_PlankExplosion::Start()
{
    VM_ASSERT(speed > 0, "a burst needs a speed above 0 to end");
    OnBurst();
    for (auto* particles : gameObject().GetComponentsInChildren<platform::ParticleSystem>(false)) particles->Play();
    for (auto* animation : gameObject().GetComponentsInChildren<platform::Animation>(false)) animation->Play();
    StartRoutine(ILive());
}

platform::Routine s_PlankExplosion::ILive()
{
    // The default speed of 0.5 waits 1 / 0.5 = 2 seconds; 0 or less waits 0 instead of dividing by
    // zero.
    co_await platform::Seconds{speed > 0 ? 1 / speed : 0};
    platform::Destroy(&gameObject());
}
