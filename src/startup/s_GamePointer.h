#pragma once

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

// The game's own pointer, drawn in place of the system's when the options ask for it. It lives
// on the common object, so every screen shows the same one, over everything else, the fader's
// cover included.
class s_GamePointer : public platform::Component {
public:
    static constexpr int kOrder = 32000;

    // The pointer's object under the common object, hidden until the options show it.
    static platform::GameObject& Create(platform::GameObject& iCommon);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Follow();
};
