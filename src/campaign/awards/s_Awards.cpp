/*
 * Turns the profile's counters into medals and announces them one at a time. A check goes through
 * the awards in order, compares each counter with its thresholds and with the medal number stored
 * in the profile, and makes a notice for the first medal still owed. s_Common::isNewAwardNow
 * blocks further checks until that notice ends and asks again, so medals earned together appear in
 * sequence. The judging is static and needs no panel; Open and Close act on one panel object.
 */
#include "campaign/awards/s_Awards.h"

#include "audio/s_Audio.h"
#include "campaign/awards/AwardTemplates.h"
#include "campaign/awards/s_awardNew.h"
#include "campaign/awards/s_awardSlot.h"
#include "core/s_Const.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "startup/s_Common.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {
// The initialiser does the work: it hands Statics a function that empties the instance reference.
// The constant itself is not read, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Awards::instance.Reset(); });
    return true;
}();

constexpr int kDifficulties = 3;

// The largest of the three difficulties' values of a counter.
template <class Read>
int LargestOverDifficulties(Read iRead)
{
    int best = 0;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) best = std::max(best, iRead(difficulty));
    return best;
}

// The difficulties are compared, not added: 60 cards untied on one and 50 on another count as 60,
// short of the first medal's 70. Without profile data the counter reads as 0.
int LargestCounter(std::int32_t TDifficultyData::*iCounter)
{
    const auto& data = s_Player::saveData.data;
    if (!data) return 0;
    int best = 0;
    for (const TDifficultyData& difficulty : *data) best = std::max(best, difficulty.*iCounter);
    return best;
}

std::size_t Index(int i)
{
    return static_cast<std::size_t>(i);
}
} // namespace

// The case numbers also index the rows of values, the stored medals, the names and the icons, so a
// reordering here has to be made in all of them.
int s_Awards::GetAwardValue(int iAward)
{
    switch (iAward) {
    case 0: return LargestOverDifficulties(s_Player::GetStarsCollected);
    case 1: return LargestCounter(&TDifficultyData::cardsUntied);
    case 2: return s_Player::saveData.maxCombo;
    case 3: return LargestOverDifficulties(s_Player::BuildingUpgradesWereMadeCommon);
    case 4: return LargestCounter(&TDifficultyData::cardsUnmisted);
    case 5: return LargestCounter(&TDifficultyData::coinsCollected);
    case 6: return LargestCounter(&TDifficultyData::manaCollected);
    case 7: return LargestCounter(&TDifficultyData::jokerUsed);
    case 8: return LargestCounter(&TDifficultyData::shieldsDestroyed);
    case 9: return LargestCounter(&TDifficultyData::cardsUnfreezed);
    default: return 0;
    }
}

// The count doubles as the highest medal because each row of thresholds rises: 450 for award 0
// passes 100 and 400 and gives 2.
int s_Awards::MedalsReached(int iAward, int iValue)
{
    if (iAward < 0 || iAward >= kCount) return 0;
    const auto& thresholds = values[Index(iAward)];
    return static_cast<int>(std::ranges::count_if(thresholds, [iValue](int t) { return iValue >= t; }));
}

int s_Awards::CheckForAward(int iAward)
{
    if (iAward < 0 || iAward >= kCount) return -1;
    const auto& held = s_Player::saveData.awards;
    // A missing or short list reads as 0, nothing announced. Stored numbers start at 1 and medal
    // at 0, so medal >= announced means still owed: at 450 for award 0, stored 0 gives 0, stored 1
    // gives 1 and stored 2 gives -1.
    const int announced = held && Index(iAward) < held->size() ? (*held)[Index(iAward)] : 0;
    const int value = GetAwardValue(iAward);
    for (int medal = 0; medal < kMedals; ++medal)
        if (value >= values[Index(iAward)][Index(medal)] && medal >= announced) return medal;
    return -1;
}

void s_Awards::CheckForNewAwards(const platform::Template* iTemplate)
{
    if (s_Common::isNewAwardNow) return;
    for (int award = 0; award < kCount; ++award) {
        const int medal = CheckForAward(award);
        if (medal < 0) continue;
        // An empty template falls back to the game's own notice too. The medal index becomes a
        // number from 1 to 3 here.
        NewAward(iTemplate && *iTemplate ? *iTemplate : AwardTemplates::Notice(), award, medal + 1);
        return;
    }
}

void s_Awards::NewAward(const platform::Template& iTemplate, int iAward, int iMedal)
{
    // Raised before the object is made, so a check running meanwhile cannot start a second notice.
    s_Common::isNewAwardNow = true;
    platform::GameObject* obj = platform::Instantiate(iTemplate, s_Const::newAwardPosition,
                                                      platform::Quaternion::identity());
    VM_ASSERT(obj, "the new-award notice could not be made");
    if (obj) {
        obj->SetName("NewAward");
        const int threshold = values[Index(iAward)][Index(std::clamp(iMedal, 1, kMedals) - 1)];
        if (auto* notice = obj->GetComponent<s_awardNew>()) notice->Init(iAward, iMedal, std::to_string(threshold));
    } else {
        s_Common::isNewAwardNow = false;
    }
    // The medal is recorded whether or not a notice was made, so the next check moves on to the
    // following one. Resizing keeps the entries a shorter list already has.
    auto& held = s_Player::saveData.awards;
    if (!held) held.emplace(Index(kCount));
    if (held->size() < Index(kCount)) held->resize(Index(kCount));
    (*held)[Index(iAward)] = iMedal;
    static_cast<void>(s_SaveData::SaveCurrentProfile()); // a failure is in the log; play goes on
}

void s_Awards::Count(std::int32_t TDifficultyData::*iCounter)
{
    if (TDifficultyData* data = s_Player::CurrentData()) {
        // Counting comes first so that the check sees the new value: the step from 69 to 70 cards
        // untied is the one that reaches the medal.
        ++(data->*iCounter);
        CheckForNewAwards();
    }
}

void s_Awards::Awake()
{
    instance = this;
}

void s_Awards::OnDestroy()
{
    // A later panel may have taken over the reference in its own Awake, so only the current holder
    // clears it.
    if (instance.get() == this) instance.Reset();
}

void s_Awards::Open()
{
    if (auto* title = titleCaption.get()) s_TextData::AssignText(title->gameObject(), s_TextData::awards_title);
    for (const auto& ref : slots)
        if (auto* slot = ref.get()) slot->Refresh();
    gameObject().SetActive(true);
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_panel_open);
    if (auto* shown = panel.get()) shown->Open();
}

void s_Awards::Close()
{
    if (auto* shown = panel.get()) shown->Close();
}
