/*
 * Drives the closing logo with one full clip and two shorter ones that a press can switch to. Clip
 * events set the stage, start the sound and finally call FinishEvent, which leaves for the next
 * screen. Click acts only in stages 2 and 3, so the event times in AddClips also define when a
 * press counts.
 */
#include "startup/screens/s_StudioLogo.h"

#include "audio/s_Audio.h"
#include "platform/anim/AnimationClip.h"
#include "platform/input/Input.h"
#include "profile/s_SaveData.h"
#include "startup/s_Loading.h"
#include "startup/screens/Screens.h"
#include "startup/screens/s_SplashScreen.h"

#include <memory>
#include <string>

namespace {
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;

// The parts below the logo and their full alpha.
struct TPart {
    // Matches the names of the child objects that s_SplashScreen::Build creates under the studio
    // object.
    const char* path;
    float alpha;
};
// These alphas equal the peaks in the full clip, so a shorter clip that takes over from the hold
// starts at the same brightness.
constexpr TPart kParts[] = {{"glow", 0.9f}, {"mark", 1}, {"name", 1}, {"grain", 0.16f}};

// Every part from full down to clear between these times.
void FadeOut(AnimationClip& clip, float from, float to)
{
    // For the middle clip the parts hold until 0.8 and are clear at 1.5; for the pre-finish clip,
    // from is 0, so the first two keys coincide and the fade begins at once.
    for (const TPart& part : kParts)
        clip.Track(part.path, AnimatedProperty::Alpha, AnimationCurve{{0, part.alpha}, {from, part.alpha}, {to, 0}});
}
} // namespace

void s_StudioLogo::AddClips(platform::Animation& iAnim)
{
    auto full = std::make_shared<AnimationClip>(std::string(kClip), 4.6f);
    full->Track("mark", AnimatedProperty::Alpha, AnimationCurve{{0.2f, 0}, {1.2f, 1}, {3.6f, 1}, {4.3f, 0}});
    full->Track("mark", AnimatedProperty::ScaleX, AnimationCurve{{0.2f, 0.94f}, {2.0f, 1}});
    full->Track("mark", AnimatedProperty::ScaleY, AnimationCurve{{0.2f, 0.94f}, {2.0f, 1}});
    full->Track("glow", AnimatedProperty::Alpha, AnimationCurve{{0.4f, 0}, {1.6f, 0.9f}, {3.6f, 0.9f}, {4.3f, 0}});
    full->Track("name", AnimatedProperty::Alpha, AnimationCurve{{0.9f, 0}, {1.9f, 1}, {3.6f, 1}, {4.2f, 0}});
    full->Track("grain", AnimatedProperty::Alpha, AnimationCurve{{0, 0.16f}, {3.6f, 0.16f}, {4.4f, 0}});
    // In the full clip, presses before 0.5 seconds do nothing, those from 0.5 to 2.0 jump to the
    // middle clip, those from 2.0 to 3.6 jump to the pre-finish clip, and later ones are ignored
    // again.
    full->Event(0.2f, "PlaySoundEvent").Event(0.5f, "CanSkipEvent").Event(2.0f, "MiddleEvent");
    full->Event(3.6f, "PreFinishEvent").Event(4.6f, "FinishEvent");
    iAnim.AddClip(full);

    // Hurried from its start: straight to the lit logo, a short hold, then out.
    auto middle = std::make_shared<AnimationClip>(std::string(kMiddleClip), 1.8f);
    FadeOut(*middle, 0.8f, 1.5f);
    // A press can arrive while the full clip is still growing the mark from 0.94, so the scale is
    // pinned to 1 here. The pre-finish clip needs no such track, as stage 3 begins with the scale
    // already at 1.
    middle->Track("mark", AnimatedProperty::ScaleX, AnimationCurve{{0, 1}});
    middle->Track("mark", AnimatedProperty::ScaleY, AnimationCurve{{0, 1}});
    middle->Event(0, "MiddleEvent").Event(0.8f, "PreFinishEvent").Event(1.8f, "FinishEvent");
    iAnim.AddClip(middle);

    auto prefinish = std::make_shared<AnimationClip>(std::string(kPreFinishClip), 1.0f);
    FadeOut(*prefinish, 0, 0.7f);
    prefinish->Event(0, "PreFinishEvent").Event(1.0f, "FinishEvent");
    iAnim.AddClip(prefinish);
}

void s_StudioLogo::Awake()
{
    DefineOperation("PlaySoundEvent", [this] { PlaySoundEvent(); });
    DefineOperation("CanSkipEvent", [this] { CanSkipEvent(); });
    DefineOperation("MiddleEvent", [this] { MiddleEvent(); });
    DefineOperation("PreFinishEvent", [this] { PreFinishEvent(); });
    DefineOperation("FinishEvent", [this] { FinishEvent(); });
    // The sting is heard at the stored volumes.
    s_Audio::UpdateVolume();
}

void s_StudioLogo::StartAnim()
{
    animStage = 1;
    if (platform::Animation* a = anim.get()) a->Play(kClip);
}

void s_StudioLogo::PlaySoundEvent()
{
    s_Audio::PlaySfx(s_Audio::Sfx().*sfx);
}

void s_StudioLogo::FinishEvent()
{
    animStage = 0;
    if (platform::Animation* a = anim.get()) a->Stop();
    s_Loading::ChangeScene(std::string(s_SaveData::startAtMap ? Screens::kMap : Screens::kMainMenu));
}

void s_StudioLogo::Click()
{
    // Stage 4 is refused as well as 1, so repeated presses cannot restart a fade-out that is under
    // way.
    if (animStage != 2 && animStage != 3) return;
    platform::Animation* a = anim.get();
    if (!a) return;
    a->Stop();
    s_Audio::StopSfx(s_Audio::Sfx().*sfx);
    a->Play(animStage == 2 ? kMiddleClip : kPreFinishClip);
}

void s_StudioLogo::Update()
{
    if (s_SplashScreen::SkipPressed()) Click();
}
