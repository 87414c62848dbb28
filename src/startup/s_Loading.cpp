/*
 * Runs the loading screen between two screens. ChangeScene stores the target in the static
 * newScene and loads the loading screen, which Build assembles with a cover whose fade clip ends
 * by calling FinishFadeIn. That call starts the asynchronous load and fills loadStatus, which
 * Update polls to move the bar and the percentage, and which OnDestroy reads to tell a finished
 * change from an abandoned one. Where the loading screen is not registered, the target is loaded
 * directly.
 */
#include "startup/s_Loading.h"

#include "core/s_Const.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/diag/Assert.h"
#include "platform/io/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "startup/s_Camera.h"
#include "startup/s_Common.h"
#include "startup/s_Fade.h"
#include "ui/text/s_TextData.h"

#include <algorithm>
#include <cmath>

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Loading::newScene.clear(); });
    return true;
}();

using platform::GameObject;

// The loading screen's night sky; the fader's cover is the same colour.
constexpr platform::Color kBackground{0.047f, 0.043f, 0.078f, 1};
constexpr platform::Color kCaption{0.96f, 0.86f, 0.62f, 1};
constexpr platform::Color kVersion{0.62f, 0.58f, 0.66f, 1};
constexpr float kFadeInSeconds = 0.35f;
constexpr float kBarY = -2.55f;

GameObject* Picture(GameObject& parent, const char* name, const char* sprite, platform::Vector3 at, int order)
{
    auto* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    object->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get(sprite))->SetSortingOrder(order);
    return object;
}

platform::TextLabel* Label(GameObject& parent, const char* name, platform::Vector3 at, float size,
                           platform::Color color, platform::TextAlignment alignment)
{
    auto* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    auto* label = object->AddComponent<platform::TextLabel>();
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetSortingOrder(10);
    return label;
}
} // namespace

void s_Loading::ChangeScene(const std::string& iNewScene)
{
    auto& runtime = platform::Runtime::Current();
    // An unknown name is turned down before anything is touched, so the music, the input claims
    // and the current screen stay as they were.
    if (!runtime.HasScene(iNewScene)) {
        VM_ASSERT(false, "a change of screen names a registered screen");
        platform::Log::Error("no screen named '" + iNewScene + "'");
        return;
    }
    if (fadeOutMusic) fadeOutMusic();
    s_Common::ClearFlags();
    if (!runtime.HasScene(kScene)) {
        runtime.LoadScene(iNewScene);
        return;
    }
    // The name has to be in place before the loading screen comes up, since FinishFadeIn loads
    // nothing while it is empty.
    newScene = iNewScene;
    runtime.LoadScene(kScene);
}

void s_Loading::LoadAtOnce(std::string_view iScene)
{
    const bool known = platform::Runtime::Current().LoadScene(iScene);
    VM_ASSERT(known, "a start-up step goes on to a registered screen");
}

int s_Loading::Percentage(float iProgress)
{
    // Clamping lets NaN through, and converting NaN to int is undefined, so it counts as no
    // progress.
    if (std::isnan(iProgress)) iProgress = 0;
    // The count starts at 11, not 0: progress 0.5 gives 50 + 11 = 61, and 1 gives 111, which the
    // last clamp holds at 100.
    const float shown = std::floor(std::clamp(iProgress, 0.0f, 1.0f) * 100 + 11);
    return std::clamp(static_cast<int>(shown), 0, 100);
}

void s_Loading::Build()
{
    s_Common::Ensure();
    s_Camera::CreateMain(kBackground);
    auto* root = GameObject::Create("Loading");
    Picture(*root, "backdrop", "startup/loading_backdrop", {0, 0, 0}, 0);
    auto* loading = root->AddComponent<s_Loading>();
    loading->enLogo_ce = Picture(*root, "enLogo", "startup/logo_en", {0, 1.25f, 0}, 5);
    loading->ruLogo_ce = Picture(*root, "ruLogo", "startup/logo_ru", {0, 1.25f, 0}, 5);
    loading->deLogo_ce = Picture(*root, "deLogo", "startup/logo_de", {0, 1.25f, 0}, 5);

    Picture(*root, "progressFrame", "startup/progress_frame", {0, kBarY, 0}, 6);
    // The crop moves the fill inside its holder, so the holder keeps the bar's place.
    auto* holder = GameObject::Create("progressHolder", &root->transform());
    holder->transform().SetLocalPosition({0, kBarY, 0});
    GameObject* fill = Picture(*holder, "progressBar", "startup/progress_fill", {0, 0, 0}, 7);
    loading->progressBar = fill->AddComponent<s_CropedTexture>();

    loading->loadingTxt = Label(*root, "loadingTxt", {-4.3f, kBarY + 0.62f, 0}, 40, kCaption,
                                platform::TextAlignment::MiddleLeft);
    loading->progressTxt = Label(*root, "progressTxt", {4.3f, kBarY + 0.62f, 0}, 40, kCaption,
                                 platform::TextAlignment::MiddleRight);
    loading->versionTxt = Label(*root, "versionTxt", {9.1f, -5.05f, 0}, 24, kVersion,
                                platform::TextAlignment::MiddleRight);

    // Order 20 puts the cover above the labels (10) and the bar (7), so the whole screen starts
    // hidden.
    GameObject* cover = Picture(*root, "fadeRect", "startup/fade_cover", {0, 0, 0}, 20);
    cover->transform().SetLocalScale({1.5f, 1.5f, 1});
    loading->fadeRect = cover;
    auto clip = std::make_shared<platform::AnimationClip>(std::string(kFadeInClip), kFadeInSeconds);
    clip->Track("fadeRect", platform::AnimatedProperty::Alpha,
                platform::AnimationCurve::EaseInOut(0, 1, kFadeInSeconds, 0));
    // The event name must match the operation defined in Awake; without that call the cover would
    // stay and no load would start.
    clip->Event(kFadeInSeconds, "FinishFadeIn");
    auto* anim = root->AddComponent<platform::Animation>();
    // Unscaled time lets the fade reach its end event even while game time is stopped.
    anim->SetUnscaledTime(true);
    anim->AddClip(clip);
    anim->SetClip(kFadeInClip);
}

void s_Loading::Awake()
{
    DefineOperation("FinishFadeIn", [this] { FinishFadeIn(); });
}

// Texts, crop and logo are set here and not in Awake, because Build adds the component first and
// hands it the references afterwards.
void s_Loading::Start()
{
    if (platform::GameObject* cover = fadeRect.get()) cover->SetActive(true);
    ShowLanguageLogo();
    progressAlpha = 0;
    progressCounter = 0;
    if (s_CropedTexture* bar = progressBar.get()) bar->Crop({0, 1});
    if (platform::TextLabel* text = loadingTxt.get()) text->SetText(s_TextData::loading);
    if (platform::TextLabel* text = versionTxt.get()) text->SetText(s_TextData::version + " " + s_Common::version);
    if (platform::TextLabel* text = progressTxt.get()) text->SetColor({kCaption.r, kCaption.g, kCaption.b, 0});
    alphaStage = 1;
}

void s_Loading::ShowLanguageLogo()
{
    for (platform::GameObject* logo : {enLogo_ce.get(), ruLogo_ce.get(), deLogo_ce.get()})
        if (logo) logo->SetActive(false);
    const std::string language = s_TextData::GetLocalizationFileName();
    // Any language other than "ru" and "de" gets enLogo_ce, so one logo is picked whatever the
    // name.
    platform::GameObject* shown = language == "ru"   ? ruLogo_ce.get()
                                  : language == "de" ? deLogo_ce.get()
                                                     : enLogo_ce.get();
    if (shown) shown->SetActive(true);
}

void s_Loading::FinishFadeIn()
{
    if (platform::GameObject* cover = fadeRect.get()) cover->SetActive(false);
    // A repeated call must not start a second load over the one under way; with no target the
    // screen just stays, as Update returns early without a loadStatus.
    if (loadStatus || newScene.empty()) return;
    loadStatus = platform::Runtime::Current().LoadSceneAsync(newScene);
}

void s_Loading::Update()
{
    if (!loadStatus) return;
    const float progress = loadStatus->progress();
    const float target = std::min(progress + 0.2f, 1.0f);
    if (progressCounter < target) {
        // Each frame closes a share of the gap equal to the target itself, so the bar quickens as
        // the load advances. At progress 0 the target is 0.2 and the first two steps give 0.04 and
        // 0.072; from progress 0.8 the target is 1 and one step fills the bar.
        progressCounter += (target - progressCounter) * target;
        if (s_CropedTexture* bar = progressBar.get()) bar->Crop({progressCounter, 1});
    }
    const float dt = platform::Time::unscaledDeltaTime();
    if (alphaStage == 1) {
        // The first stage lasts about 1.4 seconds (1 / 0.7); the climb then begins again from 0
        // and takes 2 seconds to reach 1, where it is held.
        progressAlpha += dt * 0.7f;
        if (progressAlpha > 1) {
            alphaStage = 2;
            progressAlpha = 0;
        }
    } else if (alphaStage == 2) {
        progressAlpha = std::min(1.0f, progressAlpha + dt * 0.5f);
    }
    // The percentage shows from the start of the load, brightening as it grows and as the
    // screen has been up longer (a quick load never reaches the second stage).
    if (platform::TextLabel* text = progressTxt.get()) {
        const int shown = Percentage(progress);
        text->SetText(std::to_string(shown) + "%");
        // At 11% with progressAlpha 0 this is (16.5 + 55) / 255 x 0.6, about 0.17; at 100% with
        // progressAlpha 1 it is 205 / 255, about 0.8.
        const float alpha = (static_cast<float>(shown) * 1.5f + 55) / 255 * (0.6f + 0.4f * progressAlpha);
        text->SetColor({kCaption.r, kCaption.g, kCaption.b, std::min(alpha, 1.0f)});
    }
}

void s_Loading::OnDestroy()
{
    // The new screen has replaced this one: it comes up out of the dark. Gone any other way
    // (the end of the run), nothing follows.
    if (!loadStatus || loadStatus->progress() < 1) return;
    newScene.clear();
    s_Fade::FadeIn(s_Const::fadeMiddle);
}
