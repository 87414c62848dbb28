/*
 * Starts one routine that waits out the delay and then destroys the object.
 */
#include "presentation/s_DestroyTime.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

void s_DestroyTime::Start()
{
    StartRoutine(ILive());
}

platform::Routine s_DestroyTime::ILive()
{
    co_await platform::Seconds{time};
    platform::Destroy(&gameObject());
}
