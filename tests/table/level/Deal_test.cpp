#include "table/TableFixture.h"

#include "profile/s_SaveData.h"
#include "startup/s_Common.h"
#include "table/deck/s_WildCards.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <utility>

namespace {

// 28 card objects in four piles of seven; two of them are walls.
s_levelData TwentyEightWithTwoWalls()
{
    std::vector<std::vector<s_cardData>> groups;
    for (int g = 0; g < 4; ++g) groups.push_back(Pile(7, -6.0f + 4.0f * static_cast<float>(g)));
    groups[1][3].wall = 1;
    groups[3][0].wall = 2;
    return Level(40, std::move(groups));
}

struct DealCase {
    int difficulty;
    int extraDeckLevel;
    int cardsCount;
    int deckCards;
};

void PrintTo(const DealCase& c, std::ostream* os)
{
    *os << "difficulty " << c.difficulty << ", extra deck level " << c.extraDeckLevel;
}

class DealCounts : public LevelTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(DealCounts, TableTakesValuesForNumberCardsAndTheDeckTheRest)
{
    const DealCase c = GetParam();
    s_Player::saveData.difficulty = c.difficulty;
    (*Data().upgrades)[UpgradeRow(TUpgrade::ExtraDeckCards)] = c.extraDeckLevel;
    Deal(TwentyEightWithTwoWalls());

    EXPECT_EQ(level->cardsCount, c.cardsCount);
    EXPECT_EQ(std::ssize(level->randomCardsInfo), c.cardsCount);
    // The last deck card lies face up on the open pile as the first target.
    ASSERT_NE(deck->GetTopCard(), nullptr);
    EXPECT_EQ(deck->GetTopCard()->status, TCardStatus::DeckOpened);
    EXPECT_EQ(deck->GetCardsLeft() + 1, c.deckCards);
    EXPECT_EQ(level->GetLevelCardsLeft(), 28);

    // 26 values went to the table, one each, so the deck starts at entry 26.
    std::set<std::pair<int, int>> table;
    for (int g = 0; g < 4; ++g)
        for (const s_LevelCard* card : GroupCards(g))
            if (card->cardInfo.wall == 0) table.emplace(card->cardInfo.suit, card->cardInfo.number);
    EXPECT_EQ(table.size(), 26u);
    const TCardInfo& firstDeck = level->randomCardsInfo[26];
    const s_LevelCard* bottom = deck->GetFirstDeckCard();
    EXPECT_EQ(std::pair(bottom->cardInfo.suit, bottom->cardInfo.number), std::pair(firstDeck.suit, firstDeck.number));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, DealCounts,
                         ::testing::Values(DealCase{0, 0, 40, 14}, DealCase{2, 0, 52, 26}, DealCase{0, 4, 48, 22},
                                           DealCase{2, 4, 60, 34}));

TEST_F(LevelTest, ToolsAndWallsTakeTheNextCardsValueWithoutUsingItUp)
{
    std::vector<s_cardData> row;
    for (int i = 0; i < 6; ++i) row.push_back(Card(-5.0f + 2.0f * static_cast<float>(i), 0));
    row[1].kind = TCardKind::Key;
    row[3].kind = TCardKind::Axe;
    row[4].wall = 3;
    Deal(Level(52, {row}));

    const auto cards = GroupCards(0);
    auto value = [&](int i) {
        return std::pair(cards[static_cast<std::size_t>(i)]->cardInfo.suit,
                         cards[static_cast<std::size_t>(i)]->cardInfo.number);
    };
    auto entry = [&](int r) {
        return std::pair(level->randomCardsInfo[static_cast<std::size_t>(r)].suit,
                         level->randomCardsInfo[static_cast<std::size_t>(r)].number);
    };
    EXPECT_EQ(value(0), entry(0));
    EXPECT_EQ(value(1), entry(1));
    EXPECT_EQ(value(2), entry(1));
    // An axe is matched like a number card: it uses its value up.
    EXPECT_EQ(value(3), entry(2));
    EXPECT_EQ(value(4), entry(3));
    EXPECT_EQ(value(5), entry(3));
    // Each keeps its own kind.
    EXPECT_EQ(cards[1]->cardInfo.kind, TCardKind::Key);
    EXPECT_EQ(cards[3]->cardInfo.kind, TCardKind::Axe);
    // Four values used: the deck takes the other 48.
    EXPECT_EQ(deck->GetCardsLeft() + 1, 48);
}

TEST_F(LevelTest, AShortSequenceIsReusedFromItsStart)
{
    Deal(Level(3, {Pile(5, 0)}));
    const auto cards = GroupCards(0);
    ASSERT_EQ(level->randomCardsInfo.size(), 3u);
    for (int i = 0; i < 5; ++i) {
        const TCardInfo& entry = level->randomCardsInfo[static_cast<std::size_t>(i % 3)];
        EXPECT_EQ(cards[static_cast<std::size_t>(i)]->cardInfo.number, entry.number);
        EXPECT_EQ(cards[static_cast<std::size_t>(i)]->cardInfo.suit, entry.suit);
    }
    // Five values used of a count of three: nothing is left for the deck.
    EXPECT_EQ(deck->GetCardsLeft(), 0);
    EXPECT_EQ(deck->GetTopCard(), nullptr);
}

TEST_F(LevelTest, DeckCardsStayPlainWhenTheSequenceWraps)
{
    // With tutorials on, the fixed 7 of hearts is left out, so the 52-card deal runs one value
    // short: the table takes two values, the deck the other 50, and its last card (the first
    // target) reuses the wild card's entry.
    s_Player::saveData.tutorial = true;
    s_cardData wild = Card(0, 0);
    wild.kind = TCardKind::Wild;
    Deal(Level(52, {{wild, Fixed(Card(2, 0), 3, 7)}}));

    ASSERT_EQ(std::ssize(level->randomCardsInfo), 51);
    EXPECT_EQ(GroupCards(0)[0]->cardInfo.kind, TCardKind::Wild);
    EXPECT_EQ(deck->GetCardsLeft() + 1, 50);
    for (const auto& card : deck->GetDeckCards()) EXPECT_EQ(card->cardInfo.kind, TCardKind::Default);
    EXPECT_EQ(deck->GetTopCard()->cardInfo.kind, TCardKind::Default);
}

struct DeckCase {
    int cardsCount, table, deck;
};

void PrintTo(const DeckCase& c, std::ostream* os)
{
    *os << c.cardsCount << " cards, " << c.table << " on the table";
}

class DeckCounts : public LevelTest, public ::testing::WithParamInterface<DeckCase> {};

// The deck (its first target included) is what the table left of the card count, even when the
// table took the whole value sequence and the running position wrapped.
TEST_P(DeckCounts, TheDeckGetsWhatTheTableLeftOfTheCardCount)
{
    const DeckCase c = GetParam();
    Deal(Level(c.cardsCount, {Pile(c.table, 0)}));
    EXPECT_EQ(level->GetLevelCardsLeft(), c.table);
    EXPECT_EQ(deck->GetCardsLeft() + (deck->GetTopCard() ? 1 : 0), c.deck);
}

INSTANTIATE_TEST_SUITE_P(Sequences, DeckCounts, ::testing::Values(DeckCase{12, 8, 4}, DeckCase{8, 8, 0}));

TEST_F(LevelTest, ALevelWithoutValuesDealsNothing)
{
    Deal(Level(0, {Pile(2, 0)}));
    EXPECT_TRUE(level->randomCardsInfo.empty());
    EXPECT_EQ(level->GetLevelCardsLeft(), 2);
    EXPECT_EQ(deck->GetCardsLeft(), 0);
    EXPECT_EQ(deck->GetTopCard(), nullptr);
}

struct SkipCase {
    bool tutorial;
    int cardsCount;
    int sequence;
    int sevensOfHearts;
};

void PrintTo(const SkipCase& c, std::ostream* os)
{
    *os << "tutorial " << (c.tutorial ? "on" : "off") << ", " << c.cardsCount << " cards";
}

class FixedValues : public LevelTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(FixedValues, TutorialsKeepTheFixedValuesOutOfTheFirstBlock)
{
    const SkipCase c = GetParam();
    s_Player::saveData.tutorial = c.tutorial;
    Deal(Level(c.cardsCount, {{Fixed(Card(0, 0), 3, 7)}}));

    EXPECT_EQ(std::ssize(level->randomCardsInfo), c.sequence);
    EXPECT_EQ(
        std::ranges::count_if(level->randomCardsInfo, [](const TCardInfo& v) { return v.suit == 3 && v.number == 7; }),
        c.sevensOfHearts);
    const s_LevelCard* fixed = GroupCards(0)[0];
    EXPECT_EQ(std::pair(fixed->cardInfo.suit, fixed->cardInfo.number), std::pair(3, 7));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, FixedValues,
                         ::testing::Values(SkipCase{true, 52, 51, 0}, SkipCase{false, 52, 52, 1},
                                           // From the second block on nothing is skipped.
                                           SkipCase{true, 104, 103, 1}));

TEST_F(LevelTest, FixedDeckValuesAreTurnedFirst)
{
    s_levelData data = Level(10, {});
    data.deckFixedCards = std::vector<TCardInfo>{
        TCardInfo(2, 5, TCardKind::Key, true, 1, 0, 0, 0, {}, false, false, 0, 0),
        TCardInfo(1, 12, TCardKind::Default, false, 0, 0, 0, 0, {}, false, false, 0, 0),
        TCardInfo(0, 14, TCardKind::Default, false, 0, 0, 0, 0, {}, false, false, 0, 0)};
    Deal(data);

    // Only suit and number of the file's entries count.
    EXPECT_EQ(level->deckFixedCards[0], TCardInfo(2, 5, TCardKind::Default, false, 0, 0, 0, 0, {}, false, false, 0, 0));
    const s_LevelCard* target = deck->GetTopCard();
    EXPECT_EQ(std::pair(target->cardInfo.suit, target->cardInfo.number), std::pair(2, 5));
    EXPECT_EQ(target->cardInfo.kind, TCardKind::Default);
    const auto& cards = deck->GetDeckCards();
    ASSERT_EQ(cards.size(), 9u);
    EXPECT_EQ(std::pair(cards[8]->cardInfo.suit, cards[8]->cardInfo.number), std::pair(1, 12));
    EXPECT_EQ(std::pair(cards[7]->cardInfo.suit, cards[7]->cardInfo.number), std::pair(0, 14));
    // None of them comes again among the other seven.
    for (std::size_t i = 0; i < 7; ++i) {
        const TCardInfo& v = cards[i]->cardInfo;
        EXPECT_FALSE((v.suit == 2 && v.number == 5) || (v.suit == 1 && v.number == 12) ||
                     (v.suit == 0 && v.number == 14));
    }
}

TEST_F(LevelTest, FixedDeckValuesNeedTutorialsOrTheSwitch)
{
    s_Player::saveData.tutorial = false;
    s_levelData data = Level(10, {});
    data.deckFixedCards = std::vector<TCardInfo>{
        TCardInfo(2, 5, TCardKind::Default, false, 0, 0, 0, 0, {}, false, false, 0, 0)};
    Deal(data);
    const TCardInfo& entry = level->randomCardsInfo[9];
    EXPECT_EQ(deck->GetTopCard()->cardInfo.number, entry.number);
    EXPECT_EQ(deck->GetTopCard()->cardInfo.suit, entry.suit);
}

TEST_F(LevelTest, CardsKnowTheirPlaceInTheirGroup)
{
    Deal(Level(52, {Pile(2, -2), Pile(3, 2)}));
    const auto cards = GroupCards(1);
    ASSERT_EQ(cards.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const s_LevelCard& card = *cards[static_cast<std::size_t>(i)];
        EXPECT_EQ(card.groupIndex, 1);
        EXPECT_EQ(card.index, 2 - i);
        EXPECT_EQ(card.indexInGroup, i);
    }
    // Only the top of each pile is free after the deal.
    EXPECT_FALSE(cards[0]->Clickable());
    EXPECT_FALSE(cards[1]->Clickable());
    EXPECT_TRUE(cards[2]->Clickable());
    EXPECT_EQ(cards[0]->status, TCardStatus::Closed);
    EXPECT_EQ(cards[2]->status, TCardStatus::Opened);
    EXPECT_TRUE(s_Common::inputIsBlocked);

    Settle();
    EXPECT_FALSE(s_Common::inputIsBlocked);
    for (const s_LevelCard* card : cards) EXPECT_EQ(card->transform().position(), card->startPos);
}

TEST_F(LevelTest, DropsOfCardsMatchedBeforeCountAsCollected)
{
    level->level = 3;
    s_levelData data = Level(52, {Pile(2, 0)});
    (*data.cards)[0]->at(0).money = 2;
    (*data.cards)[0]->at(0).mana = 1;
    (*data.cards)[0]->at(1).money = 1;
    s_Player::InitializeMatchedCardGroup(3, 1, 0, 2);
    // index counts from the end of the group: the first card is index 1.
    s_Player::SaveMatchedCardGroupMaxCompleted(3, 0, 1);
    Deal(data);

    EXPECT_EQ(game->moneyMax, 3 * 75);
    EXPECT_EQ(game->manaMax, 1);
    EXPECT_EQ(game->moneyCollected, 2 * 75);
    EXPECT_EQ(game->manaCollected, 1);
}

TEST_F(LevelTest, TheRowShowsTheFirstSevenOfTheProfilesWildCards)
{
    Data().wildCards = {5, 15, 7, 8, 9, 10, 11, 12, 13};
    Deal(Level(52, {}));
    const auto& row = game->sWildCards->GetWildCards();
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[1]->cardInfo.number, 15);
    EXPECT_EQ(row[6]->cardInfo.number, 11);
    EXPECT_EQ(row[0]->cardInfo.kind, TCardKind::Wild);
    EXPECT_EQ(row[0]->status, TCardStatus::WildInDeck);
    // Building the row does not change the profile.
    EXPECT_EQ(Data().wildCards.size(), 9u);
}

} // namespace

TEST_F(LevelTest, TheFastAnimationsDealInAboutHalfTheFrames)
{
    const auto framesToLand = [this](bool fast) {
        s_SaveData::fastAnimations = fast;
        // A new game screen for each deal, as a new level gets.
        platform::Destroy(&game->gameObject());
        host.RunFrame();
        game = platform::Instantiate(MakeGameTemplate())->GetComponent<s_Game>();
        level = game->sLevel.get();
        Deal(Level(52, {Pile(4, -3), Pile(4, 0), Pile(4, 3)}));
        int frames = 0;
        for (; frames < 1200 && level->startAnimCardsCount > 0; ++frames) host.RunFrame();
        return frames;
    };
    const int normal = framesToLand(false);
    const int fast = framesToLand(true);
    ASSERT_GT(normal, 0);
    EXPECT_LT(fast, normal * 6 / 10);
    EXPECT_GT(fast, normal * 4 / 10);
}
