/*
 * Each test deals a small table, buys and charges a bonus through Own, fires it through its panel
 * button and then checks the charge, the cards and the undo history. The table is dealt before
 * Own, and Own comes before Fire, because Fire only presses the button. Cards are read after
 * Finish, since the effects run over many frames, while the charge can be checked as soon as the
 * bonus is used. The charge is kept in two places, the player's data and the panel button, and the
 * helpers write and check both.
 */
#include "../cards/MatchingFixture.h"

#include "table/bonuses/s_ChainLightning.h"
#include "table/cursor/s_Cursor.h"
#include "table/panel/s_Gui.h"
#include "table/panel/s_GuiBonus.h"
#include "table/undo/s_Undo.h"

#include <string>

namespace {

// The bonuses fired as their panel buttons fire them, each bought at a level and fully charged.
class Bonuses : public Matching {
protected:
    s_GuiBonus& Bonus(TBonus kind) const { return *game->sGui->bonuses[BonusSlot(kind)]; }
    // Returned by reference so that Own can write the charge through it and the checks read the
    // same slot.
    float& Stored(TBonus kind) const { return (*Data().bonuses)[BonusSlot(kind)]; }
    // The upgrade level goes in before the panel is initialized, and the full charge after it, so
    // the charge of 1 stands whatever the initialization sets.
    void Own(TBonus kind, int upgradeLevel)
    {
        (*Data().upgrades)[UpgradeRow(UnlockOf(kind))] = upgradeLevel;
        game->sGui->InitializeBonuses();
        Stored(kind) = 1;
        Bonus(kind).SetProgressInstant(1);
    }
    void Fire(TBonus kind) { game->sGui->BonusButtonClick(kind); }
    // Until the effect has given the table back and the struck cards have settled.
    void Finish()
    {
        // If input were still open just after the shot, the wait below would end at once; two
        // frames let the effect take hold first.
        RunFrames(2);
        RunUntil([&] { return game->updateInput; });
        RunFrames(60);
    }
    void ExpectSpent(TBonus kind) const
    {
        EXPECT_EQ(Stored(kind), 0);
        EXPECT_FALSE(Bonus(kind).IsActive());
    }
    void ExpectCharged(TBonus kind) const
    {
        EXPECT_EQ(Stored(kind), 1);
        EXPECT_TRUE(Bonus(kind).IsActive());
    }
    // A card leaves the table either by being switched off or by becoming an open pile card, which
    // stays active, so both are checked. The card must not be null.
    bool OnTable(const s_LevelCard* card) const
    {
        return card->gameObject().activeSelf() && card->status != TCardStatus::DeckOpened;
    }
};

// The parameter is the upgrade level: 1 gives the target a new number, 2 turns it into a joker.
class CardChanger : public Bonuses, public ::testing::WithParamInterface<int> {};

TEST_P(CardChanger, TurnsTheTargetPlayableAndItsUndoRestoresTheTargetAndTheCharge)
{
    const bool joker = GetParam() >= 2;
    // The open 8 is next to neither 5 nor 12, so it becomes playable only if the changer really
    // alters it.
    DealTable({{Plain(5)}, {Plain(12, 2)}}, {8, 3});
    Own(TBonus::CardChanger, GetParam());
    s_LevelCard* target = deck->GetTopCard();
    const TCardInfo before = target->cardInfo;

    Fire(TBonus::CardChanger);
    ExpectSpent(TBonus::CardChanger);
    EXPECT_FALSE(game->updateInput); // while the spark flies
    Finish();

    // The changer rewrites the open card in place, so the same object must still be on top.
    ASSERT_EQ(deck->GetTopCard(), target);
    EXPECT_EQ(target->cardInfo.kind, joker ? TCardKind::Wild : TCardKind::Default);
    if (joker) {
        EXPECT_EQ(target->cardInfo.number, 15);
    }
    // Matching either table card is enough, as the test does not fix which one the new number is
    // made for.
    EXPECT_TRUE(s_Game::CompareCards(At(0, 0), target) || s_Game::CompareCards(At(1, 0), target));
    ASSERT_EQ(game->sUndo->undo.size(), 1u);
    EXPECT_EQ(game->sUndo->undo.back().bonusIndex, 0);

    game->sGui->UndoButtonClick();
    EXPECT_EQ(target->cardInfo.number, before.number);
    EXPECT_EQ(target->cardInfo.suit, before.suit);
    EXPECT_EQ(target->cardInfo.kind, TCardKind::Default);
    ExpectCharged(TBonus::CardChanger);
    EXPECT_TRUE(game->sUndo->undo.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, CardChanger, ::testing::Values(1, 2),
                         [](const auto& p) { return p.param >= 2 ? std::string("Joker") : std::string("Number"); });

// Firing with no target would only waste the charge, so the changer is not fired at all.
TEST_F(Bonuses, TheCardChangerWithAnEmptyOpenPileKeepsItsCharge)
{
    DealTable({{Plain(5)}}, {8, 3});
    Own(TBonus::CardChanger, 1);
    // Only the open 8 is taken away; the 3 is still undealt, and the assert confirms that this
    // leaves no target.
    s_LevelCard* top = deck->GetTopCard();
    deck->RemoveFromTop(top);
    top->gameObject().SetActive(false);
    ASSERT_EQ(deck->GetTopCard(), nullptr);

    Fire(TBonus::CardChanger);
    ExpectCharged(TBonus::CardChanger);
    EXPECT_TRUE(game->updateInput);
    EXPECT_TRUE(game->sUndo->undo.empty());
}

TEST_F(Bonuses, ChainLightningAtLevelTwoStrikesTwoDifferentCards)
{
    // Three free plain cards against two strikes: exactly one must remain, whichever two are
    // chosen.
    DealTable({{Plain(5)}, {Plain(12)}, {Plain(3)}}, {8});
    Own(TBonus::ChainLightning, 2);
    Fire(TBonus::ChainLightning);
    ExpectSpent(TBonus::ChainLightning);
    // The table hears the player only once the last bolt has flown.
    const auto boltsFlying = [&] {
        // Counts the bolts whose object is switched on and which are not yet fading out; a fading
        // bolt has done its flight.
        int flying = 0;
        runtime.activeScene().Traverse([&](const platform::GameObject& object) {
            const auto* bolt = object.GetComponent<s_ChainLightning>();
            const bool fading = bolt && bolt->anim && bolt->anim->IsPlaying("chainLightning_fadeout");
            if (bolt && bolt->boltTr && bolt->boltTr->gameObject().activeSelf() && !fading) ++flying;
        });
        return flying;
    };
    bool heardMidChain = false;
    for (int frame = 0; frame < 600 && boltsFlying() > 0; ++frame) {
        RunFrames(1);
        // The bolts are counted again after the frame, so input returning in the very frame the
        // last bolt ends is not held against it.
        heardMidChain = heardMidChain || (game->updateInput && boltsFlying() > 0);
    }
    EXPECT_FALSE(heardMidChain);
    Finish();

    int left = 0;
    // The null check comes first because OnTable dereferences the card.
    for (int g = 0; g < 3; ++g) left += At(g, 0) && OnTable(At(g, 0)) ? 1 : 0;
    EXPECT_EQ(left, 1);
    EXPECT_EQ(game->cardsMatched, 2);
    EXPECT_EQ(game->combo, 0); // strikes are no plays
    EXPECT_EQ(deck->GetTopCard()->cardInfo.number, 8);
    EXPECT_TRUE(game->sUndo->undo.empty());
}

TEST_F(Bonuses, ChainLightningWithNoFreePlainCardKeepsItsCharge)
{
    // Neither card can be struck: the key is a tool and the 5 lies under a plank.
    Spec planked = Plain(5);
    planked.blocked = 1;
    DealTable({{Tool(TCardKind::Key)}, {planked}}, {8});
    Own(TBonus::ChainLightning, 1);
    Fire(TBonus::ChainLightning);
    // Thirty frames would let a wrongly launched bolt show itself before the checks.
    RunFrames(30);
    ExpectCharged(TBonus::ChainLightning);
    EXPECT_TRUE(game->updateInput);
    EXPECT_EQ(game->cardsMatched, 0);
}

TEST_F(Bonuses, ShuffleEmptiesItsChargeAndTheUndoHistory)
{
    DealTable({{Plain(9)}, {Plain(4)}, {Plain(12)}}, {8, 3});
    Own(TBonus::Shuffle, 1);
    // The 9 goes onto the open 8, which puts a record in the history for the shuffle to clear.
    ASSERT_TRUE(At(0, 0)->OnClick());
    Land(*deck->GetTopCard());
    ASSERT_FALSE(game->sUndo->undo.empty());

    Fire(TBonus::Shuffle);
    ExpectSpent(TBonus::Shuffle);
    EXPECT_TRUE(game->sUndo->undo.empty());
    Finish();
}

TEST_F(Bonuses, TheAsteroidStaysHeldOverAToolCardAndIsSpentOnAPlainOne)
{
    DealTable({{Tool(TCardKind::Key)}, {Plain(5)}}, {8});
    Own(TBonus::Asteroid, 1);
    Fire(TBonus::Asteroid);
    ASSERT_EQ(s_Cursor::instance->picked, TPickedObject::Asteroid);
    ExpectCharged(TBonus::Asteroid); // held, not yet spent

    s_LevelCard* key = At(0, 0);
    key->OnClick();
    EXPECT_EQ(s_Cursor::instance->picked, TPickedObject::Asteroid);
    EXPECT_EQ(s_Cursor::instance->savedCard.get(), nullptr);
    EXPECT_TRUE(OnTable(key));
    ExpectCharged(TBonus::Asteroid);

    s_LevelCard* plain = At(1, 0);
    EXPECT_TRUE(plain->OnClick());
    EXPECT_EQ(s_Cursor::instance->picked, TPickedObject::None);
    // The charge goes at the click, while the card itself is gone only once the effect has
    // finished.
    ExpectSpent(TBonus::Asteroid);
    Finish();
    EXPECT_FALSE(OnTable(plain));
    EXPECT_TRUE(OnTable(key));
}

// Both strikes, through their buttons: the lightning finds its one free card, the asteroid is
// aimed at it.
enum class StrikeKind { Lightning, Asteroid };

class Strikes : public Bonuses, public ::testing::WithParamInterface<StrikeKind> {
protected:
    // The lightning ignores the target and picks for itself, so a test must deal a table where the
    // target is the only card it can strike.
    void Strike(s_LevelCard* target)
    {
        if (GetParam() == StrikeKind::Lightning) {
            Own(TBonus::ChainLightning, 1);
            Fire(TBonus::ChainLightning);
        } else {
            Own(TBonus::Asteroid, 1);
            Fire(TBonus::Asteroid);
            ASSERT_TRUE(target->OnClick());
        }
        Finish();
    }
};

TEST_P(Strikes, AFrozenCardLosesOnlyItsIce)
{
    Spec frozen = Plain(5);
    frozen.freezed = true;
    DealTable({{frozen}, {Tool(TCardKind::Key)}}, {8});
    (*Data().upgrades)[UpgradeRow(UnlockOf(TBonus::CardChanger))] = 1;
    s_LevelCard* card = At(0, 0);
    Strike(card);

    EXPECT_TRUE(OnTable(card));
    // The thawed card must also keep its place in its group.
    EXPECT_EQ(At(0, 0), card);
    EXPECT_FALSE(card->cardInfo.freezed);
    EXPECT_EQ(game->cardsMatched, 0);
    EXPECT_EQ(Stored(TBonus::CardChanger), 0); // nothing left the table to charge the spades
    EXPECT_EQ(Data().cardsUnfreezed, 1);
}

TEST_P(Strikes, AnAxeClearsOnePlankEverywhereAndOlderRecordsKeepThemOff)
{
    Spec blocked = Plain(5);
    blocked.blocked = 2;
    Spec other = Plain(6);
    other.blocked = 1;
    DealTable({{Plain(9)}, {blocked}, {other}, {Spec{3, TCardKind::Axe}}}, {8});
    s_LevelCard* X = At(1, 0);
    s_LevelCard* Y = At(2, 0);
    // Playing the 9 onto the 8 makes an undo record from before the strike, when X had two planks
    // and Y one.
    ASSERT_TRUE(At(0, 0)->OnClick());
    Land(*deck->GetTopCard());

    s_LevelCard* axe = At(3, 0);
    Strike(axe);
    EXPECT_FALSE(OnTable(axe));
    // The planks come off in the cards' own animations, which may outlast the strike. One plank
    // less each takes X from 2 to 1 and Y from 1 to 0.
    RunUntil([&] { return !X->isAnimating && !Y->isAnimating; });
    EXPECT_EQ(X->cardInfo.blocked, 1);
    EXPECT_EQ(Y->cardInfo.blocked, 0);

    // The play of the 9, older than the strike, undone: the struck planks stay off.
    game->sGui->UndoButtonClick();
    RunUntil([&] { return game->undosAnimCount == 0; });
    EXPECT_EQ(X->cardInfo.blocked, 1);
    EXPECT_EQ(Y->cardInfo.blocked, 0);
    EXPECT_FALSE(OnTable(axe));
}

INSTANTIATE_TEST_SUITE_P(Bonus, Strikes, ::testing::Values(StrikeKind::Lightning, StrikeKind::Asteroid),
                         [](const auto& p) {
    return p.param == StrikeKind::Lightning ? std::string("Lightning") : std::string("Asteroid");
});

} // namespace
