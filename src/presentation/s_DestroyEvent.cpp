/*
 * Registers a named operation on waking, through which a clip's event destroys the object.
 */
#include "presentation/s_DestroyEvent.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

void s_DestroyEvent::Awake()
{
    DefineOperation("OnFinishEvent", [this] { OnFinishEvent(); });
}

void s_DestroyEvent::OnFinishEvent()
{
    platform::Destroy(&gameObject());
}
