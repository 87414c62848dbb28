#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

class s_Extras_OST;

// One piece of the soundtrack: played, stopped and copied out.
class s_Extras_track : public platform::Component {
public:
    platform::Ref<platform::AudioSource> track;
    // Below the sound folder ("/Music/music_velmoria.ogg"): the loose file wins, as in play.
    std::string soundPath;
    // The copy's name; empty: the track's own file name.
    std::string saveName;
    platform::Ref<s_Extras_OST> ost;

    // Stops every track, then plays this one.
    void Play();
    void Stop();
    bool IsPlaying() const;
    void SaveToFile();
    // The file the copy is made from.
    std::string SourceFile() const;
};
