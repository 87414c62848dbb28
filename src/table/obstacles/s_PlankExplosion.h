#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

// A self-contained burst: its particles and clips play once for 1/speed seconds, then the
// object removes itself. The plank's burst; the ice and shield bursts build on it, and the
// armour's and the wall's breaking use it as it is.
class s_PlankExplosion : public platform::Component {
public:
    float speed = 0.5f;

protected:
    void Start() override;
    // The moment the burst begins, before its pictures play.
    virtual void OnBurst() {}

private:
    platform::Routine ILive();
};
