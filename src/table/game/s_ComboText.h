#pragma once

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The banner that greets the fifth card of a combo, hidden again a while after it played.
class s_ComboText : public platform::Component, public platform::AnimationEventReceiver {
public:
    s_ComboText();

    platform::Ref<platform::TextLabel> txt;
    platform::Ref<platform::ParticleSystem> fx;
    platform::Ref<platform::Animation> anim;
    bool isPlaying = false;
    float killCounter = 2;

    void Show();
    // The end of the banner's animation.
    void Stop();

protected:
    void Update() override;
};
