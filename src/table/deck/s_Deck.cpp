/*
 * Keeps the face-down deck, the open pile and the special cards as three lists, and decides which
 * of their objects show. CreateCard fills the deck in call order, so the last card made is the
 * first one turned; ReplaceFromDeckToTop passes a card to the end of the pile, where GetTopCard
 * finds it. Moving a card between lists touches no object, so SortDeckCards and SortTopDeck have
 * to run afterwards for the table to match the lists.
 */
#include "table/deck/s_Deck.h"

#include "core/s_Const.h"
#include "platform/diag/Assert.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/game/s_Game.h"

#include <algorithm>

namespace {
using CardList = std::vector<platform::Ref<s_LevelCard>>;

void Remove(CardList& list, const s_LevelCard* card)
{
    auto found = std::find_if(list.begin(), list.end(), [card](const auto& ref) { return ref.get() == card; });
    if (found != list.end()) list.erase(found);
}
} // namespace

// The gaps shrink as the order grows: 0 lies at -2.5, 1 at about -2.04, 7 at about -1.15. kStackX
// is what the formula gives for 9, so the stack continues the fan without a jump back.
float s_Deck::LayoutX(int iZ)
{
    if (iZ >= kFannedCards) return kStackX;
    return -2.0f / (0.3f * static_cast<float>(iZ) + 1.0f) - 0.5f;
}

// With 20 cards left, orders 0 to 8 show, and so do 19 and 20; the ones between are hidden behind
// the stack.
bool s_Deck::ShownInDeck(int iZ, int deckCount)
{
    return iZ < kStackFrom || deckCount == iZ || deckCount == iZ + 1;
}

void s_Deck::CreateCard(TCardInfo iCardInfo, int iZ)
{
    auto* tr = deckTr.get();
    auto* templates = s_Templates::instance.get();
    VM_ASSERT(tr && templates && templates->pDeckCard, "a deck card needs the deck's place and the deck card template");
    if (!tr || !templates) return;
    auto* object = platform::Instantiate(templates->pDeckCard, tr->position(), platform::Quaternion::identity(), tr);
    if (!object) return;
    object->transform().SetLocalPosition({LayoutX(iZ), 0, 0});
    auto* card = object->GetComponent<s_LevelCard>();
    VM_ASSERT(card, "the deck card template makes no s_LevelCard");
    if (!card) return;
    card->SetShadow(iZ < kStackFrom);
    card->z = iZ;
    card->AssignCardInfo(iCardInfo);
    deckCards.emplace_back(card);
}

s_LevelCard* s_Deck::GetLastDeckCard() const
{
    return deckCards.empty() ? nullptr : deckCards.back().get();
}

s_LevelCard* s_Deck::GetFirstDeckCard() const
{
    return deckCards.empty() ? nullptr : deckCards.front().get();
}

s_LevelCard* s_Deck::GetTopCard() const
{
    return topCards.empty() ? nullptr : topCards.back().get();
}

platform::Vector3 s_Deck::GetAverageDeckPosition() const
{
    auto* first = GetFirstDeckCard();
    auto* last = GetLastDeckCard();
    if (!first || !last) return kEmptyDeckPosition;
    return (first->transform().position() + last->transform().position()) * 0.5f;
}

// The card joins the pile even if the deck did not hold it, since Remove passes over a card it
// cannot find.
void s_Deck::ReplaceFromDeckToTop(s_LevelCard* iCard)
{
    Remove(deckCards, iCard);
    topCards.emplace_back(iCard);
}

void s_Deck::AddToTop(s_LevelCard* card)
{
    topCards.emplace_back(card);
}

void s_Deck::RemoveFromTop(s_LevelCard* card)
{
    Remove(topCards, card);
}

void s_Deck::AddToDeck(s_LevelCard* card)
{
    deckCards.emplace_back(card);
}

void s_Deck::SortTopDeck()
{
    // Signed on purpose: an empty pile starts the loop at -2 and skips it, where an unsigned size
    // would wrap round to a huge index.
    const auto n = static_cast<std::ptrdiff_t>(topCards.size());
    for (auto i = n - 2; i >= 0; --i) {
        auto* card = topCards[static_cast<std::size_t>(i)].get();
        if (!card) continue;
        card->status = TCardStatus::DeckClosed;
        const auto* above = topCards[static_cast<std::size_t>(i + 1)].get();
        // A covered card stays visible while it moves itself or while the card right above it is
        // still on its way, so no gap shows before that one lands.
        card->gameObject().SetActive(card->isAnimating || (above && above->isAnimating));
    }
    if (n >= 1)
        if (auto* top = topCards.back().get()) top->gameObject().SetActive(true);
}

void s_Deck::SortDeckCards()
{
    const int count = GetCardsLeft();
    for (const auto& ref : deckCards)
        if (auto* card = ref.get()) card->gameObject().SetActive(card->isAnimating || ShownInDeck(card->z, count));
}

void s_Deck::StartAnim()
{
    startCardsLeftCount = 0;
    if (auto* game = Table::Game()) game->ShowCardsLeft(0);
    // A deck of one card has nothing left once its card is the target; the pile card still
    // lands, so the spread never divides by zero.
    const auto count = static_cast<float>(std::max<std::size_t>(deckCards.size(), 1));
    const auto start = [&](const CardList& cards, float offset) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            auto* card = cards[i].get();
            if (!card) continue;
            card->SaveStartPos();
            // The delays spread over the deck's size: with 4 cards, the third (i = 2) waits half
            // of startAnimDeckCardDelay plus the offset. The pile divides by the deck's count too,
            // so its first card starts 0.1 s after the deck's first.
            const float delay = static_cast<float>(i) / count * s_Const::startAnimDeckCardDelay + offset;
            card->StartRoutine(
                card->IStartDeckAnim(delay, s_Const::startAnimStartPosForDeckCards, s_Const::startAnimDeckCardSpeed));
        }
    };
    start(deckCards, 0.2f);
    start(topCards, 0.3f);
}

void s_Deck::AddToSpecialDeck(s_LevelCard* card)
{
    specialCards.emplace_back(card);
}

void s_Deck::RemoveFromSpecialDeck(s_LevelCard* card)
{
    Remove(specialCards, card);
}

void s_Deck::UpdateAllDeckCards()
{
    for (const auto* list : {&deckCards, &topCards, &specialCards})
        for (const auto& ref : *list)
            if (auto* card = ref.get()) card->UpdateCard();
}
