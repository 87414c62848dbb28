#include "startup/s_Fade.h"

#include "platform/diag/Assert.h"
#include "platform/math/OrthoView.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "startup/s_Common.h"
#include "startup/s_Loading.h"

#include <algorithm>
#include <utility>

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Fade::newScene.clear(); });
    return true;
}();

s_Fade* Fader()
{
    return s_Common::Ensure().sFade.get();
}
} // namespace

s_Fade* s_Fade::Create(platform::GameObject& iCommon)
{
    auto* cover = platform::GameObject::Create("fadeRend", &iCommon.transform());
    // The loading screen's night-blue, so a fade runs into it without a seam.
    auto* rend = cover->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get("startup/fade_cover"));
    rend->SetSortingOrder(kCoverOrder);
    cover->SetActive(false);
    auto* fade = iCommon.AddComponent<s_Fade>();
    fade->fadeRend = rend;
    return fade;
}

void s_Fade::ChangeScene(const std::string& iNewScene, float iSpeed, bool blockingInput)
{
    newScene = iNewScene;
    FadeOut(iSpeed, blockingInput);
}

void s_Fade::FadeOut(float iSpeed, bool blockingInput)
{
    s_Fade* fade = Fader();
    VM_ASSERT(fade, "the common object has its fader");
    if (!fade) return;
    if (blockingInput) fade->blocking.Take();
    fade->speed = iSpeed;
    fade->Run(fade->IFadeOut(iSpeed));
}

void s_Fade::FadeIn(float iSpeed)
{
    s_Fade* fade = Fader();
    VM_ASSERT(fade, "the common object has its fader");
    if (!fade) return;
    fade->speed = iSpeed;
    fade->Run(fade->IFadeIn(iSpeed));
}

float s_Fade::CoverAlpha() const
{
    const platform::SpriteRenderer* rend = fadeRend.get();
    return rend && rend->gameObject().activeSelf() ? rend->color().a : 0;
}

void s_Fade::Run(platform::Routine iFade)
{
    // A new fade takes over from where the cover stands.
    StopRoutine(fading);
    fading = StartRoutine(std::move(iFade));
}

platform::Routine s_Fade::IFadeOut(float iSpeed)
{
    VM_ASSERT(iSpeed > 0, "a fade moves on");
    float alpha = 0;
    ShowCover(alpha);
    while (alpha < 1) {
        co_await platform::EndOfFrame{};
        alpha = std::min(1.0f, alpha + platform::Time::unscaledDeltaTime() * std::max(iSpeed, 0.01f));
        ShowCover(alpha);
    }
    HideCover();
    // The next screen runs at normal speed, whatever paused this one.
    platform::Time::SetTimeScale(1);
    // The input block stays until the change of screen clears it, or a fade-in ends.
    const std::string target = std::exchange(newScene, {});
    if (!target.empty()) s_Loading::ChangeScene(target);
}

platform::Routine s_Fade::IFadeIn(float iSpeed)
{
    VM_ASSERT(iSpeed > 0, "a fade moves on");
    float alpha = 1;
    ShowCover(alpha);
    while (alpha > 0) {
        co_await platform::EndOfFrame{};
        alpha = std::max(0.0f, alpha - platform::Time::unscaledDeltaTime() * std::max(iSpeed, 0.01f));
        ShowCover(alpha);
    }
    HideCover();
    blocking.Release();
}

void s_Fade::ShowCover(float iAlpha)
{
    platform::SpriteRenderer* rend = fadeRend.get();
    if (!rend) return;
    platform::GameObject& cover = rend->gameObject();
    cover.SetActive(true);
    rend->SetColor({1, 1, 1, iAlpha});
    PlaceCover();
}

void s_Fade::LateUpdate()
{
    // Before the frame is drawn: a new screen's camera may stand elsewhere than the last one's.
    if (CoverAlpha() > 0) PlaceCover();
}

void s_Fade::Awake()
{
    // A fade's routine runs the frames it needs.
    KeepAwake(false);
}

void s_Fade::PlaceCover()
{
    platform::SpriteRenderer* rend = fadeRend.get();
    if (!rend) return;
    platform::GameObject& cover = rend->gameObject();
    // Over the main camera's whole view, whatever the screen's shape and the camera's place.
    if (const platform::Camera* camera = platform::Camera::main()) {
        const float high = camera->orthographicSize() / platform::OrthoView::kDefaultSize;
        const float wide = high * platform::Camera::aspect() /
                           (platform::OrthoView::kDesignWidth / platform::OrthoView::kDesignHeight);
        const float scale = std::max({1.0f, high, wide}) * 1.02f;
        const platform::Vector3 at = camera->transform().position();
        cover.transform().SetPosition({at.x, at.y, 0});
        cover.transform().SetLocalScale({scale, scale, 1});
    }
}

void s_Fade::HideCover()
{
    if (platform::SpriteRenderer* rend = fadeRend.get()) rend->gameObject().SetActive(false);
}

void s_Fade::OnDestroy()
{
    blocking.Release();
}
