#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/curve/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <optional>

enum class TAudioFadeKind { FadeIn = 0, FadeOut = 1 };

// Fades one source in or out once, from when it first becomes active.
class s_AudioFade : public platform::Component {
public:
    platform::Ref<platform::AudioSource> audioSrc;
    TAudioFadeKind fadeKind = TAudioFadeKind::FadeIn;
    // Fraction of the fade per second.
    float speed = 1;
    // Maps progress 0..1 to volume 0..1; progress itself without one.
    std::optional<platform::AnimationCurve> animCurve;

protected:
    void Start() override;

private:
    platform::Routine IFade();
};
