#pragma once

#include "platform/scene/Component.h"
#include "platform/window/Window.h"

#include <string>
#include <string_view>

// The start-up step: reads the common settings and the profile, caps the drawing size of a
// screen wider than the design, measures the shader level and goes on to the splash, the main
// menu or (for a player who has reached the map before) the map. Low quality changes only the
// widgets' looks; start-up goes on as usual.
class s_ChangeResolution : public platform::Component {
public:
    static constexpr std::string_view kScene = "ChangeResolution";
    // Where start-up goes from here: "Map" when the stored startatmap is on, else the splash
    // when it is shown, else "MainMenu".
    static std::string NextScene();

    static void Build();

protected:
    void Start() override;
};
