#pragma once

#include "audio/TSfxNames.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string_view>

// The studio's own logo, the last of the splash: the lantern lights, the name comes up under
// it and the picture fades into the game. It can be hurried once it has begun (a click jumps
// to the hold or to the fade-out); its end goes on to the map or the main menu.
class s_StudioLogo : public platform::Component, public platform::AnimationEventReceiver {
public:
    static constexpr std::string_view kClip = "studio_logo_0";
    static constexpr std::string_view kMiddleClip = "studio_logo_middle";
    static constexpr std::string_view kPreFinishClip = "studio_logo_prefinish";

    platform::Ref<platform::Animation> anim;
    // The sting, a field of the sound catalogue.
    TSfxNames::Source TSfxNames::*sfx = &TSfxNames::sfx_results_open;
    // Starts when the splash asks for it.
    bool doStartAnim = true;
    // 0 idle or ended, 1 starting (clicks do nothing), 2 may be hurried, 3 held, 4 fading out.
    int animStage = 0;

    // Adds the three clips, driving the alpha of the named parts below the logo.
    static void AddClips(platform::Animation& iAnim);

    void StartAnim();
    void PlaySoundEvent();
    void CanSkipEvent() { animStage = 2; }
    void MiddleEvent() { animStage = 3; }
    void PreFinishEvent() { animStage = 4; }
    // Goes on through the loading screen: to the map when the player starts there, else the menu.
    void FinishEvent();
    // What a primary click does in the current stage.
    void Click();

protected:
    void Awake() override;
    void Update() override;
};
