// s_Game, continued: what changes the table's cards outside a move. The extras of a level's
// start (cards shown, a starting wild card or joker) and the shuffle bonus.
#include "table/game/s_Game.h"

#include "campaign/tutorial/s_Tutorial.h"
#include "core/F.h"
#include "core/s_Const.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "presentation/s_Alpha.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/bonuses/s_DisplacementCamera.h"
#include "table/cards/s_LevelCard.h"
#include "table/deck/s_WildCards.h"
#include "table/groups/s_Group.h"
#include "table/level/s_Level.h"
#include "table/mists/s_Mists.h"
#include "table/roots/s_Roots.h"
#include "table/undo/s_Undo.h"

#include <algorithm>

using platform::Vector3;

namespace {

// A face-up turn that no covering undoes; it runs on the card's group so it stops with it.
void ForceOpen(s_LevelCard& iCard)
{
    platform::Component* runner = iCard.GetComponentInParent<s_Group>(true);
    (runner ? runner : &iCard)->StartRoutine(iCard.iRotate(true));
}

float Ease(float t)
{
    if (const s_Common* common = s_Common::instance; common && !common->curves.empty())
        return common->curves[0].Evaluate(t);
    return t;
}

} // namespace

void s_Game::ShowSomeCards(int iCount)
{
    s_Level* level = sLevel.get();
    if (!level) return;
    s_Level::Cards cards = level->GetClosedSimpleLevelCards(true, false);
    F::Shuffle(cards);
    // Negative counts become 0 and the list's length is the upper limit: asking for 5 with 3
    // closed cards turns 3. Taking the front of a shuffled list picks at random without drawing an
    // entry twice.
    const auto n = std::min(static_cast<std::size_t>(std::max(iCount, 0)), cards.size());
    for (std::size_t i = 0; i < n; ++i) ForceOpen(*cards[i]);
}

void s_Game::MakeWild(int iCount, bool iJoker)
{
    s_Level* level = sLevel.get();
    if (!level) return;
    s_Level::Cards cards = level->GetClosedSimpleLevelCards(true, true);
    F::Shuffle(cards);
    const auto n = std::min(static_cast<std::size_t>(std::max(iCount, 0)), cards.size());
    for (std::size_t i = 0; i < n; ++i) {
        s_LevelCard& card = *cards[i];
        // A plain wild card changes only its kind and goes on matching by its own number; a joker
        // gets 15, which CompareCardsNum accepts on every card. UpdateCard comes before the turn,
        // so the new face is in place when it shows.
        card.cardInfo.kind = TCardKind::Wild;
        if (iJoker) card.cardInfo.number = 15;
        card.UpdateCard();
        ForceOpen(card);
    }
}

void s_Game::CreateWildCards(int iCount)
{
    MakeWild(iCount, false);
}

void s_Game::CreateJokerCards(int iCount)
{
    MakeWild(iCount, true);
}

void s_Game::GenerateRandom(TUpgrade iUpgrade, void (s_Game::*iCreate)(int))
{
    const int bought = s_Player::GetUpgradeLevel(iUpgrade);
    const s_Level* level = sLevel.get();
    if (!level) return;
    if ((level->level == 0 || level->level == 1) && bought <= 0) return;
    const s_WildCards* row = sWildCards.get();
    // Cards on the table and in the row share one limit. It is counted again on each call, so a
    // wild card made just before can leave no room for the joker.
    const int held = level->GetLevelWildCardsCount() + (row ? static_cast<int>(row->GetWildCards().size()) : 0);
    if (held >= s_Const::wildCardsMax) return;
    // The chance is value times level against a roll from 0: a value of 5 at level 3 gives 15,
    // which beats rolls of 0 to 14. With nothing bought the product is 0 and beats no roll.
    if (s_Player::GetUpgradeValue(iUpgrade) * static_cast<float>(bought) >
        static_cast<float>(platform::Random::Range(0, 100)))
        (this->*iCreate)(1);
}

void s_Game::GenerateRandomWildCard()
{
    GenerateRandom(TUpgrade::StartingWildCard, &s_Game::CreateWildCards);
}

void s_Game::GenerateRandomJokerCard()
{
    GenerateRandom(TUpgrade::StartingJoker, &s_Game::CreateJokerCards);
}

void s_Game::DecreaseStartAnimCardsCount()
{
    s_Level* level = sLevel.get();
    if (!level) return;
    // Only the landing that brings the count to exactly 0 goes on: with 3 cards the first two
    // return here.
    if (--level->startAnimCardsCount != 0) return;
    s_Common::inputIsBlocked = false;
    // Wild cards that lie free after the deal go to the row before the player can touch them.
    level->CollectAllOpenedWildCards();
    GenerateRandomWildCard();
    GenerateRandomJokerCard();
    if (s_Common::openCardsBonusActive)
        ShowSomeCards(static_cast<int>(s_Player::GetUpgradeValue(TUpgrade::CardsShownAtStart)));
    s_Roots::StartRootsAnim();
    s_Mists::StartMistsAnim();
    // Comes last, when the extra cards are made and the obstacles' animations started, since a
    // step picks its targets from what lies on the table.
    s_Tutorial::CheckForTutorial();
}

void s_Game::Shuffle()
{
    // Values move between cards, so steps recorded before would no longer fit the table.
    if (auto* undo = sUndo.get()) undo->ClearAll();
    StartRoutine(IShuffle());
}

platform::Routine s_Game::IShuffle()
{
    // Stops the pointer and the move timer alike until the end of the routine; both test this
    // flag.
    updateInput = false;
    platform::GameObject* effect = shuffleTr ? &shuffleTr->gameObject() : nullptr;
    if (effect) effect->SetActive(true);
    if (auto* fader = shuffleAlpha.get()) fader->SetAlpha(0);
    ++s_DisplacementCamera::displacementsCount;

    // Holds a Ref and not a pointer, because the routine lives through many frames and a card
    // destroyed meanwhile must be skipped. The saved pose is where the card returns to.
    struct Start {
        platform::Ref<s_LevelCard> card;
        Vector3 position, scale, angles;
    };
    std::vector<Start> starts;
    if (const s_Level* level = sLevel.get())
        for (s_LevelCard* card : level->GetCardsForShuffle())
            starts.push_back(
                {card, card->transform().position(), card->transform().localScale(), card->transform().eulerAngles()});
    const Vector3 gather{0, 0, 0};
    // An angle of -360 looks the same as 0, so an upright card makes one full turn on its way in
    // and lies upright at the centre.
    const Vector3 gatherAngles{0, 0, -360};

    const auto pose = [&](float a, bool gathering) {
        for (const Start& s : starts) {
            s_LevelCard* card = s.card.get();
            if (!card) continue;
            // Both halves share one measure: 0 at the card's own place and 1 at the centre, where
            // width and height are 0.25 less, for example 0.75 instead of 1.
            const float shrink = gathering ? a : 1 - a;
            card->transform().SetPosition(gathering ? Vector3::Lerp(s.position, gather, a)
                                                    : Vector3::Lerp(gather, s.position, a));
            card->transform().SetLocalScale(s.scale + Vector3{-0.25f * shrink, -0.25f * shrink, 1});
            card->transform().SetEulerAngles(gathering ? Vector3::Lerp(s.angles, gatherAngles, a)
                                                       : Vector3::Lerp(gatherAngles, s.angles, a));
        }
    };
    const auto spin = [this](float angle, float scale, float alpha) {
        if (auto* tr = shuffleTr.get()) {
            tr->SetEulerAngles({0, 0, angle});
            tr->SetLocalScale({scale, scale, 1});
        }
        if (auto* fader = shuffleAlpha.get()) fader->SetAlpha(alpha);
    };

    for (float t = 0; t < 1;) {
        // Clamped so that the last pass lands on exactly 1: 0.99 plus a frame of 0.02 gives 1, and
        // the loop ends after that pose is set.
        t = std::min(1.0f, t + platform::Time::deltaTime());
        const float a = Ease(t);
        pose(a, true);
        spin(-90 * t, 1.25f - 0.25f * t, a);
        co_await platform::NextFrame{};
    }

    std::vector<s_LevelCard*> cards;
    for (const Start& s : starts)
        if (s_LevelCard* card = s.card.get()) cards.push_back(card);
    // The values change hands while the cards lie gathered on one point, where the swap is hardest
    // to see; UpdateCard then redraws each face.
    F::ShuffleNumbers(cards);
    for (s_LevelCard* card : cards) card->UpdateCard();

    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + platform::Time::deltaTime());
        const float a = Ease(t);
        pose(a, false);
        spin(-90 - 90 * t, 1 + 0.25f * t, 1 - a);
        co_await platform::NextFrame{};
    }

    for (const Start& s : starts) {
        if (s_LevelCard* card = s.card.get()) {
            // The saved pose is written back because pose adds 1 to the depth scale and the curve
            // need not end at exactly 1.
            card->transform().SetPosition(s.position);
            card->transform().SetLocalScale(s.scale);
            card->transform().SetEulerAngles(s.angles);
        }
    }
    if (auto* fader = shuffleAlpha.get()) fader->SetAlpha(0);
    if (effect) effect->SetActive(false);
    --s_DisplacementCamera::displacementsCount;
    updateInput = true;
}
