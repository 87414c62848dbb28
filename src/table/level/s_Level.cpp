/*
 * Builds the table of one level, deals its values and then answers questions about it. Load reads
 * a record and LoadFromData turns it into group and card objects; Start then has GenerateCards
 * fill groups, give out values and build the deck and the wild card row. The queries and mass
 * effects go through TableCards, which walks groups and so finds nothing before the deal. For
 * undo, Entries copies obstacle values out and Restore puts them back, naming a card by its group
 * and its index in the group.
 */
#include "table/level/s_Level.h"

#include "core/F.h"
#include "core/TDifficulty.h"
#include "core/s_Const.h"
#include "platform/diag/Assert.h"
#include "platform/io/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_Game.h"
#include "table/groups/s_Group.h"
#include "table/level/LevelFile.h"
#include "table/mists/s_Mists.h"
#include "table/obstacles/s_HummerImpulse.h"
#include "table/roots/s_Roots.h"
#include "table/spider/s_Spider.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

platform::Ref<s_Level> s_Level::instance;

namespace {

// Tests the card's own active flag, not that of its parents. Cards put away stay in their group's
// list, so most counts need this test.
bool Shown(const s_LevelCard& card)
{
    return card.gameObject().activeSelf();
}

// The filter for effects that must reach hidden cards as well.
bool Every(const s_LevelCard&)
{
    return true;
}

// Axe and Scissors count as simple beside Default; kinds such as Wild, Key, Fire and Torch do not.
bool IsSimple(TCardKind kind)
{
    return kind == TCardKind::Default || kind == TCardKind::Axe || kind == TCardKind::Scissors;
}

// A null list contains nothing, so callers without exclusions can pass nullptr.
bool Contains(const s_Level::Cards* list, const s_LevelCard* card)
{
    return list && std::ranges::find(*list, card) != list->end();
}

void ShowRenderer(const s_Card::Renderer& renderer, bool shown)
{
    if (auto* r = renderer.get()) r->gameObject().SetActive(shown);
}

} // namespace

s_Level::s_Level()
{
    // The static local makes the registration happen once, with the first level constructed; the
    // comma expression just gives the variable a value. The handler touches the static instance
    // and no particular level.
    static const bool registered = (platform::Statics::Register([] { instance.Reset(); }), true);
    static_cast<void>(registered);
}

void s_Level::Awake()
{
    // Start and LoadFromData set tr too, so none of them depends on Awake having run first.
    tr = &transform();
}

void s_Level::Start()
{
    // Set before the deal, so code reached from GenerateCards can already find this level.
    instance = this;
    // Nothing in this class releases the input again.
    s_Common::inputIsBlocked = true;
    tr = &transform();
    GenerateCards();
    // Needs the groups that GenerateCards has just filled; before that call there is nothing to go
    // through.
    RecalculateClickableObjects(true);
    if (s_Deck* deck = Table::Deck()) deck->StartAnim();
}

void s_Level::OnDestroy()
{
    // A new level may have taken over instance before the old one is destroyed, and must not be
    // cleared by it.
    if (instance == this) instance.Reset();
}

// Failures end here as a log entry and do not reach the caller. The level number and file name
// change after a full success, so they still describe the previous level when loading fails.
void s_Level::Load(int iLocation, int iLevel)
{
    const std::string path = LevelFile::ResourceName(iLocation, iLevel);
    try {
        auto data = LevelFile::Load(path);
        if (!data) throw std::runtime_error(data.ErrorMessage());
        LoadFromData(*data);
        level = iLevel;
        // Keeps what follows the last slash: "a/b" gives "b". Without a slash rfind returns npos,
        // and npos + 1 wraps to 0, so the whole path is kept.
        fileName = path.substr(path.rfind('/') + 1);
    } catch (const std::exception& error) {
        platform::Log::Error("error loading ''" + path + "'' " + error.what());
    }
}

// Replaces whatever the level held with the objects of the record. The templates are checked
// first, so a missing one throws while the old table is still whole. Cards without a fixed value
// have none from the record until GenerateCards deals.
void s_Level::LoadFromData(const s_levelData& data)
{
    const s_Templates* templates = s_Templates::instance.get();
    if (!templates || !templates->pGroup || !templates->pLevelCard)
        throw std::runtime_error("the game screen has no group or table card template");
    if (!tr) tr = &transform();

    cardsCount = data.cardsCount;
    music = data.music;

    // Out of the hierarchy at once, so the new groups are the only children from here on.
    while (tr->childCount() > 0) {
        // Each detach moves the next child to place 0. The loop ends because of the detaching:
        // Destroy alone would leave the child count as it is until later.
        platform::GameObject& old = tr->GetChild(0)->gameObject();
        old.SetActive(false);
        old.transform().SetParent(nullptr, false);
        platform::Destroy(&old);
    }

    s_Spider::LoadFromData(data);
    s_Roots::LoadFromData(data);

    const auto& groupsData = data.cards ? *data.cards : std::vector<std::optional<std::vector<s_cardData>>>{};
    // Holds the new cards by group, with the same numbering as groupsData, for the link pass
    // below.
    std::vector<std::vector<s_LevelCard*>> made;
    for (std::size_t g = 0; g < groupsData.size(); ++g) {
        platform::GameObject* group = platform::Instantiate(templates->pGroup, tr.get());
        group->SetName("group_" + std::to_string(g));
        group->transform().SetLocalPosition({});
        group->transform().SetLocalRotation(platform::Quaternion::identity());
        auto& cards = made.emplace_back();
        // An absent group still has its object and its empty list in made, so index g means the
        // same group in both.
        if (!groupsData[g]) continue;
        for (const s_cardData& saved : *groupsData[g]) {
            platform::GameObject* object = platform::Instantiate(templates->pLevelCard, saved.position.vector(),
                                                                 platform::Quaternion::identity());
            object->SetName("card");
            object->transform().SetEulerAngles(saved.rotation.vector());
            object->transform().SetLocalScale(saved.scale.vector());
            // Attached last, with the world placement kept, because the record holds world
            // position and angles.
            object->transform().SetParent(&group->transform(), true);
            s_LevelCard* card = object->GetComponent<s_LevelCard>();
            card->z = saved.z;
            card->money = saved.money;
            card->mana = saved.mana;
            TCardInfo& info = card->cardInfo;
            info.kind = saved.kind;
            info.freezed = saved.freezed;
            info.blocked = saved.blocked;
            info.tied = saved.tied;
            info.armor = saved.armor;
            info.wrapped = saved.wrapped;
            info.rooted = saved.rooted;
            info.misted = saved.misted;
            info.locked = saved.locked;
            info.wall = saved.wall;
            info.burned = saved.burned;
            card->status = saved.status;
            card->forceRotated = saved.forceRotated;
            card->fixedCard = saved.fixedCard;
            // Other cards leave number and suit alone here, since the deal supplies them.
            if (saved.fixedCard) {
                info.number = saved.number;
                info.suit = saved.suit;
            }
            // Comes after all fields are in place, so the card is updated from its complete state.
            card->UpdateCard();
            cards.push_back(card);
        }
    }

    // Suit and number are taken over and the other members keep their defaults, so obstacles
    // stored with a fixed deck card have no effect.
    deckFixedCards.clear();
    if (data.deckFixedCards)
        for (const TCardInfo& fixed : *data.deckFixedCards) {
            TCardInfo value;
            value.suit = fixed.suit;
            value.number = fixed.number;
            deckFixedCards.push_back(value);
        }

    // A second pass, since a card may link to one further down its group that did not exist yet in
    // the first. Positions outside the group are dropped: with 5 cards, 0 to 4 are accepted and 5
    // is not.
    for (std::size_t g = 0; g < made.size(); ++g) {
        if (!groupsData[g]) continue;
        const auto& cards = made[g];
        for (std::size_t i = 0; i < cards.size(); ++i) {
            cards[i]->blockLinks.clear();
            const auto& links = (*groupsData[g])[i].blockLinksIndexes;
            if (!links) continue;
            for (std::int32_t position : *links)
                if (position >= 0 && position < std::ssize(cards))
                    cards[i]->blockLinks.emplace_back(cards[static_cast<std::size_t>(position)]);
        }
    }

    // Comes last and gets the level itself, so the groups and cards that mists link to are already
    // there.
    s_Mists::LoadFromData(data, *this);
}

// Asked both when the sequence is drawn and when the deck gets its fixed cards. The two must
// agree, or a fixed value could be dealt a second time.
bool s_Level::FixedValuesKept() const
{
    return s_Player::saveData.tutorial || s_Common::fixedCardsAlways;
}

// Counts in the hierarchy and not in groups, because GenerateCards asks before it has filled that
// list.
int s_Level::getInitialLevelCardsCount() const
{
    int count = 0;
    for (const s_Group* group : tr->gameObject().GetComponentsInChildren<s_Group>(true))
        count += static_cast<int>(group->GetComponentsInChildren<s_LevelCard>(true).size());
    return count;
}

// Gives the fixed cards of the table, then those of the deck. The list groups must already be
// filled, even though the card lists inside the groups need not be.
std::vector<TCardInfo> s_Level::GetFixedLevelCards() const
{
    // The deal asks before it fills the groups' lists, so this reads the card objects.
    std::vector<TCardInfo> fixed;
    for (const auto& group : groups)
        if (group)
            for (const s_LevelCard* card : group->GetComponentsInChildren<s_LevelCard>(true))
                if (card->fixedCard) fixed.push_back(card->cardInfo);
    fixed.insert(fixed.end(), deckFixedCards.begin(), deckFixedCards.end());
    return fixed;
}

// Compares the value alone, so a card with another kind or other obstacles still matches.
bool s_Level::IsInList(const TCardInfo& card, const std::vector<TCardInfo>& list)
{
    return std::ranges::any_of(
        list, [&](const TCardInfo& other) { return other.suit == card.suit && other.number == card.number; });
}

// Draws the sequence of values for table and deck from a shuffled deck of 13 numbers in 4 suits.
// When fixed values are kept they are passed over, and a passed value still uses up one of the
// iCount steps. With iCount 40 and 3 fixed values among the first 40, the list ends up with 37
// entries, so readers must wrap around. A count of 0 or less leaves it empty.
void s_Level::InitializeRandomCardsInfo(int iCount)
{
    std::vector<TCardInfo> deck;
    for (int number = 2; number <= 14; ++number)
        for (int suit = 0; suit < 4; ++suit) {
            TCardInfo value;
            value.suit = suit;
            value.number = number;
            deck.push_back(value);
        }
    std::vector<TCardInfo> fixed = GetFixedLevelCards();
    const bool skipFixed = FixedValuesKept();

    randomCardsInfo.clear();
    F::Shuffle(deck);
    std::size_t p = 0;
    for (int i = 0; i < iCount; ++i) {
        if (!(skipFixed && IsInList(deck[p], fixed))) randomCardsInfo.push_back(deck[p]);
        // Reshuffles at the end of the deck, so a value repeats after all 52 have been gone
        // through.
        if (++p == deck.size()) {
            // Past the first 52 every value may come again, fixed or not.
            F::Shuffle(deck);
            fixed.clear();
            p = 0;
        }
    }
}

// Deals the level in a fixed order: final card count, groups, value sequence, table cards, start
// animations, deck, wild cards. It overwrites cardsCount with the raised number, so it should run
// once per load; a second run would raise it again.
void s_Level::GenerateCards()
{
    int n = cardsCount;
    // Relaxed adds the cards not lying on the table a second time. With cardsCount 50 and 30 on
    // the table, n becomes 50 + 20 = 70, so the surplus for the deck grows from 20 to 40 before
    // upgrades.
    if (IsDifficulty(s_Player::saveData.difficulty, TDifficulty::Relaxed))
        n += cardsCount - getInitialLevelCardsCount();
    cardsCount = n + static_cast<int>(s_Player::GetUpgradeValue(TUpgrade::ExtraDeckCards));

    groups.clear();
    for (s_Group* group : tr->gameObject().GetComponentsInChildren<s_Group>(true)) groups.emplace_back(group);
    const int groupCount = static_cast<int>(groups.size());

    // Must follow the filling of groups, since the fixed cards are looked up through them.
    InitializeRandomCardsInfo(cardsCount);
    const bool haveValues = !randomCardsInfo.empty();
    s_Game* game = Table::Game();

    // The place in randomCardsInfo, shared by the table and the deck, so the deck goes on where
    // the table stopped.
    std::size_t r = 0;
    // Values the table used up; the deck gets the rest of cardsCount even when r wrapped.
    int taken = 0;
    int total = 0;
    for (int g = 0; g < groupCount; ++g) {
        s_Group& group = *groups[static_cast<std::size_t>(g)];
        group.cards.clear();
        const auto objects = group.GetComponentsInChildren<s_LevelCard>(true);
        const int m = static_cast<int>(objects.size());
        // Prepares the record of matched cards for this group, which the loop below asks about
        // card by card.
        s_Player::InitializeMatchedCardGroup(level, groupCount, g, m);
        for (int i = 0; i < m; ++i) {
            s_LevelCard& card = *objects[static_cast<std::size_t>(i)];
            group.AddCard(&card);
            ShowRenderer(card.freezedRend_front, card.cardInfo.freezed);
            ShowRenderer(card.freezedRend_back, card.cardInfo.freezed);
            // The last card of the group is the one on top.
            card.SetClickable(i == m - 1);
            card.groupIndex = g;
            // Counts from the top, while indexInGroup counts from the bottom. In a group of 5 the
            // top card has index 0 and indexInGroup 4. The matched-card record uses the first, the
            // undo lists use the second.
            card.index = m - 1 - i;
            card.indexInGroup = i;
            if (haveValues) {
                if (r >= randomCardsInfo.size()) r = 0;
                TCardInfo& entry = randomCardsInfo[r];
                // The entry takes the card's own kind before it is assigned, or the card would
                // lose its kind to the sequence.
                entry.kind = card.cardInfo.kind;
                card.AssignCardInfo(entry);
            }
            card.CreateResources();
            if (game) {
                // The maximum counts every table card, and the collected sums add those already
                // matched, so a resumed level starts with what had been earned.
                game->moneyMax += card.money * s_Const::bonusCoins;
                game->manaMax += card.mana;
                if (s_Player::ThisCardWasMatched(level, g, card.index)) {
                    game->moneyCollected += card.money * s_Const::bonusCoins;
                    game->manaCollected += card.mana;
                }
            }
            // Tools and walls take the next card's value without using it up.
            if (card.ForNumberGeneration()) {
                ++r;
                ++taken;
            }
        }
        total += m;
    }

    // A separate loop, because the delay divides by total, which is known once all groups have
    // been counted. It cannot divide by zero: with no cards the body does not run.
    for (const auto& group : groups)
        for (const auto& ref : group->cards) {
            s_LevelCard& card = *ref;
            card.SaveStartPos();
            card.InitializeLevelCard();
            // The delay starts at 0.5 and grows with the share of cards already counted in
            // startAnimCardsCount. The casts keep the division from being cut to a whole number.
            const float delay = static_cast<float>(startAnimCardsCount) / static_cast<float>(total) *
                                    s_Const::startAnimCardDelay +
                                0.5f;
            card.StartRoutine(card.IStartAnimation(delay, s_Const::startAnimStartPosForLevelCards));
        }

    s_Deck* deck = Table::Deck();
    if (deck && haveValues) {
        if (r >= randomCardsInfo.size()) r = 0;
        randomCardsInfo[r].kind = TCardKind::Default;
        // The deck gets what the table did not use up: 50 cards with 28 taken leave 22. At 0 or
        // below no deck cards are made and none is opened.
        const int deckCount = cardsCount - taken;
        if (deckCount > 0) {
            for (int z = 0; z < deckCount; ++z) {
                if (r >= randomCardsInfo.size()) r = 0;
                // A sequence that wrapped hands out entries whose kind a table card took over;
                // the deck holds plain cards only.
                TCardInfo info = randomCardsInfo[r];
                // Works on a copy, so the shared sequence keeps its entries.
                info.kind = TCardKind::Default;
                deck->CreateCard(info, z);
                ++r;
            }
            // Fixed deck cards overwrite the last cards, counting back from the end: with 22 deck
            // cards and 2 fixed ones, places 21 and 20 change. Fixed cards beyond the deck's size
            // are ignored. The indexes assume that the list starts out empty and CreateCard adds
            // one card per call.
            if (FixedValuesKept()) {
                const auto& cards = deck->GetDeckCards();
                const int fixedCount = std::min(deckCount, static_cast<int>(deckFixedCards.size()));
                for (int k = 0; k < fixedCount; ++k) {
                    s_LevelCard* card = cards[static_cast<std::size_t>(deckCount - 1 - k)].get();
                    card->cardInfo.suit = deckFixedCards[static_cast<std::size_t>(k)].suit;
                    card->cardInfo.number = deckFixedCards[static_cast<std::size_t>(k)].number;
                    card->UpdateCard();
                }
            }
            // Follows the fixed values, so the card that is opened already has its final suit and
            // number.
            deck->GetLastDeckCard()->OpenFromDeckInstant();
        }
    }

    // The wild cards do not depend on the value sequence and are made even when it is empty.
    s_WildCards* row = Table::Row();
    const TDifficultyData* data = s_Player::CurrentData();
    if (row && data) {
        const int shown = std::min(static_cast<int>(data->wildCards.size()), s_Const::wildCardsMax);
        // The row mirrors the profile list while it is being built, so take the numbers first.
        const std::vector<std::int32_t> numbers(data->wildCards.begin(), data->wildCards.begin() + shown);
        for (int i = 0; i < shown; ++i)
            row->CreateCard(TCardInfo(0, numbers[static_cast<std::size_t>(i)], TCardKind::Wild, false, 0, 0, 0, 0,
                                      TArmor(), false, false, 0, 0),
                            i);
    }
}

// The groups decide for themselves; iInstant is passed on unchanged.
void s_Level::RecalculateClickableObjects(bool iInstant)
{
    for (const auto& group : groups)
        if (s_Group* g = group.get()) g->RecalculateClickableObjects(iInstant);
}

// Asks every group, so the caller need not know where the card lies.
void s_Level::RemoveFromGroups(s_LevelCard* iLevCard)
{
    for (const auto& group : groups)
        if (s_Group* g = group.get()) g->RemoveCard(iLevCard);
}

// The common walk behind the queries and effects: groups in order, then cards in list order,
// leaving out empty references and cards the filter refuses. The result is a separate list, so a
// caller may start routines that take cards out of their groups while it goes through it.
template <class Keep>
s_Level::Cards s_Level::TableCards(Keep&& keep) const
{
    Cards found;
    for (const auto& group : groups)
        if (const s_Group* g = group.get())
            for (const auto& ref : g->cards)
                if (s_LevelCard* card = ref.get(); card && keep(*card)) found.push_back(card);
    return found;
}

int s_Level::GetLevelCardsLeft() const
{
    return static_cast<int>(TableCards(Shown).size());
}

int s_Level::GetLevelWildCardsCount() const
{
    return static_cast<int>(
        TableCards([](const s_LevelCard& c) { return Shown(c) && c.cardInfo.kind == TCardKind::Wild; }).size());
}

int s_Level::GetAvaliableLocks() const
{
    return static_cast<int>(
        TableCards([](s_LevelCard& c) { return Shown(c) && c.cardInfo.locked > 0 && c.isAvaliable(true); }).size());
}

int s_Level::GetAvaliableTorches() const
{
    return static_cast<int>(TableCards([](s_LevelCard& c) {
                                return Shown(c) && c.isAvaliable(false) && c.cardInfo.kind == TCardKind::Torch;
                            }).size());
}

int s_Level::GetAvaliableFireCards() const
{
    return static_cast<int>(TableCards([](s_LevelCard& c) {
                                return Shown(c) && c.isAvaliable(false) && c.cardInfo.kind == TCardKind::Fire;
                            }).size());
}

// Tells CheckForSkipedMove whether a Water card has anything to work on.
int s_Level::GetAvaliableBurnedCards() const
{
    // The availability test refuses burned cards, so this is that test with the burn let through.
    return static_cast<int>(TableCards([](s_LevelCard& c) {
                                const TCardInfo& i = c.cardInfo;
                                return Shown(c) && i.burned && c.isTurnedOver && !c.isAnimating && !c.isRotating &&
                                       !c.isBlocked() && i.blocked <= 0 && i.tied <= 0 && i.wall <= 0 &&
                                       i.locked <= 0 && !c.isArmored() && !i.wrapped && i.rooted <= 0 && i.misted <= 0;
                            }).size());
}

// Takes Default cards alone, which is narrower than IsSimple. Each flag tightens the choice:
// excludeFreezed drops frozen cards, withoutDrop drops those carrying mana or money.
s_Level::Cards s_Level::GetClosedSimpleLevelCards(bool excludeFreezed, bool withoutDrop) const
{
    return TableCards([&](const s_LevelCard& c) {
        const TCardInfo& i = c.cardInfo;
        return c.status == TCardStatus::Closed && !c.forceRotated && !c.isAnimating && !c.isRotating &&
               !c.isTurnedOver && i.kind == TCardKind::Default && i.locked <= 0 && i.blocked <= 0 && i.tied <= 0 &&
               i.wall <= 0 && !i.burned && !c.isArmored() && !(excludeFreezed && i.freezed) &&
               !(withoutDrop && (c.mana > 0 || c.money > 0));
    });
}

s_Level::Cards s_Level::GetOpenedSimpleCards(const Cards* exclusionList) const
{
    return TableCards([&](s_LevelCard& c) {
        return Shown(c) && c.isAvaliable(false) && IsSimple(c.cardInfo.kind) && !Contains(exclusionList, &c);
    });
}

// Shuffles the found list, not the groups, and takes its first card. Callers must expect null when
// no card qualifies.
s_LevelCard* s_Level::GetRandomOpenedSimpleCard(const Cards* exclusionList) const
{
    Cards cards = GetOpenedSimpleCards(exclusionList);
    if (cards.empty()) return nullptr;
    F::Shuffle(cards);
    return cards.front();
}

s_Level::Cards s_Level::GetAllSimpleCards() const
{
    return TableCards([](const s_LevelCard& c) { return Shown(c) && IsSimple(c.cardInfo.kind); });
}

// Adds the deck's cards and its top card to the shown simple ones, covered or not. A top card with
// number 15 is left out.
s_Level::Cards s_Level::GetCardsForShuffle() const
{
    Cards cards = GetAllSimpleCards();
    if (const s_Deck* deck = Table::Deck()) {
        for (const auto& ref : deck->GetDeckCards())
            if (s_LevelCard* card = ref.get()) cards.push_back(card);
        if (s_LevelCard* top = deck->GetTopCard(); top && top->cardInfo.number != 15) cards.push_back(top);
    }
    return cards;
}

s_Level::Cards s_Level::GetOpenedWildCards() const
{
    return TableCards([](s_LevelCard& c) {
        return Shown(c) && c.cardInfo.kind == TCardKind::Wild && c.status == TCardStatus::Opened && c.isAvaliable(true);
    });
}

s_Level::Cards s_Level::GetClickableCards() const
{
    return TableCards([](s_LevelCard& c) { return Shown(c) && c.Clickable(); });
}

s_Level::Cards s_Level::GetWallCards() const
{
    return TableCards([](const s_LevelCard& c) { return c.cardInfo.wall > 0; });
}

// Picks a number one above or below a random open simple card, so it is next to something on the
// table. The ends join: 14 + 1 = 15 becomes 2, and 2 - 1 = 1 becomes 14. The number drawn first
// stays when no such card is open.
int s_Level::GetRandomProperNum()
{
    int a = platform::Random::Range(2, 14);
    Cards cards = GetOpenedSimpleCards(nullptr);
    F::Shuffle(cards);
    const float x = platform::Random::Range(-1.0f, 1.0f);
    if (!cards.empty()) a = cards.front()->cardInfo.number + (x >= 0 ? 1 : -1);
    if (a < 2) a = 14;
    if (a > 14) a = 2;
    return a;
}

void s_Level::FinishLevelCardsAnim()
{
    for (const auto& group : groups) {
        if (!group) continue;
        const auto& cards = group->cards;
        for (std::size_t k = 0; k < cards.size(); ++k) {
            s_LevelCard* card = cards[k].get();
            // A spent tool stays in its group's list, put away.
            if (!card || !card->gameObject().activeInHierarchy()) continue;
            card->SaveStartPos();
            // The delay follows the place in the list and starts again at 0 in each group, so the
            // groups run side by side. The third card waits 2 * 0.35 = 0.7, even if one before it
            // was passed over.
            card->StartRoutine(card->IFinishAnimation(static_cast<float>(k) * 0.35f));
        }
    }
}

void s_Level::UpdateCardsBacks()
{
    s_Game* game = Table::Game();
    // Starting at the game object reaches cards outside this level's own hierarchy; without a
    // game, the level's own children have to do.
    platform::GameObject& below = game ? game->gameObject() : gameObject();
    for (s_Card* card : below.GetComponentsInChildren<s_Card>(true)) card->UpdateCard();
    if (s_Deck* deck = Table::Deck()) deck->UpdateAllDeckCards();
}

void s_Level::CollectAllOpenedWildCards()
{
    // Each flight takes its card out of its group at once, so the list is walked as it was.
    for (s_LevelCard* card : GetOpenedWildCards()) card->StartRoutine(card->IMatchWildCard());
    // Runs after the collected cards have left their groups, so the cards they covered are judged
    // anew.
    RecalculateClickableObjects(false);
}

// Shows the player which cards could have been played. The counts are taken once, before any
// animation starts, because some tools matter when their target is within reach: Key needs a lock,
// Fire a torch, Torch a fire and Water a burned card. Wild, Hummer, Lamp and Scythe need no
// partner. Without a top card or a game there is nothing to compare with, and nothing is shown.
void s_Level::CheckForSkipedMove()
{
    const int locks = GetAvaliableLocks();
    const int torches = GetAvaliableTorches();
    const int fires = GetAvaliableFireCards();
    const int burned = GetAvaliableBurnedCards();
    const s_Deck* deck = Table::Deck();
    s_LevelCard* top = deck ? deck->GetTopCard() : nullptr;
    s_Game* game = Table::Game();
    if (!top || !game) return;

    // A held tool card is hidden and has nothing to show.
    for (s_LevelCard* card : TableCards([](s_LevelCard& c) { return Shown(c) && c.isAvaliable(false); })) {
        const TCardKind kind = card->cardInfo.kind;
        // A key is shown without a sound; no card that could be played is a key.
        if (locks > 0 && kind == TCardKind::Key) card->StartRoutine(card->ISkipedAnim(false));
        else if (game->CompareCards(card, top) || kind == TCardKind::Wild || (torches > 0 && kind == TCardKind::Fire) ||
                 (fires > 0 && kind == TCardKind::Torch) || kind == TCardKind::Hummer ||
                 (burned > 0 && kind == TCardKind::Water) || kind == TCardKind::Lamp || kind == TCardKind::Scythe)
            card->StartRoutine(card->ISkipedAnim(true));
    }
}

// Covered or not, every card of every group takes the effect; each card skips itself when
// hidden or when it has nothing to lose.
void s_Level::UnBlockCards()
{
    for (s_LevelCard* card : TableCards(Every)) card->UnBlock();
}
// Starts the routine on cards already marked as wrapped and marks none itself. RootAllCards and
// MistAllCards choose their cards by the same rule.
void s_Level::WrapAllCards()
{
    for (s_LevelCard* card : TableCards([](const s_LevelCard& c) { return c.cardInfo.wrapped; }))
        card->StartRoutine(card->IWrap());
}

void s_Level::UnwrapAllCards()
{
    for (s_LevelCard* card : TableCards(Every)) card->UnwrapWeb();
}

void s_Level::RootAllCards()
{
    for (s_LevelCard* card : TableCards([](const s_LevelCard& c) { return c.cardInfo.rooted > 0; }))
        card->StartRoutine(card->IRoot());
}

void s_Level::UnrootAllCards()
{
    for (s_LevelCard* card : TableCards(Every)) card->UnrootCard();
}

void s_Level::MistAllCards()
{
    // The routine's handle is kept on the card, which the wrap and root versions do not do.
    for (s_LevelCard* card : TableCards([](const s_LevelCard& c) { return c.cardInfo.misted > 0; }))
        card->mistAnimRoutine = card->StartRoutine(card->IMist());
}

void s_Level::UnmistAllCardsAtFinishLevel()
{
    for (s_LevelCard* card : TableCards(Every)) card->UnmistCard();
}

void s_Level::UnTiedCards()
{
    for (s_LevelCard* card : TableCards(Every)) card->UnTied();
}

// Changes no wall here: it places an impulse at the hammer card and starts it. Nothing happens
// without the card or the template.
void s_Level::AttackWallCards(s_LevelCard* hummerCard)
{
    auto* templates = s_Templates::instance.get();
    if (!hummerCard || !templates || !templates->pEffects.pHummerImpulse) return;
    platform::GameObject* object = platform::Instantiate(
        templates->pEffects.pHummerImpulse, hummerCard->transform().position(), platform::Quaternion::identity());
    auto* impulse = object ? object->GetComponent<s_HummerImpulse>() : nullptr;
    VM_ASSERT(impulse, "the hammer impulse template carries an s_HummerImpulse");
    if (!impulse) return;
    // It lives with the game screen, so a replay takes it away mid-flight.
    if (auto* game = Table::Game()) object->transform().SetParent(&game->transform(), true);
    impulse->StartImpulse();
}

void s_Level::FreeArmor(int iSuit)
{
    for (s_LevelCard* card : TableCards(Every)) card->FreeArmor(iSuit);
}

// Only asks which cards the tool would affect and changes none of them.
s_Level::Cards s_Level::GetStruckCards(TCardKind iTool) const
{
    return TableCards([iTool](const s_LevelCard& c) { return c.LosesObstacleTo(iTool); });
}

s_Group* s_Level::GetGroup(int iGroup) const
{
    // A negative number is refused before the cast, which would turn it into a huge index. The
    // result can also be null for a valid number, if the group is gone.
    if (iGroup < 0 || static_cast<std::size_t>(iGroup) >= groups.size()) return nullptr;
    return groups[static_cast<std::size_t>(iGroup)].get();
}

// Runs make on all table cards, hidden ones included, and keeps the entries it returns; nullopt
// leaves a card out.
template <class Entry, class Make>
std::vector<Entry> s_Level::Entries(Make&& make) const
{
    std::vector<Entry> list;
    for (const s_LevelCard* card : TableCards(Every))
        if (std::optional<Entry> entry = make(*card)) list.push_back(*entry);
    return list;
}

// Finds each card by the pair stored in its entry and skips entries whose group or card is no
// longer there. Cards without an entry are not touched, so obstacles they have now stay.
template <class Entry, class Apply>
void s_Level::Restore(const std::vector<Entry>& iList, Apply&& apply)
{
    for (const Entry& entry : iList) {
        const s_Group* group = GetGroup(entry.group);
        if (s_LevelCard* card = group ? group->GetCardByIndexInGroup(entry.index) : nullptr) apply(*card, entry);
    }
}

std::vector<TUndoBlocked> s_Level::GetBlockedCards() const
{
    return Entries<TUndoBlocked>([](const s_LevelCard& c) -> std::optional<TUndoBlocked> {
        if (c.cardInfo.blocked <= 0) return std::nullopt;
        // A card in group 1 at place 3 with blocked 2 gives {1, 3, 2}. Place means indexInGroup,
        // not index, which counts from the other end.
        return TUndoBlocked{c.groupIndex, c.indexInGroup, c.cardInfo.blocked};
    });
}

std::vector<TUndoTied> s_Level::GetTiedCards() const
{
    return Entries<TUndoTied>([](const s_LevelCard& c) -> std::optional<TUndoTied> {
        if (c.cardInfo.tied <= 0) return std::nullopt;
        return TUndoTied{c.groupIndex, c.indexInGroup, c.cardInfo.tied};
    });
}

std::vector<TUndoArmor> s_Level::GetArmoredCards() const
{
    return Entries<TUndoArmor>([](const s_LevelCard& c) -> std::optional<TUndoArmor> {
        if (!c.isArmored()) return std::nullopt;
        // Stores the armor of all four suits together, so restoring brings back each suit's part.
        return TUndoArmor{c.groupIndex, c.indexInGroup, c.cardInfo.armor};
    });
}

std::vector<TUndoWrappedCard> s_Level::GetWrappedCards() const
{
    return Entries<TUndoWrappedCard>([](const s_LevelCard& c) -> std::optional<TUndoWrappedCard> {
        if (!c.cardInfo.wrapped) return std::nullopt;
        // Always true, since cards that are not wrapped have been left out above.
        return TUndoWrappedCard{c.groupIndex, c.indexInGroup, true};
    });
}

std::vector<TUndoMistedCard> s_Level::GetMistedCards() const
{
    return Entries<TUndoMistedCard>([](const s_LevelCard& c) -> std::optional<TUndoMistedCard> {
        if (c.cardInfo.misted <= 0) return std::nullopt;
        return TUndoMistedCard{c.groupIndex, c.indexInGroup, c.cardInfo.misted};
    });
}

void s_Level::RestoreBlockedCards(const std::vector<TUndoBlocked>& iList)
{
    Restore(iList, [](s_LevelCard& card, const TUndoBlocked& e) {
        card.cardInfo.blocked = e.blocked;
        // The field is written directly, so the card must be told to update. Armor works the same
        // way, while tied, wrapped and misted go through a restoring method of the card.
        card.UpdateCard();
    });
}

void s_Level::RestoreTiedCards(const std::vector<TUndoTied>& iList)
{
    Restore(iList, [](s_LevelCard& card, const TUndoTied& e) { card.RestoreTied(e.tied); });
}

void s_Level::RestoreArmoredCards(const std::vector<TUndoArmor>& iList)
{
    Restore(iList, [](s_LevelCard& card, const TUndoArmor& e) {
        card.cardInfo.armor = e.armor;
        card.UpdateCard();
    });
}

void s_Level::RestoreWrappedCards(const std::vector<TUndoWrappedCard>& iList)
{
    Restore(iList, [](s_LevelCard& card, const TUndoWrappedCard& e) { card.RestoreWrapped(e.wrapped); });
}

void s_Level::RestoreMistedCards(const std::vector<TUndoMistedCard>& iList)
{
    Restore(iList, [](s_LevelCard& card, const TUndoMistedCard& e) { card.RestoreMisted(e.misted); });
}
