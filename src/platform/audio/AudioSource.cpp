/*
 * Ties playback and the low-pass filter to the component callbacks: enabling may start the clip,
 * disabling stops it, and filter changes are pushed into the voice of the AudioSource on the same
 * object.
 */
#include "platform/audio/AudioSource.h"

#include "platform/scene/GameObject.h"

#include <algorithm>

namespace platform {

void AudioSource::Awake()
{
    if (auto* filter = GetComponent<AudioLowPassFilter>()) filter->Apply();
}

void AudioSource::OnEnable()
{
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioLowPassFilter::SetCutoffFrequency(float hz)
{
    cutoff_ = std::clamp(hz, 10.0f, 22000.0f);
    Apply();
}

void AudioLowPassFilter::Apply()
{
    // Without a source nothing is sent, but cutoff_ keeps the value for a later Apply.
    if (auto* source = GetComponent<AudioSource>()) source->voice().SetLowPass(isActiveAndEnabled(), cutoff_);
}

void AudioLowPassFilter::OnDisable()
{
    if (auto* source = GetComponent<AudioSource>()) source->voice().SetLowPass(false, cutoff_);
}

} // namespace platform
