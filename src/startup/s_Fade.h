#pragma once

#include <string>

// Every change of screen goes through here, so the music fades and the input flags clear in
// one place. Until the fader's cover and the loading screen exist, a change loads the screen at
// once.
class s_Fade {
public:
    s_Fade() = delete;

    // Fades the screen out at iSpeed (fractions per second; blocking input if asked), then goes
    // to the named screen through the loading screen.
    static void ChangeScene(const std::string& iNewScene, float iSpeed, bool blockingInput);
    static void FadeOut(float iSpeed, bool blockingInput);
    static void FadeIn(float iSpeed);

    // The screen a change is on its way to; empty when none.
    static inline std::string newScene;
    // Runs when a change leaves the current screen, before the next one loads; the music sets
    // it, so that it fades out under the loading screen. Nothing while unset.
    static inline void (*onLeaveScene)() = nullptr;
};
