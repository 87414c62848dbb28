#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

// Puts a loose sound file of the data folder on the source of its object, in place of the
// clip the scene gave it, when it first becomes active. A missing loose file changes
// nothing; a damaged one is logged and the scene's clip stays.
class s_LoadAudioFile : public platform::Component {
public:
    // Below the sound folder, beginning with a slash ("/Music/music_table_0.ogg").
    std::string fileName;
    platform::AudioClipPtr clip;
    platform::Ref<platform::AudioSource> audioSrc;
    bool restartMusicAndAmbience = true;
    bool playAfterLoading = true;

protected:
    void Start() override;
};
