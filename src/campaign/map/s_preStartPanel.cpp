#include "campaign/map/s_preStartPanel.h"

#include "audio/s_Audio.h"
#include "campaign/map/MapLayout.h"
#include "campaign/map/s_mapLevel.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <string>

namespace {
// The panel stands this far above or below its button, a little to the right of it.
constexpr platform::Vector3 kAbove{0.36f, 2.5f, 0};
// A button above this height gets its panel below it.
constexpr float kHighButton = 0.7f;
} // namespace

int s_preStartPanel::StarsShown() const
{
    int shown = 0;
    for (const auto& star : stars)
        if (star && star->activeSelf()) ++shown;
    return shown;
}

bool s_preStartPanel::ManaShown() const
{
    return manaIcon && manaIcon->activeSelf();
}

void s_preStartPanel::Open(s_mapLevel& iLevel)
{
    s_Panel* shown = panel.get();
    if (!shown || shown->IsOpen()) return;
    level = &iLevel;
    if (auto* caption = levelCaption.get())
        s_TextData::AssignText(caption->gameObject(), s_TextData::map_level,
                               s_TextData::Format(s_TextData::map_level.text, std::to_string(iLevel.level + 1)));
    // An unplayed level's entry is 0: it has no stars yet, never a negative count.
    const TDifficultyData* data = s_Player::CurrentData();
    int entry = 0;
    if (data && data->levels && iLevel.level >= 0 && static_cast<std::size_t>(iLevel.level) < data->levels->size())
        entry = (*data->levels)[static_cast<std::size_t>(iLevel.level)];
    const int earned = s_mapLevel::StarsOf(entry);
    for (int i = 0; i < 3; ++i)
        if (auto* star = stars[static_cast<std::size_t>(i)].get()) star->SetActive(i < earned);
    if (auto* mana = manaIcon.get()) mana->SetActive(iLevel.Status() == TMapLevelStatus::Completed);
    if (auto* tr = panelTr.get()) {
        const platform::Vector3 at = iLevel.transform().position();
        platform::Vector3 place = at + (at.y < kHighButton ? kAbove : platform::Vector3{kAbove.x, -kAbove.y, 0});
        const float edge = MapLayout::kHalfScreen - halfWidth;
        place.x = platform::Mathf::Clamp(place.x, -edge, edge);
        tr->SetPosition(place);
    }
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_panel_open);
    shown->Open();
}

void s_preStartPanel::PlayButtonClick()
{
    s_Panel* shown = panel.get();
    if (!shown || !shown->IsOpen()) return;
    shown->Close();
    if (auto* chosen = level.get()) chosen->StartLevel();
}

void s_preStartPanel::Update()
{
    // The button stays lit while its panel is open.
    if (auto* chosen = level.get(); chosen && panel && panel->IsOpen()) chosen->OnOver();
}
