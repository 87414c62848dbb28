/*
 * Runs one medal notice from set-up to removal. Init fills in the picture and texts and starts
 * IPlay, which slides the notice in, waits, slides it out and calls FinishEvent. FinishEvent frees
 * s_Common::isNewAwardNow, lets s_Awards start the next notice if a medal is owed, and destroys
 * this one. By the time the old notice's OnDestroy runs, a new one may hold both the flag and the
 * instance, so it must disturb neither.
 */
#include "campaign/awards/s_awardNew.h"

#include "audio/s_Audio.h"
#include "campaign/awards/AwardTemplates.h"
#include "campaign/awards/s_Awards.h"
#include "core/s_Const.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "startup/s_Common.h"
#include "ui/text/s_TextData.h"

#include <algorithm>
#include <cstddef>

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_awardNew::instance.Reset(); });
    return true;
}();

// Emission counts for fxs by index; the loop in Init stops at the shorter of the two lists.
constexpr std::array<int, 3> kBursts = {150, 90, 50};

std::size_t Index(int i)
{
    return static_cast<std::size_t>(i);
}

float Ease(float t)
{
    // Smoothstep, which starts and ends at zero speed: 0.25 gives about 0.16 and 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}
} // namespace

void s_awardNew::Init(int iAward, int iMedal, std::string iValue)
{
    instance = this;
    awardIndex = std::clamp(iAward, 0, s_Awards::kCount - 1);
    // Medals count from 1 here, so the number indexes the sprite and colour arrays directly,
    // without subtracting one.
    medalIndex = std::clamp(iMedal, 1, s_Awards::kMedals);
    value = std::move(iValue);
    transform().SetPosition(s_Const::newAwardPosition);
    platform::Runtime::Current().KeepAcrossScenes(gameObject());

    if (auto* panel = panelRend.get()) panel->SetSprite(pPanelSprites[Index(medalIndex)]);
    for (std::size_t i = 0; i < iconsObjs.size(); ++i)
        if (auto* icon = iconsObjs[i].get()) icon->SetActive(i == Index(awardIndex));
    if (auto* name = nameText.get()) {
        s_TextData::AssignText(name->gameObject(), s_TextData::awardsNames[Index(awardIndex)]);
        name->SetColor(titleColors[Index(medalIndex)]);
    }
    if (auto* description = descriptionText.get()) {
        s_TextData::AssignText(description->gameObject(), s_TextData::awardsDescriptions[Index(awardIndex)]);
        description->SetColor(textColors[Index(medalIndex)]);
    }
    if (auto* caption = valueText.get()) {
        caption->SetText(value);
        caption->SetColor(textColors[Index(medalIndex)]);
    }
    for (std::size_t i = 0; i < fxs.size() && i < kBursts.size(); ++i)
        if (auto* fx = fxs[i].get()) fx->Emit(kBursts[i]);
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_bonusComplete);
    StartRoutine(IPlay());
}

platform::Routine s_awardNew::IPlay()
{
    const platform::Vector3 rest = s_Const::newAwardPosition;
    const platform::Vector3 above = rest + platform::Vector3{0, kRise, 0};
    for (float t = 0; t < 1;) {
        // Each frame adds its share of kSlide: 0.045 s out of 0.45 s moves t by 0.1. The cap at 1
        // keeps a long frame from overshooting the resting place.
        t = std::min(1.0f, t + platform::Time::unscaledDeltaTime() / kSlide);
        transform().SetPosition(platform::Vector3::Lerp(above, rest, Ease(t)));
        co_await platform::NextFrame{};
    }
    co_await platform::RealSeconds{kHold};
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + platform::Time::unscaledDeltaTime() / kSlide);
        transform().SetPosition(platform::Vector3::Lerp(rest, above, Ease(t)));
        co_await platform::NextFrame{};
    }
    FinishEvent();
}

void s_awardNew::FinishEvent()
{
    if (finished) return;
    // Set before the check, so that OnDestroy later leaves alone a flag the following notice may
    // have raised again.
    finished = true;
    // Has to be cleared before the check, or CheckForNewAwards would return at once and the
    // pending medals would wait for another counter change.
    s_Common::isNewAwardNow = false;
    const platform::Template notice = AwardTemplates::Notice();
    s_Awards::CheckForNewAwards(&notice);
    platform::Destroy(&gameObject());
}

void s_awardNew::OnDestroy()
{
    // The next notice may already be the instance through its own Init, so this one clears only a
    // reference to itself.
    if (instance.get() == this) instance.Reset();
    // A notice that goes before its end (a test's reset, the game closing) frees the flag.
    if (!finished) s_Common::isNewAwardNow = false;
}
