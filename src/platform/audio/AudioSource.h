#pragma once

#include "platform/audio/AudioVoice.h"
#include "platform/scene/Component.h"

namespace platform {

// A sound on a scene object, played through one of the mixer's groups. It stops when its
// object is deactivated or destroyed.
class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return voice_.Clip(); }
    void SetClip(AudioClipPtr clip) { voice_.SetClip(std::move(clip)); }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play()
    {
        voice_.Play();
        KeepAwake(voice_.Streaming());
    }
    void Stop() { voice_.Stop(); }
    void Pause() { voice_.Pause(); }
    void UnPause()
    {
        voice_.UnPause();
        KeepAwake(voice_.Streaming());
    }
    bool isPlaying() const { return voice_.IsPlaying(); }

    bool loop() const { return voice_.Loop(); }
    void SetLoop(bool loop) { voice_.SetLoop(loop); }
    float volume() const { return voice_.Volume(); }
    void SetVolume(float volume) { voice_.SetVolume(volume); }
    float pitch() const { return voice_.Pitch(); }
    void SetPitch(float pitch) { voice_.SetPitch(pitch); }
    float time() const { return voice_.Time(); }
    void SetTime(float seconds) { voice_.SetTime(seconds); }
    float clipLength() const { return voice_.ClipLength(); }
    MixerGroup group() const { return voice_.Group(); }
    void SetGroup(MixerGroup group) { voice_.SetGroup(group); }

    AudioVoice& voice() { return voice_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A streamed voice refills its queue each frame while it plays; a loaded one needs no frames.
    void Update() override
    {
        voice_.Update();
        KeepAwake(voice_.Streaming() && voice_.IsPlaying());
    }

private:
    AudioVoice voice_;
    bool playOnAwake_ = false;
};

// Softens the highs of the AudioSource on its object while enabled.
class AudioLowPassFilter : public Component {
public:
    // Cutoff frequency in Hz, 10..22000.
    float cutoffFrequency() const { return cutoff_; }
    void SetCutoffFrequency(float hz);

    // Brings the source up to date (also done when the filter is switched on or off).
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void OnDisable() override;

private:
    float cutoff_ = 5000;
};

} // namespace platform
