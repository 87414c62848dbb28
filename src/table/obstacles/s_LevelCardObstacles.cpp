// s_LevelCard, continued: what takes an obstacle off one card. Planks and shields go at once;
// a rope, a lock and a fire play their clip first, and the card animates until it ends.
#include "table/cards/s_LevelCard.h"

#include "audio/s_Audio.h"
#include "campaign/awards/s_Awards.h"
#include "platform/anim/Animation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Runtime.h"
#include "table/Table.h"
#include "table/cards/s_Templates.h"
#include "table/cursor/s_Cursor.h"
#include "table/game/s_Game.h"
#include "table/undo/s_Undo.h"

#include <string>

namespace {

// Shields burst above every card around them.
constexpr int kAboveCards = 500;
// Drops of steam from a fire put out.
constexpr int kSteam = 24;

bool Hidden(const s_LevelCard& card)
{
    return !card.gameObject().activeSelf();
}

// The picture of the obstacle counted at count - 1, or null.
platform::GameObject* Last(const std::vector<s_Card::Object>& pictures, int count)
{
    // A count of 0 would pass the size test and then index with -1 turned into a huge number, so
    // it is ruled out here. A count above the number of pictures gives null too.
    if (count < 1 || static_cast<std::size_t>(count) > pictures.size()) return nullptr;
    return pictures[static_cast<std::size_t>(count - 1)].get();
}

void PlayClip(platform::GameObject& picture, const std::string& clip)
{
    if (auto* animation = picture.GetComponent<platform::Animation>()) animation->Play(clip);
}

const TEffectsTemplates* Effects()
{
    const s_Templates* templates = s_Templates::instance.get();
    return templates ? &templates->pEffects : nullptr;
}

// Turns a suit number into its flag: 0 spades, 1 clubs, 2 diamonds, 3 hearts. The pointer goes
// into the card's own armor, so FreeArmor can both test and clear the flag through it; null means
// the number is no suit.
bool* Shield(TArmor& armor, int iSuit)
{
    switch (iSuit) {
    case 0: return &armor.spades;
    case 1: return &armor.clubs;
    case 2: return &armor.diamonds;
    case 3: return &armor.hearts;
    default: return nullptr;
    }
}

} // namespace

// An inactive card loses nothing to either tool. UnBlock and UnTied use this as their guard, so
// past it their count is at least 1 and the decrement cannot take it below 0.
bool s_LevelCard::LosesObstacleTo(TCardKind iTool) const
{
    if (Hidden(*this)) return false;
    switch (iTool) {
    case TCardKind::Axe: return cardInfo.blocked >= 1;
    case TCardKind::Scissors: return cardInfo.tied >= 1;
    default: return false;
    }
}

// Takes one plank per call and counts the award at the last one. With blocked at 2, the first call
// hides blockedPlanks[1] and leaves 1; the second hides blockedPlanks[0], leaves 0 and counts.
void s_LevelCard::UnBlock()
{
    if (!LosesObstacleTo(TCardKind::Axe)) return;
    // The plank is looked up before the decrement below, since the old count is what names the
    // topmost one. The count falls even when there is no picture for it.
    if (platform::GameObject* plank = Last(blockedPlanks, cardInfo.blocked)) {
        s_Audio::PlaySfx(s_Audio::Sfx().sfx_plank_destroy);
        if (const auto* effects = Effects())
            s_Templates::SpawnEffect(effects->pPlankExplosion, plank->transform(), z + 1);
        plank->SetActive(false);
    }
    if (--cardInfo.blocked == 0) s_Awards::Count(&TDifficultyData::cardsUnblocked);
}

// The count falls here, as the clip starts, while s_UntiedCardAnim::FinishAnim only clears
// isAnimating and refreshes the card. Lowering it there as well would take two ropes for one
// strike.
void s_LevelCard::UnTied()
{
    if (!LosesObstacleTo(TCardKind::Scissors)) return;
    if (platform::GameObject* rope = Last(tiedWithRopes, cardInfo.tied)) {
        s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_unTied);
        // Clips are numbered from 0 like the pictures: tied at 2 plays card_untied_1 on
        // tiedWithRopes[1].
        PlayClip(*rope, "card_untied_" + std::to_string(cardInfo.tied - 1));
        isAnimating = true;
    }
    if (--cardInfo.tied == 0) s_Awards::Count(&TDifficultyData::cardsUntied);
}

// Only starts the opening: cardInfo.locked keeps its value until s_UnlockCardAnim::FinishAnim
// lowers it at the clip's end. A count with no lock picture ends the call before any undo step,
// key release or sound.
void s_LevelCard::UnLock()
{
    platform::GameObject* lock = Last(lockedObjs, cardInfo.locked);
    if (!lock) return;
    PlayClip(*lock, "card_locked_unlock_" + std::to_string(cardInfo.locked - 1));
    s_Cursor* cursor = s_Cursor::instance.get();
    // The undo step is recorded with the old lock count still on the card, and takes the cursor's
    // savedCard before the cursor is told to release the key. Without a cursor the step gets null.
    if (auto* undo = Table::Undo()) undo->Add(this, cursor ? cursor->savedCard.get() : nullptr, -1);
    if (cursor) cursor->ReleasePickedKey();
    isAnimating = true;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_unlock);
}

// Starts putting the fire out; cardInfo.burned is still true when this returns. The award is
// counted at the start of the clip, unlike a lock's, which waits for the end.
void s_LevelCard::BlowOut()
{
    if (!cardInfo.burned) return;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_fire_blowOut);
    if (platform::GameObject* fire = burnedObj.get()) {
        PlayClip(*fire, "burned_card_blowout_0");
        for (auto* steam : fire->GetComponentsInChildren<platform::ParticleSystem>(true)) steam->Emit(kSteam);
    }
    s_Cursor* cursor = s_Cursor::instance.get();
    if (auto* undo = Table::Undo()) undo->Add(this, cursor ? cursor->savedCard.get() : nullptr, -1);
    isAnimating = true;
    if (cursor) cursor->ReleasePickedWater();
    s_Awards::Count(&TDifficultyData::burnedCardsBlowOuts);
}

// One blow takes one layer off the wall. While layers remain the card is only refreshed; the blow
// that brings the count to 0 kills and matches the card and counts the award.
void s_LevelCard::WallAttack()
{
    if (Hidden(*this) || cardInfo.wall <= 0) return;
    const TSfxNames& sfx = s_Audio::Sfx();
    s_Audio::PlaySfx(sfx.sfx_wall_hit);
    const auto* effects = Effects();
    if (effects) s_Templates::SpawnEffect(effects->pHummerImpulse_exp, transform(), z + 1);
    --cardInfo.wall;
    // The lowered count picks the effect: a wall of 3 becomes 2 and plays pWallDestroy[2], and the
    // last blow plays pWallDestroy[0]. A count past the end of the list plays none.
    if (effects && static_cast<std::size_t>(cardInfo.wall) < effects->pWallDestroy.size())
        s_Templates::SpawnEffect(effects->pWallDestroy[static_cast<std::size_t>(cardInfo.wall)], transform(), z + 1);
    if (cardInfo.wall > 0) {
        UpdateCard();
        return;
    }
    s_Audio::PlaySfx(sfx.sfx_wall_explosion);
    InstantKill();
    Match(true, false, false);
    s_Awards::Count(&TDifficultyData::wallsDestroyed);
}

// Takes one suit's shield off. Nothing happens without an active armor object or with a suit
// number outside 0 to 3, so the casts to an index below never see a negative.
void s_LevelCard::FreeArmor(int iSuit)
{
    platform::GameObject* armor = armorObj.get();
    bool* shield = Shield(cardInfo.armor, iSuit);
    if (!armor || !armor->activeSelf() || !shield) return;
    const auto* effects = Effects();
    if (*shield) {
        *shield = false;
        const auto suit = static_cast<std::size_t>(iSuit);
        if (platform::GameObject* plate = suit < armorSuits.size() ? armorSuits[suit].get() : nullptr) {
            plate->SetActive(false);
            s_Audio::PlaySfx(s_Audio::Sfx().sfx_armor_suiteExp);
            if (effects)
                s_Templates::SpawnEffect(effects->pArmorSuitesExplosion[suit], plate->transform(), z + kAboveCards);
        }
    }
    // A reference, so it sees the flag cleared just above. With spades and hearts set, suit 0
    // leaves hearts and the armor stays; suit 3 then leaves none, and the whole armor bursts and
    // is counted.
    const TArmor& left = cardInfo.armor;
    if (!left.spades && !left.clubs && !left.diamonds && !left.hearts) {
        s_Audio::PlaySfx(s_Audio::Sfx().sfx_armor_explosion);
        if (effects) s_Templates::SpawnEffect(effects->pArmorExplosion, armor->transform(), z + kAboveCards);
        s_Awards::Count(&TDifficultyData::shieldsDestroyed);
    }
    UpdateCard();
}

// Puts a lock count back and returns its top lock to the idle clip: 2 plays card_locked_idle_1 on
// lockedObjs[1]. A count of 0 is stored and plays nothing.
void s_LevelCard::RestoreLocked(int iLocked)
{
    cardInfo.locked = iLocked;
    if (platform::GameObject* lock = Last(lockedObjs, iLocked))
        PlayClip(*lock, "card_locked_idle_" + std::to_string(iLocked - 1));
}

void s_LevelCard::RestoreTied(int iTied)
{
    cardInfo.tied = iTied;
    // A count that a strike lowered to 0 has no rope to play.
    if (platform::GameObject* rope = Last(tiedWithRopes, iTied))
        PlayClip(*rope, "card_tied_idle_" + std::to_string(iTied - 1));
    UpdateCard();
}

// The flag is stored either way; the idle clip is played only when the fire comes back.
void s_LevelCard::RestoreBurned(bool iBurned)
{
    cardInfo.burned = iBurned;
    if (platform::GameObject* fire = burnedObj.get(); fire && iBurned) PlayClip(*fire, "burned_card_idle_0");
}
