#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "profile/s_Player.h"
#include "profile/s_Statistics.h"
#include "ui/text/TextRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class s_Button;
class s_Panel;

// The statistics page, opened from the awards panel over it: how one difficulty has been
// played (s_Statistics) and the stars of each location (the profile). It opens on the
// profile's difficulty; a tab per difficulty shows another, and Back returns to the awards.
class s_StatisticsPanel : public platform::Component {
public:
    // The figures in the order the page lists them.
    static constexpr std::array<std::int32_t TPlayStatistics::*, 6> kFigures{
        &TPlayStatistics::levelsPlayed, &TPlayStatistics::levelsCleared, &TPlayStatistics::streak,
        &TPlayStatistics::bestStreak,   &TPlayStatistics::bestCombo,     &TPlayStatistics::cardsPlayed};

    platform::Ref<s_Panel> panel;
    platform::Ref<platform::TextLabel> titleCaption, starsCaption;
    std::array<platform::Ref<platform::TextLabel>, kFigures.size()> figureCaptions, figureValues;
    std::array<platform::Ref<platform::TextLabel>, s_Player::locationsCount> locationCaptions, locationValues;
    std::array<platform::Ref<s_Button>, s_Statistics::kDifficulties> difficultyButtons;
    platform::Ref<s_Button> backButton;

    // The caption of figure i (of kFigures).
    static const txt_Text& FigureText(std::size_t i);
    // A location's stars as the page writes them: earned of the most its levels give.
    static std::string StarsText(int iStars);

    // Texts applied, the profile's difficulty shown, then it fades in.
    void Open();
    void Close();
    bool IsOpen() const;
    // Shows that difficulty's figures and stars (0..2; others are clamped); its tab is the
    // one that cannot be pressed.
    void ShowDifficulty(int iDifficulty);
    int ShownDifficulty() const { return shown; }

protected:
    void Awake() override;

private:
    int shown = 0;
};
