#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

#include <chrono>

namespace platform {

// One playing sound: a device source when a device is open, else a silent clock that runs
// as the sound would. AudioSource components own one; it needs no scene.
class AudioVoice {
public:
    AudioVoice();
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // A new clip stops the voice.
    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return clip_; }
    // Clip length in seconds, 0 without a clip.
    float ClipLength() const { return clip_ ? clip_->Length() : 0; }

    // From the start, or from the time set while stopped. Nothing happens without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const { return state_ == State::Paused; }

    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    // 0..1.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Playback speed, which also shifts the pitch; held within 0.01..3.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }
    // Position in the clip, in seconds.
    float Time() const;
    void SetTime(float seconds);

    void SetGroup(MixerGroup group);
    MixerGroup Group() const { return group_; }
    // A low-pass filter with this cutoff in Hz; off when disabled. Silently ignored when the
    // device cannot filter.
    void SetLowPass(bool enabled, float cutoffHz);
    bool LowPassEnabled() const { return lowPass_; }

private:
    friend class AudioMixer;
    enum class State { Stopped, Playing, Paused };
    using Clock = std::chrono::steady_clock;

    void ApplyGain();
    void ApplyFilter();
    // The silent clock's position, and whether it has run past the end.
    float ClockTime(bool& ended) const;

    AudioClipPtr clip_;
    unsigned source_ = 0;
    unsigned filter_ = 0;
    State state_ = State::Stopped;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    MixerGroup group_ = MixerGroup::Sfx;
    bool lowPass_ = false;
    float cutoff_ = 5000;
    float startOffset_ = 0;  // time to start from at the next Play
    // Silent clock: position at the last change of state and when that was.
    float clockBase_ = 0;
    Clock::time_point clockStart_{};
};

} // namespace platform
