#pragma once

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>
#include <string>

// One award's row in the awards panel: icon on its medal underlay, name, description, the
// value against the next threshold, and a progress bar with a mark at each medal still to
// earn. It judges the medals from the current value, not from the ones announced.
class s_awardSlot : public platform::Component {
public:
    // Along the bar, from its left end to its right end in the bar's own units.
    static constexpr float kBarLength = 2.17f;

    int awardIndex = 0;
    platform::Ref<platform::SpriteRenderer> iconUnderlaySprRend, iconSprRend;
    platform::SpritePtr pIconGrayscale, pIconOpened;
    // By medals earned, 0..3.
    std::array<platform::SpritePtr, 4> pIconsUnderlays;
    // Scaled on x by the progress; its pivot is its left end.
    platform::Ref<platform::Transform> progressTr;
    std::array<platform::Ref<platform::Transform>, 3> medalsTr;
    std::array<platform::Color, 4> titleColors, textColors;
    platform::Ref<platform::TextLabel> nameText, descriptionText, valueText;

    // Reads the value again and redraws the row.
    void Refresh();
    int Value() const { return awardValue; }
    int BestMedal() const { return bestMedal; }
    float Progress() const { return progress; }
    // "450/800", or the plain value once the last threshold is reached.
    static std::string ValueText(int iAward, int iValue);

protected:
    void OnEnable() override;

private:
    int awardValue = 0;
    int bestMedal = 0;
    float progress = 0;
};
