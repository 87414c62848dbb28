#pragma once

#include <string_view>

namespace platform {

enum class MixerGroup { Music, Sfx, Ambience };

class AudioVoice;

// The three volume groups every sound goes through, set in decibels by their exposed names
// "musicVolume", "sfxVolume" and "ambienceVolume". -80 dB and below is silence; 0 dB is
// full volume; levels are held within -80..20 dB.
class AudioMixer {
public:
    // False (and nothing changes) for a name that is not one of the three.
    static bool SetFloat(std::string_view name, float decibels);
    static bool GetFloat(std::string_view name, float& decibels);

    static void SetLevel(MixerGroup group, float decibels);
    static float Level(MixerGroup group);
    // The group's level as a gain factor.
    static float Gain(MixerGroup group);
    static float DecibelsToGain(float decibels);
    // Every group back to 0 dB.
    static void Reset();

private:
    friend class AudioVoice;
    static void Attach(AudioVoice* voice);
    static void Detach(AudioVoice* voice);
};

} // namespace platform
