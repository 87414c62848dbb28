/*
 * Plays a clip in one of three ways: a device source fed from the file piece by piece, a device
 * source holding the clip's whole buffer, or a clock that merely counts time. Play picks the way,
 * and the other methods follow it by testing Streaming, source_ and the clip's buffer. For a
 * streamed clip StartStream fills the queue, Update recycles the buffers the device has finished,
 * and StopStream empties it. The clock fields are set beside the device calls, so a voice without
 * a source answers the same questions.
 */
#include "platform/audio/AudioVoice.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/OpenAl.h"
#include "platform/io/Log.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace platform {

AudioVoice::AudioVoice()
{
    if (AudioDevice::Available()) {
        // Clears any older error, so the check below speaks for alGenSources alone. On failure
        // source_ stays 0 and the voice runs on its clock.
        alGetError();
        alGenSources(1, &source_);
        if (alGetError() != AL_NO_ERROR) source_ = 0;
    }
    AudioMixer::Attach(this);
    ApplyGain();
}

AudioVoice::~AudioVoice()
{
    AudioMixer::Detach(this);
    // The source lets go of its buffers before they are deleted, because OpenAL refuses to delete
    // a buffer that is still attached.
    if (source_) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
    }
    if (filter_) OpenAlEfx().deleteFilters(1, &filter_);
    if (!streamBuffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(streamBuffers_.size()), streamBuffers_.data());
}

void AudioVoice::SetClip(AudioClipPtr clip)
{
    // Must come first: it closes any stream of the old clip, and OpenAL does not let the buffer of
    // a playing or paused source change.
    Stop();
    clip_ = std::move(clip);
    // The buffer is bound when the clip first plays, so a clip still decoding holds nothing up.
    if (source_) alSourcei(source_, AL_BUFFER, 0);
}

void AudioVoice::Play()
{
    if (!clip_) return;
    const float from = std::clamp(startOffset_, 0.0f, clip_->Length());
    // The offset serves one Play only; the next starts at 0 unless SetTime is called again while
    // stopped.
    startOffset_ = 0;
    state_ = State::Playing;
    clockBase_ = from;
    clockStart_ = Clock::now();
    if (source_ && clip_->Streamed()) {
        StartStream(from);
        alSourcePlay(source_);
    } else if (source_ && clip_->Buffer()) {
        // A replay while still playing needs this stop, since the buffer can be set only on a
        // source that is not playing or paused. The offset set below then takes effect at
        // alSourcePlay.
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_->Buffer()));
        alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
        alSourcef(source_, AL_SEC_OFFSET, from);
        alSourcePlay(source_);
    }
}

void AudioVoice::Stop()
{
    state_ = State::Stopped;
    startOffset_ = 0;
    clockBase_ = 0;
    if (Streaming()) StopStream();
    else if (source_)
        alSourceStop(source_);
}

void AudioVoice::Pause()
{
    if (!IsPlaying()) return;
    bool ended = false;
    // Read before the state changes, because ClockTime adds the elapsed time only while Playing.
    clockBase_ = ClockTime(ended);
    state_ = State::Paused;
    if (source_) alSourcePause(source_);
}

void AudioVoice::UnPause()
{
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // Leaves the pause out of the count: paused at 3 s for ten seconds, the clock goes on from 3
    // s.
    clockStart_ = Clock::now();
    if (source_) alSourcePlay(source_);
}

bool AudioVoice::IsPlaying() const
{
    if (state_ != State::Playing || !clip_) return false;
    if (Streaming()) {
        // Between a starved queue and its refill the source stands still but still plays.
        ALint s = AL_STOPPED, queued = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &s);
        alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
        return s == AL_PLAYING || !streamEnded_ || queued > 0;
    }
    if (source_ && clip_->Buffer()) {
        ALint s = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &s);
        return s == AL_PLAYING;
    }
    bool ended = false;
    ClockTime(ended);
    return !ended;
}

float AudioVoice::ClockTime(bool& ended) const
{
    ended = false;
    float t = clockBase_;
    // Real time is scaled by pitch: base 2 s plus 3 s at pitch 1.5 gives 6.5 s. On a 5 s clip that
    // is 1.5 s when looping, and past the end otherwise.
    if (state_ == State::Playing) t += std::chrono::duration<float>(Clock::now() - clockStart_).count() * pitch_;
    const float length = ClipLength();
    if (length <= 0) return 0;
    if (loop_) return std::fmod(t, length);
    if (t >= length) {
        ended = true;
        return 0;
    }
    return t;
}

float AudioVoice::Time() const
{
    if (state_ == State::Stopped) return startOffset_;
    if (Streaming()) {
        ALfloat offset = 0;
        alGetSourcef(source_, AL_SEC_OFFSET, &offset);
        // The device counts its offset from the oldest buffer still queued, so the clip time where
        // that buffer starts is added. A looping stream lets streamBase_ grow past the length:
        // base 9.75 plus offset 0.5 on a 10 s clip wraps to 0.25.
        const float t = streamBase_ + offset;
        const float length = ClipLength();
        return loop_ && length > 0 ? std::fmod(t, length) : std::min(t, length);
    }
    if (source_ && clip_ && clip_->Buffer()) {
        ALfloat t = 0;
        alGetSourcef(source_, AL_SEC_OFFSET, &t);
        return t;
    }
    bool ended = false;
    return ClockTime(ended);
}

void AudioVoice::SetTime(float seconds)
{
    // Without a clip the length is 0, so the result is 0 too.
    const float t = std::clamp(std::isnan(seconds) ? 0.0f : seconds, 0.0f, ClipLength());
    if (state_ == State::Stopped) {
        startOffset_ = t;
        return;
    }
    clockBase_ = t;
    clockStart_ = Clock::now();
    if (Streaming()) {
        // Queued sound cannot be moved, so the file is opened again at the new time. A paused
        // voice gets its queue filled but stays paused.
        StartStream(t);
        if (state_ == State::Playing) alSourcePlay(source_);
    } else if (source_) {
        alSourcef(source_, AL_SEC_OFFSET, t);
    }
}

void AudioVoice::SetLoop(bool loop)
{
    // While looping, the raw count may have passed the length: 12 s on a 10 s clip reads as 2 s.
    // Turning the loop off without storing that 2 would end the sound at once.
    if (loop != loop_ && state_ != State::Stopped) {
        // Keep the silent clock where it is across the change.
        bool ended = false;
        clockBase_ = ClockTime(ended);
        clockStart_ = Clock::now();
    }
    loop_ = loop;
    // A streamed clip loops by reading its file again; the device loops whole buffers only.
    if (source_ && !Streaming()) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioVoice::SetVolume(float volume)
{
    volume_ = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioVoice::SetPitch(float pitch)
{
    if (std::isnan(pitch)) return;
    bool ended = false;
    // The time so far is banked at the old pitch first; otherwise 4 s played at pitch 1 would jump
    // to 8 s on a change to 2.
    clockBase_ = ClockTime(ended);
    clockStart_ = Clock::now();
    pitch_ = std::clamp(pitch, 0.01f, 3.0f);
    if (source_) alSourcef(source_, AL_PITCH, pitch_);
}

void AudioVoice::SetGroup(MixerGroup group)
{
    group_ = group;
    ApplyGain();
}

void AudioVoice::ApplyGain()
{
    // Volume 0.5 in a group at -20 dB gives 0.5 * 0.1 = 0.05.
    if (source_) alSourcef(source_, AL_GAIN, volume_ * AudioMixer::Gain(group_));
}

namespace {

// Four buffers of a quarter second hold about one second of sound at pitch 1, which is how long a
// gap between Updates may last.
constexpr int kStreamBuffers = 4;
constexpr float kStreamBufferSeconds = 0.25f;

} // namespace

void AudioVoice::StartStream(float from)
{
    // Frees the buffers from the queue, as alBufferData cannot refill one that is still queued.
    StopStream();
    auto opened = OggFile::Open(clip_->Path());
    if (!opened) {
        Log::Error(opened.ErrorMessage());
        state_ = State::Stopped;
        return;
    }
    stream_ = std::make_unique<OggFile>(std::move(*opened));
    ov_time_seek(stream_->file.get(), from);
    if (streamBuffers_.empty()) {
        streamBuffers_.resize(kStreamBuffers);
        alGenBuffers(kStreamBuffers, streamBuffers_.data());
    }
    // A looping source would repeat its queue and never report a buffer as processed, so Update
    // would get nothing to refill.
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    streamBase_ = from;
    streamEnded_ = false;
    // A short clip may not need them all: 0.6 s without loop fills three buffers, and the fourth
    // finds the end.
    for (unsigned buffer : streamBuffers_)
        if (!Refill(buffer)) {
            streamEnded_ = true;
            break;
        }
}

void AudioVoice::StopStream()
{
    if (source_) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0); // unqueues every buffer
    }
    queuedLengths_.clear();
    stream_.reset();
}

bool AudioVoice::Refill(unsigned buffer)
{
    // At 44100 Hz this is 11025 frames, or 22050 samples in stereo.
    const auto frames = static_cast<size_t>(static_cast<float>(stream_->rate) * kStreamBufferSeconds);
    std::vector<std::int16_t> samples(frames * static_cast<size_t>(stream_->channels));
    std::string error;
    long n = stream_->Read(samples.data(), samples.size(), error);
    // Rewinds only when a read yields nothing, so the last piece before the end may be short. A
    // second empty read returns false instead of trying forever.
    if (n == 0 && loop_) {
        ov_pcm_seek(stream_->file.get(), 0);
        n = stream_->Read(samples.data(), samples.size(), error);
    }
    if (n < 0) Log::Error("sound " + clip_->Path().string() + ": " + error);
    if (n <= 0) return false;
    alBufferData(buffer, stream_->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(static_cast<size_t>(n) * sizeof(std::int16_t)), stream_->rate);
    alSourceQueueBuffers(source_, 1, &buffer);
    const long framesRead = n / stream_->channels; // a read never splits a frame
    // The true length is stored, not the nominal quarter second, so that Time stays exact after a
    // short piece.
    queuedLengths_.push_back(static_cast<float>(framesRead) / static_cast<float>(stream_->rate));
    return true;
}

void AudioVoice::Update()
{
    if (!Streaming() || state_ != State::Playing) return;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        if (!queuedLengths_.empty()) {
            // Buffers leave in the order they were queued, so the front length belongs to this
            // one. Adding it makes up for the offset the device drops with the buffer.
            streamBase_ += queuedLengths_.front();
            queuedLengths_.pop_front();
        }
        if (!streamEnded_ && !Refill(buffer)) streamEnded_ = true;
    }
    ALint s = AL_STOPPED, queued = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &s);
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    if (s != AL_PLAYING && queued > 0) alSourcePlay(source_); // the queue ran dry before this frame refilled it
}

void AudioVoice::SetLowPass(bool enabled, float cutoffHz)
{
    lowPass_ = enabled;
    cutoff_ = std::clamp(std::isnan(cutoffHz) ? 22000.0f : cutoffHz, 10.0f, 22000.0f);
    ApplyFilter();
}

void AudioVoice::ApplyFilter()
{
    const Efx& efx = OpenAlEfx();
    if (!source_ || !efx.genFilters) return;
    if (!lowPass_) {
        alSourcei(source_, AL_DIRECT_FILTER, AL_FILTER_NULL);
        return;
    }
    if (!filter_) {
        efx.genFilters(1, &filter_);
        efx.filteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }
    // The device's low-pass is set by its loss at 5 kHz; a first-order filter at the cutoff
    // loses 1 / sqrt(1 + (5000 / cutoff)^2) there.
    const float ratio = 5000.0f / cutoff_;
    efx.filterf(filter_, AL_LOWPASS_GAIN, 1.0f);
    // Cutoff 5000 gives ratio 1 and a gain of 0.707; cutoff 1000 gives ratio 5 and about 0.196.
    efx.filterf(filter_, AL_LOWPASS_GAINHF, std::clamp(1.0f / std::sqrt(1.0f + ratio * ratio), 0.0f, 1.0f));
    // The source copies the filter's settings when it is attached, so each change needs this call
    // again.
    alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(filter_));
}

} // namespace platform
