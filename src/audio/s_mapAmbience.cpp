/*
 * Mixes the map's looping sounds by scroll position. All the loops play from the start, and what
 * is heard depends on volume alone: each one's VolumeAt for the position times commonVolume, which
 * Update fades. UpdateAtPos sets the volumes directly, so scrolling works while the object sleeps
 * between fades.
 */
#include "audio/s_mapAmbience.h"

#include "platform/scene/Statics.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_mapAmbience::instance.Reset(); });
    return true;
}();

// Rise of a loop's volume per scroll unit inside its stretch.
constexpr float kSwellPerUnit = 0.3f;
// Common volume gained per second while fading in; fading out loses 1 a second.
constexpr float kFadeInSpeed = 0.5f;
} // namespace

float s_mapAmbience::VolumeAt(TLineF iRange, float iPos)
{
    // Needs A at or above B; with the ends swapped every position would count as outside.
    if (iPos < iRange.B || iPos > iRange.A) return 0;
    const float nearer = iPos >= (iRange.A + iRange.B) / 2 ? iRange.A : iRange.B;
    // For a stretch from 0 to 10, position 8 is 2 from the nearer end and gives 0.6; the middle
    // gives 1.5, capped to 1. A stretch shorter than about 6.7 never reaches full volume.
    return std::min(1.0f, kSwellPerUnit * std::fabs(iPos - nearer));
}

void s_mapAmbience::Awake()
{
    instance = this;
}

void s_mapAmbience::OnDestroy()
{
    if (instance == this) instance.Reset();
}

void s_mapAmbience::Start()
{
    StartPlaying();
    UpdateAtPos(0);
}

void s_mapAmbience::StartPlaying()
{
    for (const auto& loop : ambiences)
        if (auto* source = loop.get()) source->Play();
    KeepAwake(true);
}

void s_mapAmbience::UpdateAtPos(float iPos)
{
    pos = iPos;
    for (size_t i = 0; i < ambiences.size(); ++i)
        if (auto* source = ambiences[i].get()) source->SetVolume(VolumeAt(poses[i], iPos) * commonVolume);
}

void s_mapAmbience::Update()
{
    const float dt = platform::Time::deltaTime();
    if (fadeType == TFadeAudioType::FadeIn) {
        commonVolume += dt * kFadeInSpeed;
        if (commonVolume >= 1) {
            commonVolume = 1;
            fadeType = TFadeAudioType::Idle;
        }
    } else if (fadeType == TFadeAudioType::FadeOut) {
        // Stops at 0 with fadeType unchanged; the loops go on playing, unheard.
        commonVolume = std::max(0.0f, commonVolume - dt);
    } else {
        KeepAwake(false);
        return;
    }
    // Applies the changed common volume at the last position given.
    UpdateAtPos(pos);
    // After a completed fade in this is still true, and the next Update, finding Idle, puts the
    // object to sleep.
    KeepAwake(fadeType == TFadeAudioType::FadeIn || commonVolume > 0);
}
