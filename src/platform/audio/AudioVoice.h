#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/OggFile.h"

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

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
    // Read from its file as it plays (a long clip): Update must run every frame meanwhile.
    bool Streaming() const { return stream_ != nullptr; }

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

    // Keeps a streamed clip fed; called every frame by its AudioSource.
    void Update();

private:
    friend class AudioMixer;
    enum class State { Stopped, Playing, Paused };
    using Clock = std::chrono::steady_clock;

    void ApplyGain();
    void ApplyFilter();
    // The silent clock's position, and whether it has run past the end.
    float ClockTime(bool& ended) const;
    // Opens the clip's file at the time and queues the first buffers.
    void StartStream(float from);
    void StopStream();
    // Decodes into the buffer and queues it; false at the end of a clip that does not loop.
    bool Refill(unsigned buffer);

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
    float startOffset_ = 0; // time to start from at the next Play
    // Silent clock: position at the last change of state and when that was.
    float clockBase_ = 0;
    Clock::time_point clockStart_{};
    // Streamed clips: the open file, the device buffers it cycles through, and the clip time
    // at the start of the oldest queued buffer.
    std::unique_ptr<OggFile> stream_;
    std::vector<unsigned> streamBuffers_;
    std::deque<float> queuedLengths_;
    float streamBase_ = 0;
    bool streamEnded_ = false;
};

} // namespace platform
