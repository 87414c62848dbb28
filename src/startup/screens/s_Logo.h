#pragma once

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string_view>

// One publisher logo of the splash: "logo" fades it in, holds and fades it out; a click jumps
// on (to the hold, to the fade-out, or past the logo). Its clip events set the stage.
class s_Logo : public platform::Component, public platform::AnimationEventReceiver {
public:
    static constexpr std::string_view kClip = "logo";
    static constexpr std::string_view kMiddleClip = "logo_middle";
    static constexpr std::string_view kFadeOutClip = "logo_fadeout";

    platform::Ref<platform::Animation> anim;
    // 0 before it starts or after it ends, 1 fading in, 2 held, 3 fading out.
    int animStage = 0;

    // Adds the three clips to the animation (alpha of the logo's own sprite).
    static void AddClips(platform::Animation& iAnim);

    void Play();
    void StartEvent() { animStage = 1; }
    void MiddleEvent() { animStage = 2; }
    void StartFadeOutEvent() { animStage = 3; }
    // Ends the logo and moves the splash on.
    void FinishEvent();
    // What a primary click does in the current stage.
    void Click();

protected:
    void Awake() override;
    void Update() override;
};
