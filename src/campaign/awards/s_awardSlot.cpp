/*
 * Draws one row of the awards panel from the award's live counter. Refresh derives the medals
 * reached and the bar's fill from the thresholds in s_Awards::values, then sets the bar, marks,
 * icon and texts from them. The medals stored in the profile are not consulted, so a row can show
 * a medal whose notice has yet to appear.
 */
#include "campaign/awards/s_awardSlot.h"

#include "campaign/awards/s_Awards.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "ui/text/s_TextData.h"

#include <cstddef>

namespace {
std::size_t Index(int i)
{
    return static_cast<std::size_t>(i);
}
} // namespace

void s_awardSlot::OnEnable()
{
    Refresh();
}

std::string s_awardSlot::ValueText(int iAward, int iValue)
{
    if (iAward < 0 || iAward >= s_Awards::kCount) return std::to_string(iValue);
    const auto& thresholds = s_Awards::values[Index(iAward)];
    // The first threshold still ahead is the target: for award 0, 150 gives 150/400, while 800 or
    // more gives the plain number.
    for (int threshold : thresholds)
        if (iValue < threshold) return std::to_string(iValue) + "/" + std::to_string(threshold);
    return std::to_string(iValue);
}

void s_awardSlot::Refresh()
{
    if (awardIndex < 0 || awardIndex >= s_Awards::kCount) return;
    const auto& thresholds = s_Awards::values[Index(awardIndex)];
    const float last = static_cast<float>(thresholds.back());
    awardValue = s_Awards::GetAwardValue(awardIndex);
    // The bar is measured against the last threshold: for award 0, 200 of 800 fills a quarter and
    // 900 just fills it.
    progress = platform::Mathf::Clamp01(static_cast<float>(awardValue) / last);
    bestMedal = s_Awards::MedalsReached(awardIndex, awardValue);

    if (auto* bar = progressTr.get()) {
        auto scale = bar->localScale();
        bar->SetLocalScale({progress, scale.y, scale.z});
    }
    for (int k = 0; k < s_Awards::kMedals; ++k) {
        auto* mark = medalsTr[Index(k)].get();
        if (!mark) continue;
        // The last mark sits at the bar's end, where it was placed.
        if (k < s_Awards::kMedals - 1) {
            auto at = mark->localPosition();
            // Puts the mark at its threshold's share of the bar, with x = 0 at the middle: for
            // award 0, 400 of 800 lands at 0 and 100 at minus three eighths of the length.
            at.x = static_cast<float>(thresholds[Index(k)]) / last * kBarLength - kBarLength / 2;
            mark->SetLocalPosition(at);
        }
        // A mark shows while its medal is still to be earned: with one medal reached, mark 0 hides
        // and marks 1 and 2 stay.
        mark->gameObject().SetActive(bestMedal <= k);
    }
    // bestMedal runs from 0 to 3, so the underlays and both colour arrays need four entries, entry
    // 0 being the look without a medal.
    if (auto* underlay = iconUnderlaySprRend.get()) underlay->SetSprite(pIconsUnderlays[Index(bestMedal)]);
    if (auto* icon = iconSprRend.get()) icon->SetSprite(bestMedal == 0 ? pIconGrayscale : pIconOpened);

    if (auto* name = nameText.get()) {
        s_TextData::AssignText(name->gameObject(), s_TextData::awardsNames[Index(awardIndex)]);
        name->SetColor(titleColors[Index(bestMedal)]);
    }
    if (auto* description = descriptionText.get()) {
        s_TextData::AssignText(description->gameObject(), s_TextData::awardsDescriptions[Index(awardIndex)]);
        description->SetColor(textColors[Index(bestMedal)]);
    }
    if (auto* value = valueText.get()) {
        value->SetText(ValueText(awardIndex, awardValue));
        value->SetColor(textColors[Index(bestMedal)]);
    }
}
