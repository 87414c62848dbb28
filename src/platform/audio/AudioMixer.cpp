/*
 * Keeps one decibel level per group and a list of the live voices. A level is limited as it is
 * stored, then the voices in that group recompute their gain, which reads the level back through
 * Gain. Voices add themselves when constructed and remove themselves when destroyed, so the raw
 * pointers held here stay valid.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioVoice.h"
#include "platform/scene/Statics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr float kSilence = -80;
constexpr float kLoudest = 20;

struct MixerState {
    std::array<float, 3> levels{0, 0, 0};
    std::vector<AudioVoice*> voices;
};

MixerState& State()
{
    static MixerState state;
    // Back to full volume whenever the game's statics are reset (between tests).
    static const bool registered = (Statics::Register(&AudioMixer::Reset), true);
    (void)registered;
    return state;
}

std::optional<MixerGroup> GroupNamed(std::string_view name)
{
    if (name == "musicVolume") return MixerGroup::Music;
    if (name == "sfxVolume") return MixerGroup::Sfx;
    if (name == "ambienceVolume") return MixerGroup::Ambience;
    return std::nullopt;
}

} // namespace

bool AudioMixer::SetFloat(std::string_view name, float decibels)
{
    const auto group = GroupNamed(name);
    if (!group) return false;
    SetLevel(*group, decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels)
{
    const auto group = GroupNamed(name);
    if (!group) return false;
    decibels = Level(*group);
    return true;
}

void AudioMixer::SetLevel(MixerGroup group, float decibels)
{
    // std::clamp passes NaN through, and it would then reach the gain of every voice in the group.
    if (std::isnan(decibels)) return;
    // The enum value is the array index, so a new group needs a larger levels array and a place in
    // Reset.
    State().levels[static_cast<size_t>(group)] = std::clamp(decibels, kSilence, kLoudest);
    for (AudioVoice* voice : State().voices)
        if (voice->Group() == group) voice->ApplyGain();
}

float AudioMixer::Level(MixerGroup group)
{
    return State().levels[static_cast<size_t>(group)];
}

float AudioMixer::DecibelsToGain(float decibels)
{
    if (decibels <= kSilence) return 0;
    // 20 dB is a factor of ten: -20 gives 0.1, 0 gives 1 and 20 gives 10.
    return std::pow(10.0f, std::min(decibels, kLoudest) / 20.0f);
}

float AudioMixer::Gain(MixerGroup group)
{
    return DecibelsToGain(Level(group));
}

void AudioMixer::Reset()
{
    for (MixerGroup g : {MixerGroup::Music, MixerGroup::Sfx, MixerGroup::Ambience}) SetLevel(g, 0);
}

void AudioMixer::Attach(AudioVoice* voice)
{
    State().voices.push_back(voice);
}

void AudioMixer::Detach(AudioVoice* voice)
{
    auto& v = State().voices;
    v.erase(std::remove(v.begin(), v.end(), voice), v.end());
}

} // namespace platform
