/*
 * Plays the table's controller through the fixture: matching rules, combos, the move timer, the
 * end of a level, tools held by the cursor, clicks on overlapping targets and the shuffle. A test
 * usually deals a level with Play, then either sends input and lets Frames pass, or sets fields
 * such as combo and flyingResources by hand and calls the game's check directly. Outcomes are read
 * from the game, deck, cursor and results, and from static state in s_Player and s_Common. The
 * difficulty is such a static, and the timed test sets it before Play.
 */
#include "table/game/s_Game.h"

#include "audio/s_Audio.h"
#include "core/s_Const.h"
#include "platform/host/Application.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "startup/s_Common.h"
#include "table/TableFixture.h"
#include "table/cursor/s_Cursor.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_ComboText.h"
#include "table/panel/s_Gui.h"
#include "table/results/s_Results.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/s_IGM.h"
#include "ui/menus/s_Pause.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>
#include <map>
#include <set>

using platform::InputEvent;
using platform::MouseButton;
using platform::Vector2;

namespace {

// Two piles of three; their top cards lie free.
s_levelData TwoPiles(int cardsCount = 10)
{
    // cardsCount covers the whole level, not the deck alone: six cards go to the piles and one is
    // opened at the start, so 10 leaves 3 in the deck and 12 leaves 5.
    return Level(cardsCount, {Pile(3, -3), Pile(3, 3)});
}

class ControllerTest : public TableTest {
protected:
    // Two piles, a free torch on the left and a free fire card on the right.
    void PlayTorchAndFire()
    {
        auto torchPile = Pile(2, -3);
        // The last entry of a pile is its free top card, so changing the kind there makes the tool
        // clickable from the start.
        torchPile.back() = Kind(torchPile.back(), TCardKind::Torch);
        auto firePile = Pile(2, 3);
        firePile.back() = Kind(firePile.back(), TCardKind::Fire);
        Play(Level(8, {torchPile, firePile}));
    }
};

struct CompareRow {
    int tableNumber;
    TCardKind tableKind;
    int targetNumber;
    TCardKind targetKind;
    bool fits;
};

TEST_F(ControllerTest, ATableCardFitsItsNeighboursOnTheCycleOrAJokerAndNoToolEverFits)
{
    // Numbers run from 2 to 14 and close into a ring, so 2 and 14 are neighbours but 2 and 13 are
    // not; equal numbers do not fit either. A Wild target numbered 15 takes any ordinary number.
    // Axe, Scissors and BurningTorch on the table still match like ordinary cards, while Key,
    // Lamp, Hummer, Torch, Fire, Water and Scythe are refused, for Lamp and Hummer even on the
    // joker.
    const CompareRow rows[] = {
        {7, TCardKind::Default, 6, TCardKind::Default, true},
        {7, TCardKind::Default, 8, TCardKind::Default, true},
        {2, TCardKind::Default, 14, TCardKind::Default, true},
        {14, TCardKind::Default, 2, TCardKind::Default, true},
        {13, TCardKind::Default, 14, TCardKind::Default, true},
        {5, TCardKind::Default, 15, TCardKind::Wild, true},
        {11, TCardKind::Axe, 15, TCardKind::Wild, true},
        {9, TCardKind::Scissors, 10, TCardKind::Default, true},
        {9, TCardKind::BurningTorch, 10, TCardKind::Default, true},
        {9, TCardKind::Wild, 10, TCardKind::Default, true},
        {5, TCardKind::Default, 5, TCardKind::Default, false},
        {2, TCardKind::Default, 13, TCardKind::Default, false},
        {7, TCardKind::Default, 9, TCardKind::Default, false},
        {7, TCardKind::Key, 8, TCardKind::Default, false},
        {7, TCardKind::Default, 8, TCardKind::Key, false},
        {7, TCardKind::Lamp, 15, TCardKind::Wild, false},
        {7, TCardKind::Default, 8, TCardKind::Lamp, false},
        {7, TCardKind::Hummer, 15, TCardKind::Wild, false},
        {7, TCardKind::Torch, 6, TCardKind::Default, false},
        {7, TCardKind::Fire, 6, TCardKind::Default, false},
        {7, TCardKind::Water, 6, TCardKind::Default, false},
        {7, TCardKind::Scythe, 6, TCardKind::Default, false},
        {7, TCardKind::Default, 6, TCardKind::Water, false},
    };
    auto* a = platform::GameObject::Create("a")->AddComponent<s_Card>();
    auto* b = platform::GameObject::Create("b")->AddComponent<s_Card>();
    for (const CompareRow& row : rows) {
        a->cardInfo.number = row.tableNumber;
        a->cardInfo.kind = row.tableKind;
        b->cardInfo.number = row.targetNumber;
        b->cardInfo.kind = row.targetKind;
        EXPECT_EQ(s_Game::CompareCards(a, b), row.fits)
            << row.tableNumber << " kind " << static_cast<int>(row.tableKind) << " on " << row.targetNumber;
    }
    // A missing target is a plain "does not fit", so a caller may pass null.
    EXPECT_FALSE(s_Game::CompareCards(a, nullptr));
}

TEST_F(ControllerTest, ACashedComboRaisesTheMultiplierByItsLengthAndTheComboUpgrade)
{
    struct Row {
        int combo, upgradeLevel;
        float raise;
    };
    // Counts the sound in the log of recent effects. The log keeps entries from earlier rows,
    // hence the difference taken around each call.
    const auto ComboCompletes = [] { return std::ranges::count(s_Audio::RecentSfx(), "sfx_comboComplete"); };
    s_Audio::Ensure();
    Play(TwoPiles());
    // The raises follow 0.1 for each card past the fourth plus 0.1 for each upgrade level: combo 7
    // at level 2 gives 0.3 + 0.2 = 0.5, combo 6 at level 1 gives 0.2 + 0.1 = 0.3. A combo of 4
    // earns nothing, even with the upgrade.
    for (const Row row : {Row{7, 2, 0.5f}, Row{4, 2, 0}, Row{5, 0, 0.1f}, Row{6, 1, 0.3f}}) {
        (*Data().upgrades)[UpgradeRow(TUpgrade::ComboBonus)] = row.upgradeLevel;
        // Reset for each row, because a raise adds to the multiplier already there.
        game->multiplier = 1;
        game->combo = row.combo;
        const auto before = ComboCompletes();
        game->CheckForCombo(TEventName::onDeckStartOpening);
        EXPECT_NEAR(game->multiplier, 1 + row.raise, 1e-5f) << "combo " << row.combo;
        EXPECT_EQ(ComboCompletes() - before, row.raise > 0 ? 1 : 0) << "the multiplier flies off with its sound";
    }
}

TEST_F(ControllerTest, TheFifthCardOfACombo)
{
    Play(TwoPiles(10));
    s_Gui& gui = *game->sGui;
    // With cards in the deck the combo indicator comes in.
    game->combo = 5;
    // Called directly with the combo set by hand, so no card has to be matched five times; the
    // three cards left in the deck decide which button appears.
    game->CheckForCombo(TEventName::onLevelCardStartMatching);
    EXPECT_TRUE(gui.comboButton->gameObject().activeSelf());
    EXPECT_FALSE(gui.finishButton->gameObject().activeSelf());
    EXPECT_TRUE(game->sComboText->isPlaying);
    EXPECT_EQ(Data().combo5count, 1);

    // With the deck used up the finish button comes in instead, and the banner still shows.
    while (deck->GetCardsLeft() > 0) deck->ReplaceFromDeckToTop(deck->GetLastDeckCard());
    // The first call left the combo button and banner on. Both are cleared so that what shows
    // after the second call comes from that call; the combo itself stays at 5.
    gui.comboButton->gameObject().SetActive(false);
    game->sComboText->Stop();
    game->CheckForCombo(TEventName::onLevelCardStartMatching);
    EXPECT_FALSE(gui.comboButton->gameObject().activeSelf());
    EXPECT_TRUE(gui.finishButton->gameObject().activeSelf());
    EXPECT_TRUE(game->sComboText->isPlaying);
    EXPECT_EQ(Data().combo5count, 2);
    // The banner's clip ends, and a while later it goes.
    Frames(3 * 60 + 80);
    EXPECT_FALSE(game->sComboText->isPlaying);
    EXPECT_FALSE(game->sComboText->gameObject().activeSelf());
}

TEST_F(ControllerTest, TheMoveTimerWaitsForTheFirstPressAndForAHeldTool)
{
    // The timer counts down on this difficulty; the test after this one shows it standing still on
    // the default one.
    s_Player::saveData.difficulty = 1;
    Play(TwoPiles(12));
    Frames(3 * 60);
    EXPECT_EQ(s_Player::time, 8);

    // The first press starts the clock and takes the first second at once, from 8 to 7. The next
    // second needs its full 60 frames, and 62 leaves two to spare.
    Press(kEmptyTable);
    EXPECT_EQ(s_Player::time, 7);
    Frames(62);
    EXPECT_EQ(s_Player::time, 6);

    // Set without a real card, since the picked state alone is enough to hold the timer.
    Cursor().picked = TPickedObject::Key;
    Frames(3 * 60);
    EXPECT_EQ(s_Player::time, 6);
    Cursor().picked = TPickedObject::None;

    // This flag is static and outlives the game object, so it has to be cleared again below for
    // the countdown to go on.
    s_Common::isTutorialNow = true;
    Frames(3 * 60);
    EXPECT_EQ(s_Player::time, 6);
    s_Common::isTutorialNow = false;

    // Left alone, it runs out and the deck turns by itself.
    const int left = deck->GetCardsLeft();
    // Six seconds are left on the clock, and the ten extra frames let the automatic turn begin.
    // The clock is then full again at 8, or already at 7 if a tick has passed, hence the lower
    // bound below.
    Frames(6 * 60 + 10);
    EXPECT_EQ(deck->GetCardsLeft(), left - 1);
    EXPECT_GE(s_Player::time, 7);
}

TEST_F(ControllerTest, TheMoveTimerStandsStillOnTheOtherDifficulties)
{
    Play(TwoPiles(12));
    // Without this press the timer would be waiting for its first one, and the test would prove
    // nothing about the difficulty. Nine seconds is longer than the full eight.
    Press(kEmptyTable);
    Frames(9 * 60);
    EXPECT_EQ(s_Player::time, 8);
    EXPECT_EQ(deck->GetCardsLeft(), 12 - 6 - 1);
}

TEST_F(ControllerTest, AClearedTableOpensTheResultsOnlyWhenTheLastCoinHasLanded)
{
    Play(Level(4, {Pile(1, 0)}));
    s_Results& results = *game->sResults;
    TakeOff(GroupCards(0)[0]);
    // The count of pieces in flight is set by hand. The first check already stops input, though
    // the results stay shut until a check finds the count at zero.
    game->flyingResources = 2;
    game->CheckForFinishGame();
    EXPECT_FALSE(game->updateInput);
    EXPECT_FALSE(results.isOpen);
    game->flyingResources = 1;
    game->CheckForFinishGame();
    EXPECT_FALSE(results.isOpen);
    game->flyingResources = 0;
    game->CheckForFinishGame();
    EXPECT_TRUE(results.isOpen);
    EXPECT_EQ(results.givenStars, 3);
    EXPECT_TRUE(s_Common::inputIsBlocked);
    // Only the results' buttons lead away.
    Cancel();
    EXPECT_FALSE(platform::Application::quitRequested());
}

TEST_F(ControllerTest, ATableWithCardsLeftDoesNotEnd)
{
    // Six cards remain, so the check must leave both input and results alone.
    Play(TwoPiles());
    game->CheckForFinishGame();
    EXPECT_TRUE(game->updateInput);
    EXPECT_FALSE(game->sResults->isOpen);
}

TEST_F(ControllerTest, TheFinishButtonGivesStarsForTheCardsLeftAndCashesTheCombo)
{
    Play(Level(10, {Pile(4, 0)}));
    // One star is lost for each card left, down to none: 3 - left, never below 0.
    const std::map<int, int> starsForLeft{{4, 0}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
    auto cards = GroupCards(0);
    for (int left = 4; left >= 0; --left) {
        // Each round presses the button on the same game, so the open results are marked closed
        // and combo and multiplier restored first. A combo of 6 without the upgrade raises the
        // multiplier by 0.2.
        game->sResults->isOpen = false;
        game->combo = 6;
        game->multiplier = 1;
        game->sGui->FinishButtonCLick();
        EXPECT_EQ(game->sResults->givenStars, starsForLeft.at(left)) << left << " left";
        EXPECT_EQ(game->combo, 0);
        EXPECT_NEAR(game->multiplier, 1.2f, 1e-5f);
        // Cards come off from the top: with four left it is index 3, then 2, 1 and 0. The last
        // round has nothing more to take.
        if (left > 0) TakeOff(cards[static_cast<std::size_t>(left - 1)]);
    }
}

TEST_F(ControllerTest, TheStartingWildCardComesWithItsUpgradeUnlessTheRowIsFull)
{
    Play(Level(30, {Pile(6, -3), Pile(6, 3)}));
    auto* wild = GroupCards(0)[5];
    // Runs one draw on the same table and returns how many wild cards it made. Kinds, turning
    // flags and running routines from the previous draw are cleared first, otherwise an earlier
    // wild card would be counted again.
    const auto trial = [&] {
        wild->cardInfo.kind = TCardKind::Default;
        wild->forceRotated = false;
        wild->isRotating = false;
        for (auto* card : GroupCards(0)) card->cardInfo.kind = TCardKind::Default;
        for (auto* card : GroupCards(1)) card->cardInfo.kind = TCardKind::Default;
        Group(0).StopAllRoutines();
        Group(1).StopAllRoutines();
        for (auto* card : GroupCards(0)) card->forceRotated = card->isRotating = false;
        for (auto* card : GroupCards(1)) card->forceRotated = card->isRotating = false;
        game->GenerateRandomWildCard();
        int made = 0;
        for (int g = 0; g < 2; ++g)
            for (auto* card : GroupCards(g)) made += card->cardInfo.kind == TCardKind::Wild;
        return made;
    };

    // Not bought, on the first levels: never.
    level->level = 0;
    int made = 0;
    for (int k = 0; k < 100; ++k) made += trial();
    EXPECT_EQ(made, 0);

    // Bought at level 3 (25 a level): three starts in four.
    level->level = 12;
    (*Data().upgrades)[UpgradeRow(TUpgrade::StartingWildCard)] = 3;
    made = 0;
    for (int k = 0; k < 400; ++k) made += trial();
    // Three levels of 25 make 75 percent, so about 300 of 400 draws should succeed. The bounds,
    // 272 and 328, leave room for chance.
    EXPECT_GT(made, 400 * 0.68);
    EXPECT_LT(made, 400 * 0.82);

    // Seven in the row already: never.
    for (int k = 0; k < s_Const::wildCardsMax; ++k) {
        TCardInfo info;
        info.kind = TCardKind::Wild;
        info.number = 2 + k;
        game->sWildCards->CreateCard(info, k);
    }
    made = 0;
    // The upgrade is still at level 3 here, so the full row alone accounts for getting none.
    for (int k = 0; k < 100; ++k) made += trial();
    EXPECT_EQ(made, 0);
}

TEST_F(ControllerTest, ATorchJoinsAFireAndAClickOnEmptyTablePutsBothBack)
{
    PlayTorchAndFire();
    s_LevelCard* torch = GroupCards(0).back();
    s_LevelCard* fire = GroupCards(1).back();
    ASSERT_EQ(torch->status, TCardStatus::Opened);

    // Picking up a tool hides its card and shows the matching picture at the cursor; the card
    // itself is kept so that it can be put back.
    Press(On(*torch));
    EXPECT_EQ(Cursor().picked, TPickedObject::Torch);
    EXPECT_FALSE(torch->gameObject().activeSelf());
    EXPECT_TRUE(Cursor().pickedTorchTr->gameObject().activeSelf());

    Press(On(*fire));
    EXPECT_EQ(Cursor().picked, TPickedObject::BurningTorch);
    // The newest card takes the main place and the torch moves to the additional one. Both must be
    // remembered, since cancelling has to restore two cards.
    EXPECT_EQ(Cursor().savedCard.get(), fire);
    EXPECT_EQ(Cursor().savedCard_additional.get(), torch);
    EXPECT_TRUE(Cursor().pickedBurningTorch->gameObject().activeSelf());
    EXPECT_FALSE(Cursor().pickedTorchTr->gameObject().activeSelf());
    EXPECT_FALSE(fire->gameObject().activeSelf());

    Press(kEmptyTable);
    EXPECT_EQ(Cursor().picked, TPickedObject::None);
    EXPECT_FALSE(Cursor().pickedBurningTorch->gameObject().activeSelf());
    for (s_LevelCard* card : {torch, fire}) {
        EXPECT_TRUE(card->gameObject().activeSelf());
        EXPECT_EQ(card->status, TCardStatus::Opened);
    }
    EXPECT_EQ(Cursor().savedCard.get(), nullptr);
}

TEST_F(ControllerTest, TheCancelKeyPutsAHeldToolBackAndOpensTheMenuExceptInATutorial)
{
    auto pile = Pile(2, -3);
    pile.back() = Kind(pile.back(), TCardKind::Key);
    Play(Level(6, {pile, Pile(1, 3)}));
    s_LevelCard* key = GroupCards(0).back();

    // The pause menu is not part of the dealt table, so it is made here for the cancel key to
    // open.
    const s_IGM& menu = *MenuTemplates::MakePause(platform::GameObject::Create("Location")->transform())->sIgm;
    Press(On(*key));
    ASSERT_EQ(Cursor().picked, TPickedObject::Key);
    s_Common::isTutorialNow = true;
    Cancel();
    EXPECT_EQ(Cursor().picked, TPickedObject::Key);
    EXPECT_FALSE(menu.IsOpen());

    s_Common::isTutorialNow = false;
    // One press does both jobs: the key goes back to its pile and the menu opens.
    Cancel();
    EXPECT_EQ(Cursor().picked, TPickedObject::None);
    EXPECT_TRUE(key->gameObject().activeSelf());
    EXPECT_TRUE(menu.IsOpen());
}

TEST_F(ControllerTest, TheSecondaryButtonPutsAHeldToolBack)
{
    auto pile = Pile(2, -3);
    pile.back() = Kind(pile.back(), TCardKind::Lamp);
    Play(Level(6, {pile}));
    s_LevelCard* lamp = GroupCards(0).back();
    Press(On(*lamp));
    ASSERT_EQ(Cursor().picked, TPickedObject::Lamp);
    // Unlike the cancel key, this button is tested only for returning the tool, here over empty
    // table.
    Press(kEmptyTable, MouseButton::Secondary);
    EXPECT_EQ(Cursor().picked, TPickedObject::None);
    EXPECT_TRUE(lamp->gameObject().activeSelf());
    EXPECT_FALSE(platform::Application::quitRequested());
}

TEST_F(ControllerTest, ADeckClickWhileACardTurnsDoesNothing)
{
    Play(TwoPiles(12));
    // Taken once and reused for all three presses, as the last deck card is a different one after
    // each turn.
    const auto deckAt = deck->GetLastDeckCard()->transform().position();
    const int left = deck->GetCardsLeft();
    game->combo = 3;
    Press({deckAt.x, deckAt.y});
    EXPECT_TRUE(deck->isOpenFromDeckAnimationNow);
    // A turn from the deck ends the combo; three cards are too few to raise the multiplier.
    EXPECT_EQ(game->combo, 0);
    // Falls within the turn just begun, so the deck must lose one card, not two, and deckUsing
    // must count one use.
    Press({deckAt.x, deckAt.y});
    EXPECT_EQ(deck->GetCardsLeft(), left - 1);
    Frames(60);
    EXPECT_FALSE(deck->isOpenFromDeckAnimationNow);
    EXPECT_EQ(game->deckUsing, 1);
    Press({deckAt.x, deckAt.y});
    EXPECT_EQ(deck->GetCardsLeft(), left - 2);
}

TEST_F(ControllerTest, ButtonsTakeThePointerOnlyWhileNothingIsHeld)
{
    auto pile = Pile(2, -3);
    pile.back() = Kind(pile.back(), TCardKind::Key);
    Play(Level(6, {pile}));
    s_Gui& gui = *game->sGui;
    // Shown by hand, as the deck still holds cards and the button would not come in by itself.
    gui.finishButton->gameObject().SetActive(true);
    const auto at = gui.finishButton->transform().position();

    Press(On(*GroupCards(0).back()));
    ASSERT_EQ(Cursor().picked, TPickedObject::Key);
    // Held, the button is passed over: the click lands on empty table and the key goes back.
    Press({at.x, at.y});
    EXPECT_FALSE(game->sResults->isOpen);
    EXPECT_EQ(Cursor().picked, TPickedObject::None);

    Press({at.x, at.y});
    EXPECT_TRUE(game->sResults->isOpen);
    // The returned key counts as a card on the table: two are left, which gives one star.
    EXPECT_EQ(game->sResults->givenStars, 1);
}

TEST_F(ControllerTest, TheSpiderUnderABurningTorchTakesThePointerFromEverythingBelowIt)
{
    PlayTorchAndFire();
    s_LevelCard* torch = GroupCards(0).back();
    s_LevelCard* fire = GroupCards(1).back();
    Press(On(*torch));
    Press(On(*fire));
    ASSERT_EQ(Cursor().picked, TPickedObject::BurningTorch);

    // A spider's hit area over the deck.
    const auto deckAt = deck->deckTr->position();
    // Only the tag and a collider stand for the spider. The 3 by 3 box is centred on the deck, so
    // the same point hits both and the test shows which is served first.
    auto* spider = platform::GameObject::Create("Spider");
    spider->SetTag("Spider");
    spider->transform().SetPosition(deckAt);
    spider->AddComponent<platform::BoxCollider2D>()->size = {3, 3};
    const int left = deck->GetCardsLeft();

    At({deckAt.x, deckAt.y}, InputEvent::ButtonDown(MouseButton::Primary));
    EXPECT_EQ(deck->GetCardsLeft(), left);
    EXPECT_FALSE(deck->isOpenFromDeckAnimationNow);
    // The torch is spent on the spider: both its cards have left play.
    EXPECT_EQ(Cursor().picked, TPickedObject::None);
    for (s_LevelCard* card : {torch, fire}) {
        // DeckOpened rather than Opened sets a spent tool apart from one put back, and both cards
        // stay hidden.
        EXPECT_EQ(card->status, TCardStatus::DeckOpened);
        EXPECT_FALSE(card->gameObject().activeSelf());
    }
    EXPECT_EQ(s_Player::time, 8);
}

TEST_F(ControllerTest, AShuffleSwapsTheValuesOfTheFreeCardsAndPutsEveryCardBack)
{
    Play(Level(20, {Pile(3, -4), Pile(3, -1), Pile(3, 2), Pile(3, 5)}));
    const auto cards = level->GetCardsForShuffle();
    ASSERT_GE(cards.size(), 4u);
    // A multiset, because two free cards may share suit and number and a set would lose the
    // duplicate.
    std::multiset<std::pair<int, int>> before;
    std::vector<platform::Vector3> places;
    for (auto* card : cards) {
        before.insert({card->cardInfo.suit, card->cardInfo.number});
        places.push_back(card->transform().position());
    }
    game->Shuffle();
    EXPECT_FALSE(game->updateInput);
    Frames(60);
    // One second in, the cards have gathered at the centre of the table; the remaining 90 frames
    // bring them back and release input.
    EXPECT_LT(cards[0]->transform().position().Magnitude(), 0.05f);
    Frames(90);
    EXPECT_TRUE(game->updateInput);
    std::multiset<std::pair<int, int>> after;
    // The card objects stay the same, so places are compared one by one, while suits and numbers
    // are compared as a whole because they may have moved to another card.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        after.insert({cards[i]->cardInfo.suit, cards[i]->cardInfo.number});
        EXPECT_NEAR((cards[i]->transform().position() - places[i]).Magnitude(), 0, 1e-4f);
    }
    EXPECT_EQ(after, before);
    EXPECT_FALSE(game->shuffleTr->gameObject().activeSelf());
}

} // namespace
