/*
 * Fills and shows the page of one difficulty's play figures and location stars. Open writes the
 * captions, which do not depend on the difficulty, then has ShowDifficulty write the numbers and
 * set the tabs before the object is switched on and the panel opens. ShowDifficulty can also be
 * called alone to change the difficulty, as it touches no captions. Captions and values of the
 * figures are paired by their index in kFigures.
 */
#include "campaign/awards/s_StatisticsPanel.h"

#include "audio/s_Audio.h"
#include "platform/diag/Assert.h"
#include "platform/scene/GameObject.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>
#include <cstddef>

namespace {
// The most stars one location's levels give: three a level.
constexpr int kLocationStars = 3 * s_Player::levelsCount / s_Player::locationsCount;

} // namespace

const txt_Text& s_StatisticsPanel::FigureText(std::size_t i)
{
    // Must keep the order of kFigures: entry 2 captions streak. The size follows kFigures, so a
    // figure added there without a caption here would leave a null pointer at the end.
    static const std::array<const txt_Text*, kFigures.size()> texts{
        &s_TextData::stats_levelsPlayed, &s_TextData::stats_levelsCleared, &s_TextData::stats_streak,
        &s_TextData::stats_bestStreak,   &s_TextData::stats_bestCombo,     &s_TextData::stats_cardsPlayed};
    VM_ASSERT(i < texts.size(), "a statistics figure of the page");
    // Should execution go on after the assertion, an index past the end gives the last caption: 6
    // becomes 5.
    return *texts[std::min(i, texts.size() - 1)];
}

void s_StatisticsPanel::Awake()
{
    // The panel changes only when a tab is pressed.
    KeepAwake(false);
}

std::string s_StatisticsPanel::StarsText(int iStars)
{
    return std::to_string(iStars) + " / " + std::to_string(kLocationStars);
}

bool s_StatisticsPanel::IsOpen() const
{
    // An empty panel reference counts as closed.
    const s_Panel* own = panel.get();
    return own && own->IsOpen();
}

void s_StatisticsPanel::Open()
{
    s_TextData::AssignTextKeepingBox(titleCaption.get(), s_TextData::stats_title);
    s_TextData::AssignTextKeepingBox(starsCaption.get(), s_TextData::stats_stars);
    for (std::size_t i = 0; i < kFigures.size(); ++i)
        s_TextData::AssignTextKeepingBox(figureCaptions[i].get(), FigureText(i));
    for (std::size_t k = 0; k < locationCaptions.size(); ++k) {
        s_TextData::AssignTextKeepingBox(locationCaptions[k].get(), s_TextData::locationNames[k]);
        // The names are the building screens' titles; here they are rows like the figures.
        if (auto* name = locationCaptions[k].get()) name->SetFontSize(s_TextData::stats_levelsPlayed.fontSize);
    }
    for (std::size_t d = 0; d < difficultyButtons.size(); ++d)
        if (auto* tab = difficultyButtons[d].get()) tab->AssignTextData(&s_TextData::stats_buttonDifficulty[d]);
    if (auto* back = backButton.get()) back->AssignTextData(&s_TextData::stats_buttonBack);
    // Taken from the profile at each opening, so a tab chosen during the last visit is not kept.
    ShowDifficulty(s_Player::saveData.difficulty);
    gameObject().SetActive(true);
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_panel_open);
    if (auto* own = panel.get()) own->Open();
}

void s_StatisticsPanel::Close()
{
    if (auto* own = panel.get()) own->Close();
}

void s_StatisticsPanel::ShowDifficulty(int iDifficulty)
{
    // The clamp keeps the lookups below in range: -1 shows difficulty 0, and ShownDifficulty then
    // returns 0 as well.
    shown = std::clamp(iDifficulty, 0, s_Statistics::kDifficulties - 1);
    const TPlayStatistics& figures = s_Statistics::Of(shown);
    for (std::size_t i = 0; i < kFigures.size(); ++i)
        if (auto* value = figureValues[i].get()) value->SetText(std::to_string(figures.*kFigures[i]));
    for (std::size_t k = 0; k < locationValues.size(); ++k)
        if (auto* value = locationValues[k].get())
            value->SetText(StarsText(s_Player::GetLocationStars(shown, static_cast<int>(k))));
    // Each tab is set either way, so the one shown before can be pressed again once another is
    // chosen.
    for (std::size_t d = 0; d < difficultyButtons.size(); ++d)
        if (auto* tab = difficultyButtons[d].get()) tab->SetDisabled(static_cast<int>(d) == shown);
}
