#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <array>
#include <string>
#include <vector>

// The notice of a new medal: it slides down over whatever screen shows, holds a moment and
// slides away, then asks for the next pending medal. It goes with the player from screen to
// screen, and runs on real time, so a paused game does not hold it.
class s_awardNew : public platform::Component {
public:
    // Seconds to slide in, to hold, to slide out.
    static constexpr float kSlide = 0.45f;
    static constexpr float kHold = 2.6f;
    // How far above its place it starts and ends.
    static constexpr float kRise = 2.6f;

    static inline platform::Ref<s_awardNew> instance;

    platform::Ref<platform::SpriteRenderer> panelRend;
    // By medal, 1..3 (entry 0 unused).
    std::array<platform::SpritePtr, 4> pPanelSprites;
    // One icon per award.
    std::vector<platform::Ref<platform::GameObject>> iconsObjs;
    platform::Ref<platform::TextLabel> nameText, descriptionText, valueText;
    std::array<platform::Color, 4> titleColors, textColors;
    std::vector<platform::Ref<platform::ParticleSystem>> fxs;

    // Shows medal iMedal (1..3) of award iAward reached at iValue, and starts the notice.
    void Init(int iAward, int iMedal, std::string iValue);
    // The end of the notice: the next pending medal gets a fresh notice, this one goes.
    void FinishEvent();

    int AwardIndex() const { return awardIndex; }
    int MedalIndex() const { return medalIndex; }

protected:
    void OnDestroy() override;

private:
    platform::Routine IPlay();

    int awardIndex = 0;
    int medalIndex = 0;
    std::string value;
    bool finished = false;
};
