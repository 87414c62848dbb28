#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

// A root piece's end: its splinters fly off in an arc and fall away while a puff of earth
// settles; the burst object goes once the earth has settled.
class s_SplintersExplosion : public platform::Component {
public:
    // Starts by itself on its first frame.
    bool autoStart = false;
    // How long the earth takes to settle, in seconds.
    float settleTime = 1.2f;

    void StartExplosion();

protected:
    void Start() override;

private:
    platform::Routine ISettle();

    bool started = false;
};
