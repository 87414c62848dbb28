#pragma once

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "presentation/s_CropedTexture.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class GameObject;
}

// The loading screen, shown before every screen but the start-up steps: the game's logo in
// the player's language, the "Loading" caption with a percentage, a progress bar and the
// version. It fades in from dark, then loads the next screen in the background; when the
// load is done the new screen replaces it and the fader uncovers it.
class s_Loading : public platform::Component, public platform::AnimationEventReceiver {
public:
    static constexpr std::string_view kScene = "Loading";

    // The screen on its way; empty when none.
    static inline std::string newScene;
    // Fades the running music out before a change. Set by the screen registry, since the
    // music lives in a room above this one; nothing when unset.
    static inline std::function<void()> fadeOutMusic;

    platform::Ref<platform::GameObject> enLogo_ce, ruLogo_ce, deLogo_ce;
    platform::Ref<platform::TextLabel> loadingTxt, progressTxt, versionTxt;
    // Covers the screen at first; its fade-out clip ends in FinishFadeIn.
    platform::Ref<platform::GameObject> fadeRect;
    platform::Ref<s_CropedTexture> progressBar;

    // The name of the clip that uncovers the loading screen.
    static constexpr std::string_view kFadeInClip = "loading_fadein";

    // Goes to the screen through the loading screen at once: the music fades, the input flags
    // clear. An unknown screen is logged and changes nothing. A runtime with no loading screen
    // (a test of one screen) changes at once.
    static void ChangeScene(const std::string& iNewScene);
    // The start-up steps that go on without the loading screen (the first screen, the splash).
    static void LoadAtOnce(std::string_view iScene);
    // Builds the loading screen's objects (its scene builder).
    static void Build();

    // The percentage shown for a load's progress (0..1): its whole part + 11, within 0..100.
    static int Percentage(float iProgress);

    // The fade-in has ended: the next screen starts loading in the background.
    void FinishFadeIn();

    int AlphaStage() const { return alphaStage; }
    float ProgressCounter() const { return progressCounter; }
    bool LoadStarted() const { return loadStatus != nullptr; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowLanguageLogo();

    int alphaStage = 0;
    float progressAlpha = 0;
    float progressCounter = 0;
    std::shared_ptr<const platform::SceneLoad> loadStatus;
};
