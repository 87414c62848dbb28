/*
 * Links a component to its object and to the current Runtime, which is told of activation, frame
 * requests and routines.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace platform {

Transform& Component::transform() const
{
    return gameObject_->transform();
}

void Component::SetEnabled(bool value)
{
    // Setting the same value again must not activate or deactivate twice.
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is already stored, so isActiveAndEnabled reports it once the object becomes active.
    if (destroying_ || !gameObject_->activeInHierarchy()) return;
    if (value) Runtime::Current().Activate(*this);
    else
        Runtime::Current().Deactivate(*this);
}

bool Component::isActiveAndEnabled() const
{
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::Update()
{
    // Reaching this base body clears the flag; an override that calls it does so too.
    updates_ = false;
}

void Component::LateUpdate()
{
    lateUpdates_ = false;
}

void Component::KeepAwake(bool value)
{
    keepAwake_ = value;
    if (value && gameObject_) Runtime::Current().RequestFrame();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Runtime::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine)
{
    Runtime::Current().routines().Stop(routine);
}

void Component::StopAllRoutines()
{
    Runtime::Current().routines().StopAll(*this);
}

} // namespace platform
