#pragma once

#include "audio/TFadeAudioType.h"
#include "core/ValueTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>

// The map's four ambience loops, each sounding over its own stretch of the scroll and
// swelling towards the middle of it. Needs frames only while fading.
class s_mapAmbience : public platform::Component {
public:
    static inline platform::Ref<s_mapAmbience> instance;

    std::array<platform::Ref<platform::AudioSource>, 4> ambiences;
    // A is the upper, B the lower end of the scroll positions where each loop sounds.
    std::array<TLineF, 4> poses;
    TFadeAudioType fadeType = TFadeAudioType::FadeIn;
    float commonVolume = 0;
    float pos = 0;

    // A loop's volume at full common volume: 0 outside B..A, rising by 0.3 a unit from the
    // nearer end, at most 1.
    static float VolumeAt(TLineF iRange, float iPos);

    void StartPlaying();
    void UpdateAtPos(float iPos);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
