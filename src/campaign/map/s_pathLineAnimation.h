#pragma once

#include "platform/scene/Component.h"

#include <vector>

class s_pathLine;

// Now and then a wave runs along the path: each dot in turn blinks.
class s_pathLineAnimation : public platform::Component {
public:
    // Seconds between waves, drawn afresh each time.
    float intervalMin = 4;
    float intervalMax = 6;
    // Dots per second the wave runs.
    float speed = 2.5f;
    float blinkLevel = 0.2f;
    float blinkSpeed = 5;

    // Shows the dots up to level iLastOpened and starts the waves.
    void StartAnimation(int iLastOpened);
    const std::vector<s_pathLine*>& Pieces() const { return pieces; }

private:
    platform::Routine IWaves();

    std::vector<s_pathLine*> pieces;
    bool running = false;
};
