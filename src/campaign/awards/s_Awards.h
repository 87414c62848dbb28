#pragma once

#include "campaign/location/LocationPlans.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "profile/SaveData.h"

#include <array>
#include <cstdint>

class s_Button;
class s_Panel;
class s_StatisticsPanel;
class s_awardSlot;

// The ten awards, each with three medals at rising thresholds of a profile counter, and the
// panel that lists them. The statics judge and announce medals; one panel lives on each
// screen that offers it (MakeAwardsPanel).
class s_Awards : public platform::Component {
public:
    static constexpr int kCount = 10;
    static constexpr int kMedals = 3;
    // Per award, the counter's value for medals 1, 2 and 3. The Builder's gold asks for every
    // building of the campaign, so it can be earned.
    static constexpr std::array<std::array<int, kMedals>, kCount> values = {
        {{100, 400, 800},
         {70, 200, 400},
         {10, 18, 25},
         {25, 75, LocationPlans::kCampaignBuildings},
         {30, 100, 190},
         {25000, 75000, 150000},
         {200, 450, 750},
         {3, 15, 30},
         {10, 70, 120},
         {300, 650, 950}}};

    static inline platform::Ref<s_Awards> instance;

    platform::Ref<s_Panel> panel;
    platform::Ref<s_Button> backButton;
    platform::Ref<platform::TextLabel> titleCaption;
    std::array<platform::Ref<s_awardSlot>, kCount> slots;
    // The statistics page this panel leads to.
    platform::Ref<s_StatisticsPanel> statistics;
    platform::Ref<s_Button> statisticsButton;

    // The award's counter: per difficulty counters read on the difficulty where they are
    // largest; the longest combo is the profile's one. 0 for an index that is no award.
    static int GetAwardValue(int iAward);
    // The number of medals the value has reached, 0..3.
    static int MedalsReached(int iAward, int iValue);
    // The lowest medal index (0..2) reached and not yet announced; -1 when none.
    static int CheckForAward(int iAward);
    // Runs after every change that can move a counter: announces the first pending medal
    // (awards in order) with a notice made from iTemplate, or the game's own notice when none
    // is given. Nothing while a notice shows; its end asks again.
    static void CheckForNewAwards(const platform::Template* iTemplate = nullptr);
    // Shows the notice of medal iMedal (1..3) of award iAward, stores it in the profile and
    // saves the profile.
    static void NewAward(const platform::Template& iTemplate, int iAward, int iMedal);
    // One more on a counter of the current difficulty, then the award check; nothing without
    // a current difficulty.
    static void Count(std::int32_t TDifficultyData::*iCounter);

    // The panel: texts and rows refreshed, then it fades in over the screen.
    void Open();
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;
};
