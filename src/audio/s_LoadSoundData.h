#pragma once

#include "platform/scene/Component.h"

#include <string_view>

// The loader of the game's first scene: makes the sound catalogue of the whole run (a loose
// file of the data folder winning over the game's own one), then goes on to the start-up step.
// With s_Common::loadSoundDataFromExternalFiles every sound is expected as a loose file, and
// each one that is not there is logged. Whatever is missing or damaged, the game's own sound
// stays on its source and start-up goes on in the same frame.
class s_LoadSoundData : public platform::Component {
public:
    static constexpr std::string_view kNextScene = "ChangeResolution";

protected:
    void Start() override;
};
