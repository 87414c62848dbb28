/*
 * Sends a burst's splinters flying, plays its dust and destroys the burst object after settleTime.
 */
#include "table/roots/s_SplintersExplosion.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "table/roots/s_Splinter.h"

void s_SplintersExplosion::Start()
{
    if (autoStart) StartExplosion();
}

void s_SplintersExplosion::StartExplosion()
{
    // Start and the dying root piece can both ask; the second request does nothing.
    if (started) return;
    started = true;
    // Fly detaches the splinters, so they outlive this object.
    for (s_Splinter* splinter : GetComponentsInChildren<s_Splinter>(true)) splinter->Fly();
    for (platform::ParticleSystem* dust : GetComponentsInChildren<platform::ParticleSystem>(true)) dust->Play();
    StartRoutine(ISettle());
}

platform::Routine s_SplintersExplosion::ISettle()
{
    co_await platform::Seconds{settleTime};
    platform::Destroy(&gameObject());
}
