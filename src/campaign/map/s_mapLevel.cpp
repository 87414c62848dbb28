/*
 * Turns the player's progress into a level's button on the map and animates its highlight.
 * Initialize reads the profile, sets stars and status and puts the highlight at rest. From then on
 * OnOver and FadeOut move animCounter one step per call, so they must be called each frame until
 * Animating is false, and UpdateAnimation lays out the result. A click opens the pre-start panel,
 * whose play button leads back to StartLevel.
 */
#include "campaign/map/s_mapLevel.h"

#include "audio/s_Audio.h"
#include "campaign/map/s_Map.h"
#include "campaign/map/s_preStartPanel.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "ui/messages/s_Message.h"

#include <algorithm>
#include <string>

namespace {
// Highlight progress per second, in and out.
constexpr float kHighlightSpeed = 2.5f;
// The number plate hangs this far below the button's centre, and drops further as it lights.
constexpr float kPlateBelow = 0.45f;

// Gives a zero value when the array is missing or the index lies outside it, so a level without an
// entry counts as never played.
template <class V>
typename V::value_type At(const std::optional<V>& iArray, int i)
{
    if (!iArray || i < 0 || static_cast<std::size_t>(i) >= iArray->size()) return {};
    return (*iArray)[static_cast<std::size_t>(i)];
}

void Show(const platform::Ref<platform::GameObject>& iObject, bool iShown)
{
    if (auto* object = iObject.get()) object->SetActive(iShown);
}
} // namespace

int s_mapLevel::StarsOf(int iLevelEntry)
{
    // Entry 0 would give -1 and is held at 0; entry 3 gives 2 stars, and entries above 4 stay at
    // 3.
    return std::clamp(iLevelEntry - 1, 0, 3);
}

TMapLevelStatus s_mapLevel::StatusOf(int iLevel, int iLastOpened, bool iDifficultyCompleted, bool iManaCollected)
{
    // With iLastOpened 5 on an uncompleted difficulty, level 6 is NotAvaliable, 5 is Avaliable,
    // and 4 is Completed or Solved by its mana. Once the difficulty is completed, level 5 is
    // judged by its mana too.
    if (iLevel > iLastOpened) return TMapLevelStatus::NotAvaliable;
    if (iLevel == iLastOpened && !iDifficultyCompleted) return TMapLevelStatus::Avaliable;
    return iManaCollected ? TMapLevelStatus::Completed : TMapLevelStatus::Solved;
}

void s_mapLevel::Initialize(int iLastOpened, bool iDifficultyCompleted)
{
    const TDifficultyData* data = s_Player::CurrentData();
    Show(playerObj, level == iLastOpened && !iDifficultyCompleted);
    gameObject().SetActive(level <= iLastOpened);
    SetStars(level <= iLastOpened && data ? StarsOf(At(data->levels, level)) : 0);
    SetStatus(StatusOf(level, iLastOpened, iDifficultyCompleted, data && At(data->completed, level)));
    startPos = transform().localPosition();
    if (auto* caption = levCaption.get()) caption->SetText(std::to_string(level + 1));
    animCounter = 0;
    over = false;
    UpdateAnimation(0);
}

void s_mapLevel::SetStars(int iStars)
{
    stars = std::clamp(iStars, 0, 3);
    for (int i = 0; i < 3; ++i) Show(starsCompleted[static_cast<std::size_t>(i)], i < stars);
}

void s_mapLevel::SetStatus(TMapLevelStatus iStatus)
{
    status = iStatus;
    for (const auto& star : starsEmpty) Show(star, iStatus != TMapLevelStatus::NotAvaliable);
    Show(completedObj, iStatus == TMapLevelStatus::Completed);
    // The status value is the index into statusSprites, so the two orders must match. A status
    // with no picture keeps the one already shown.
    if (auto* base = baseRend.get())
        if (const auto& sprite = statusSprites[static_cast<std::size_t>(iStatus)]) base->SetSprite(sprite);
}

bool s_mapLevel::Animating() const
{
    // The target depends on over: 1 while the pointer is near, 0 after it leaves.
    return over ? animCounter < 1 : animCounter > 0;
}

void s_mapLevel::OnOver()
{
    over = true;
    if (animCounter >= 1) return;
    if (auto* light = lightedRend.get()) light->gameObject().SetActive(true);
    if (auto* plate = levPanelTr.get()) plate->gameObject().SetActive(true);
    if (auto* group = sortGroup.get()) group->SetEnabled(true);
    // At 2.5 per second a full highlight takes 0.4 seconds; the cap keeps a long frame from
    // overshooting 1.
    animCounter = std::min(1.0f, animCounter + kHighlightSpeed * platform::Time::deltaTime());
    UpdateAnimation(animCounter);
}

void s_mapLevel::FadeOut()
{
    over = false;
    if (animCounter <= 0) return;
    animCounter = std::max(0.0f, animCounter - kHighlightSpeed * platform::Time::deltaTime());
    UpdateAnimation(animCounter);
    // The glow and the plate stay active until the counter reaches 0, or the fade would be cut
    // short.
    if (animCounter > 0) return;
    if (auto* light = lightedRend.get()) light->gameObject().SetActive(false);
    if (auto* plate = levPanelTr.get()) plate->gameObject().SetActive(false);
    if (auto* group = sortGroup.get()) group->SetEnabled(false);
}

void s_mapLevel::UpdateAnimation(float iCounter)
{
    // Eases both ends of the move. From h 0 to 1 the picture rises from 0 to 0.1, its tilt goes
    // from 25 to 15 degrees, and the plate sinks from -0.55 to -0.8.
    const float h = platform::Mathf::SmoothStep(0, 1, iCounter);
    if (auto* light = lightedRend.get()) light->SetAlpha(h);
    if (auto* obj = objTr.get()) {
        obj->SetLocalPosition({0, 0.1f * h, 0});
        obj->SetLocalEulerAngles({25 - 10 * h, 0, 0});
    }
    if (auto* plate = levPanelTr.get()) plate->SetLocalPosition({0, -kPlateBelow - 0.1f - 0.25f * h, 0});
    if (auto* group = sortGroup.get()) group->SetSortingOrder(highlightedOrder);
}

void s_mapLevel::OnClick()
{
    if (s_Map* map = s_Map::instance.get())
        if (auto* panel = map->preStartPanel.get()) panel->Open(*this);
}

void s_mapLevel::StartLevel()
{
    s_Map* map = s_Map::instance.get();
    // Tested before the sound and Play, so a closed location gives only the message.
    if (!s_Map::LocationOpen(location)) {
        if (map) map->ClearPrevClick();
        s_Message::Show(TMessageName::BuildAllBefore);
        return;
    }
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_map_levelClick);
    if (map) map->Play(level, location);
}
