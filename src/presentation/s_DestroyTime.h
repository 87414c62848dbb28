#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

// Destroys its object `time` seconds of game time after it first becomes active. It waits
// as a timed routine, so the loop may sleep meanwhile.
class s_DestroyTime : public platform::Component {
public:
    float time = 1;

protected:
    void Start() override;

private:
    platform::Routine ILive();
};
