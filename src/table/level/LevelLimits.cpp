/*
 * Checks a decoded level against fixed ranges and stops at the first value that falls outside.
 * InRange makes the basic message, and Within puts the place in front of it as the result passes
 * up from a card to the level. Check tests the sizes of the lists before it walks their contents,
 * so an oversized level is refused without looking at each card.
 */
#include "table/level/LevelLimits.h"

#include "core/s_Const.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

using platform::Error;
using platform::Result;

// Roots and mist take one hit a layer; any number of layers can be shown.
constexpr std::int64_t kNoLimit = std::numeric_limits<std::int32_t>::max();

// Empty when lo <= value <= hi.
Result<void> InRange(std::string_view field, std::int64_t value, std::int64_t lo, std::int64_t hi)
{
    // Both ends are allowed. Values are widened to 64 bits so that counts and 32-bit fields share
    // one test; money of 25 gives "money 25 is outside 0..20".
    if (value >= lo && value <= hi) return {};
    return Error{std::string(field) + " " + std::to_string(value) + " is outside " + std::to_string(lo) + ".." +
                 std::to_string(hi)};
}

// A card value: suits 0 spades to 3 hearts, numbers 2 to 14 (ace) and 15 (joker).
Result<void> CheckValue(std::int32_t suit, std::int32_t number)
{
    if (auto ok = InRange("suit", suit, 0, 3); !ok) return ok;
    return InRange("number", number, 2, 15);
}

// Spent on an obstacle and put aside, never matched: what lies on them is never collected, and a
// level's coins and mana could never all be won.
bool NeverMatched(TCardKind kind)
{
    return kind == TCardKind::Key || kind == TCardKind::Water || kind == TCardKind::Torch;
}

const char* KindName(TCardKind kind)
{
    switch (kind) {
    case TCardKind::Key: return "Key";
    case TCardKind::Water: return "Water";
    // Torch is the default because CheckCard asks for a name only after NeverMatched has accepted
    // the kind.
    default: return "Torch";
    }
}

Result<void> Within(const std::string& where, Result<void> checked)
{
    if (checked) return checked;
    // Nests the messages, as in "group 2, card 5: money 25 is outside 0..20"; groups and cards are
    // numbered from zero.
    return Error{where + ": " + checked.ErrorMessage()};
}

} // namespace

Result<void> LevelLimits::CheckCard(const s_cardData& card)
{
    // The whole list of checks is evaluated before the loop starts, and the earliest failure in it
    // is the one reported. Enum fields are compared as numbers, which relies on Lamp and
    // WildInDeck being the highest values accepted. Roots and mist have no practical upper bound,
    // but negative counts still fail.
    for (auto checked :
         {InRange("money", card.money, 0, maxMoney), InRange("mana", card.mana, 0, maxMana),
          InRange("kind", static_cast<std::int32_t>(card.kind), 0, static_cast<std::int32_t>(TCardKind::Lamp)),
          InRange("blocked", card.blocked, 0, s_Const::maxPlanks), InRange("tied", card.tied, 0, s_Const::maxRopes),
          InRange("locked", card.locked, 0, s_Const::maxLocks), InRange("wall", card.wall, 0, s_Const::maxWall),
          InRange("rooted", card.rooted, 0, kNoLimit), InRange("misted", card.misted, 0, kNoLimit),
          InRange("status", static_cast<std::int32_t>(card.status), 0,
                  static_cast<std::int32_t>(TCardStatus::WildInDeck))})
        if (!checked) return checked;
    // Comes after the range checks, so kind is already known to be within bounds here.
    if (NeverMatched(card.kind) && (card.money > 0 || card.mana > 0))
        return Error{"money and mana on a " + std::string(KindName(card.kind)) +
                     " card would never be paid: it is spent, not matched"};
    // Suit and number are left unchecked on a card that is not fixed, so code that uses them must
    // look at fixedCard first.
    if (card.fixedCard) return CheckValue(card.suit, card.number);
    return {};
}

Result<void> LevelLimits::Check(const s_levelData& level)
{
    if (auto ok = InRange("cardsCount", level.cardsCount, 1, maxCardsCount); !ok) return ok;

    // A level without a cards list is treated as having no groups. The conditional yields a
    // temporary, which the const reference keeps alive to the end of the function.
    const auto& groups = level.cards ? *level.cards : std::vector<std::optional<std::vector<s_cardData>>>{};
    std::size_t tableCards = 0;
    // A missing group adds nothing to the card total, but it still has a place in the list and
    // counts in the groups check below.
    for (const auto& group : groups) tableCards += group ? group->size() : 0;
    // Empty groups are objects too, so they count against the same limit.
    if (auto ok = InRange("table cards", static_cast<std::int64_t>(tableCards), 0, maxTableCards); !ok) return ok;
    if (auto ok = InRange("groups", static_cast<std::int64_t>(groups.size()), 0, maxTableCards); !ok) return ok;

    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!groups[g]) continue;
        for (std::size_t i = 0; i < groups[g]->size(); ++i)
            if (auto ok = Within("group " + std::to_string(g) + ", card " + std::to_string(i),
                                 CheckCard((*groups[g])[i]));
                !ok)
                return ok;
    }

    if (level.deckFixedCards) {
        const auto& fixed = *level.deckFixedCards;
        // The limit is the general 208, not this level's own cardsCount: a level with 30 cards and
        // 40 fixed ones passes here.
        if (auto ok = InRange("deckFixedCards", static_cast<std::int64_t>(fixed.size()), 0, maxCardsCount); !ok)
            return ok;
        for (std::size_t k = 0; k < fixed.size(); ++k)
            if (auto ok = Within("deckFixedCards " + std::to_string(k), CheckValue(fixed[k].suit, fixed[k].number));
                !ok)
                return ok;
    }
    return {};
}
