/*
 * Plays the reveal or removal of one building as a routine over frames. DoBuild stores the
 * callback and starts IBuild, which moves a progress value from 0 to 1 and from it drives the
 * picture's crop, the sparks, the glow band and the fading objects together. The glow then fades
 * out, a short delay passes, and Finish hides the glow and calls the callback. The Animation type
 * skips the routine and goes straight to Finish.
 */
#include "campaign/building/s_BuildEffect.h"

#include "audio/s_Audio.h"
#include "campaign/building/s_BuildingFadeObject.h"
#include "core/s_Const.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cstddef>

namespace {
// The glow band fades and widens once the front has passed.
constexpr float kGlowFade = 0.85f;
// The band ends at 1.65 times its size; half faded it is at 1.325.
constexpr float kGlowGrowth = 0.65f;
} // namespace

float s_BuildEffect::Speed(TBuildType iType)
{
    switch (iType) {
    case TBuildType::Build: return s_Const::buildEffect_speed;
    case TBuildType::Burn: return s_Const::burnEffect_speed;
    case TBuildType::BurnIverted: return s_Const::burnInvertedEffect_speed;
    case TBuildType::Animation: break;
    }
    // Reached by Animation, which takes the build speed.
    return s_Const::buildEffect_speed;
}

// Maps progress to a row index that is valid for any t. Build with 101 rows at t 0.5 gives row 50.
// Without rows it returns 0, which EmitAlongFront then rejects against the empty map.
int s_BuildEffect::FrontRow(TBuildType iType, float t, int iRows)
{
    if (iRows <= 0) return 0;
    const float along = iType == TBuildType::BurnIverted ? 1 - t : t;
    return std::clamp(static_cast<int>(along * static_cast<float>(iRows - 1)), 0, iRows - 1);
}

void s_BuildEffect::DoBuild(std::function<void()> iCallback, std::vector<platform::Ref<s_BuildingFadeObject>> iFadeIn,
                            std::vector<platform::Ref<s_BuildingFadeObject>> iFadeOut)
{
    callback = std::move(iCallback);
    gameObject().SetActive(true);
    // A clip of its own plays where a picture is not revealed.
    if (buildType == TBuildType::Animation) {
        // This ends the effect inside the call, so the callback runs before DoBuild returns.
        AnimationFinish();
        return;
    }
    StartRoutine(IBuild(std::move(iFadeIn), std::move(iFadeOut)));
}

void s_BuildEffect::AnimationFinish()
{
    Finish();
}

void s_BuildEffect::HideIfNeeded()
{
    if (!hideOnFinish) return;
    for (const auto& ref : dispRends)
        if (auto* glow = ref.get()) glow->gameObject().SetActive(false);
}

void s_BuildEffect::EmitAlongFront(int iRow)
{
    const s_ArrayFromImage* shape = mask.get();
    if (!shape || iRow < 0 || static_cast<std::size_t>(iRow) >= shape->map.size()) return;
    const auto& lit = shape->map[static_cast<std::size_t>(iRow)];
    // Whole division: 100 lit pixels at a spreading of 24 give 4 sparks, and fewer than 24 give
    // none. The lower bound of 1 keeps a spreading of 0 from dividing by zero.
    const int sparks = static_cast<int>(lit.size()) / std::max(spreading, 1);
    if (sparks == 0) return;
    constexpr float kPixel = 0.01f;
    const platform::Vector2 half{static_cast<float>(shape->width) * kPixel * zoom / 2,
                                 static_cast<float>(shape->height) * kPixel * zoom / 2};
    for (int i = 0; i < sparks; ++i) {
        const int x = lit[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(lit.size())))];
        // Measured from the mask's centre: at zoom 1 in a mask 200 pixels wide, pixel 150 lies at
        // 1.5 - 1 = 0.5.
        const platform::Vector3 at{static_cast<float>(x) * kPixel * zoom - half.x,
                                   static_cast<float>(iRow) * kPixel * zoom - half.y, 0};
        for (const auto& ref : fxs) {
            auto* fx = ref.get();
            if (!fx) continue;
            fx->transform().SetLocalPosition(at + maskOffSet);
            fx->Emit(1);
        }
    }
}

platform::Routine s_BuildEffect::IBuild(std::vector<platform::Ref<s_BuildingFadeObject>> iFadeIn,
                                        std::vector<platform::Ref<s_BuildingFadeObject>> iFadeOut)
{
    running = true;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_build_0);
    s_ArrayFromImage* shape = mask.get();
    s_CropedTexture* picture = cropedTexture.get();
    // The shape is read from the sprite only while it is still empty, so later reveals reuse it.
    // With no shape there are no sparks, but the crop and the fades still run.
    if (shape && picture && shape->Count() == 0)
        if (auto* renderer = picture->GetComponent<platform::SpriteRenderer>(); renderer && renderer->sprite()) {
            shape->texture = renderer->sprite()->Pixels();
            shape->Initialize();
        }
    const int rows = shape ? shape->Count() : 0;
    const float height = shape ? static_cast<float>(shape->height) * 0.01f * zoom : 0;
    for (const auto& ref : dispRends)
        if (auto* glow = ref.get()) {
            glow->gameObject().SetActive(true);
            glow->SetAlpha(1);
        }
    const float speed = Speed(buildType);
    for (float t = 0; t < 1;) {
        // Capped at 1 so that the last pass draws the finished state exactly. A speed of 0.5 takes
        // about two seconds.
        t = std::min(1.0f, t + platform::Time::deltaTime() * speed);
        progress = t;
        if (picture) picture->Crop({1, buildType == TBuildType::Build ? t : 1 - t});
        const int row = FrontRow(buildType, t, rows);
        EmitAlongFront(row);
        if (auto* band = dispTr.get()) {
            // Spreads the rows over the picture's height, with row 0 at its lower edge. A single
            // row counts as 0, which avoids dividing by zero.
            const float y = rows > 1 ? static_cast<float>(row) / static_cast<float>(rows - 1) : 0;
            band->SetLocalPosition({maskOffSet.x, y * height - height / 2 + maskOffSet.y, 0});
            band->SetLocalScale({1, 1, 1});
        }
        for (const auto& ref : iFadeIn)
            if (auto* faded = ref.get()) faded->SetProgress(t, true);
        for (const auto& ref : iFadeOut)
            if (auto* faded = ref.get()) faded->SetProgress(t, false);
        co_await platform::NextFrame{};
    }
    // The fade runs after the front has finished and lasts about 1 / 0.85 = 1.18 seconds.
    for (float a = 1; a > 0;) {
        a = std::max(0.0f, a - platform::Time::deltaTime() * kGlowFade);
        for (const auto& ref : dispRends)
            if (auto* glow = ref.get()) glow->SetAlpha(a);
        if (auto* band = dispTr.get()) {
            const float grown = 1 + kGlowGrowth * (1 - a);
            band->SetLocalScale({grown, grown, 1});
        }
        co_await platform::NextFrame{};
    }
    co_await platform::Seconds{finishDelay};
    Finish();
}

void s_BuildEffect::Finish()
{
    running = false;
    HideIfNeeded();
    // The callback is taken out before it is called, so it runs once, and a callback that calls
    // DoBuild again does not have its new one erased.
    if (auto done = std::exchange(callback, nullptr)) done();
}
