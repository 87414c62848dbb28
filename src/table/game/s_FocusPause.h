#pragma once

#include "platform/scene/Component.h"

// On the timed difficulty the move timer must not run out while the player is in another window:
// the game stands still (time scale 0) while the window has lost the keyboard focus, and goes on
// at the scale it had when the focus comes back.
class s_FocusPause : public platform::Component {
protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Resume();

    bool paused = false;
    float scaleBefore = 1;
};
