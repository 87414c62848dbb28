#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "startup/InputClaim.h"

#include <string>

namespace platform {
class GameObject;
}

// The full-screen fader on the common object. Every change of screen goes through it: the
// cover fades in over the old screen, then the loading screen takes over. Fades run on the
// real frame time, so they end while the game is paused too.
class s_Fade : public platform::Component {
public:
    // Sorts above everything a screen draws.
    static constexpr int kCoverOrder = 30000;

    // The cover: a dark sprite over the whole view, shown only while a fade runs.
    platform::Ref<platform::SpriteRenderer> fadeRend;
    // Fraction of the fade per second.
    float speed = 1;

    // Adds the fader and its cover to the common object.
    static s_Fade* Create(platform::GameObject& iCommon);

    // Fades the screen out at iSpeed (fractions per second; blocking input if asked), then goes
    // to the named screen through the loading screen.
    static void ChangeScene(const std::string& iNewScene, float iSpeed, bool blockingInput);
    // Covers the screen from clear to dark; at the end the time scale is 1 again and, when a
    // change is on its way, the loading screen opens.
    static void FadeOut(float iSpeed, bool blockingInput);
    // Uncovers the screen from dark to clear.
    static void FadeIn(float iSpeed);

    // The screen a change is on its way to; empty when none.
    static inline std::string newScene;

    // The cover's alpha now: 0 while hidden.
    float CoverAlpha() const;
    bool IsFading() const { return fading.running(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    platform::Routine IFadeOut(float iSpeed);
    platform::Routine IFadeIn(float iSpeed);
    // Shows the cover over the main camera's whole view at this alpha.
    void ShowCover(float iAlpha);
    void PlaceCover();
    void HideCover();
    void Run(platform::Routine iFade);

    platform::RoutineHandle fading;
    InputClaim blocking;
};
