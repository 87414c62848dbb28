#include "SimFixture.h"

#include "profile/s_Player.h"
#include "table/cards/TCardInfo.h"

#include <cstdlib>
#include <utility>

namespace {

bool Free(const tool::Json& card)
{
    for (const char* counter : {"blocked", "tied", "locked", "wall", "rooted", "misted"})
        if (card[counter].get<int>() > 0) return false;
    return !card["wrapped"].get<bool>() && !card["burned"].get<bool>();
}

bool Armoured(const tool::Json& card)
{
    for (const auto& shield : card["armor"])
        if (shield.get<bool>()) return true;
    return false;
}

bool OneRankApart(int number, int target)
{
    const int apart = std::abs(number - target);
    return target == 15 || apart == 1 || apart == 12;
}

bool Is(const tool::Json& card, TCardKind kind)
{
    return card["kind"].get<int>() == static_cast<int>(kind);
}

std::string Click(const tool::Json& card)
{
    return "click " + std::to_string(card["group"].get<int>()) + " " + std::to_string(card["indexInGroup"].get<int>());
}

// A player's next move: a tool onto an obstacle it can clear, else a free plain card one rank
// from the target, else the deck. Empty when nothing goes.
std::vector<std::string> NextMove(const tool::Json& state)
{
    const auto find = [&](auto test) -> const tool::Json* {
        for (const auto& card : state["table"])
            if (card["shown"].get<bool>() && test(card)) return &card;
        return nullptr;
    };
    const auto tool = [&](TCardKind kind) {
        return find(
            [&](const tool::Json& card) { return Is(card, kind) && card["clickable"].get<bool>() && Free(card); });
    };
    // Only an uncovered card takes a click, a held tool's too.
    const auto obstacle = [&](const char* field) {
        return find(
            [&](const tool::Json& card) { return card["clickable"].get<bool>() && card[field].get<int>() > 0; });
    };

    if (const auto* hammer = tool(TCardKind::Hummer)) return {Click(*hammer)};
    const auto* key = tool(TCardKind::Key);
    if (const auto* locked = obstacle("locked"); key && locked) return {Click(*key), Click(*locked)};
    const auto* water = tool(TCardKind::Water);
    const auto* burned = obstacle("burned");
    if (water && burned) return {Click(*water), Click(*burned)};
    if (const auto* scythe = tool(TCardKind::Scythe); scythe && state["roots"]["present"].get<bool>())
        return {Click(*scythe), "click-roots"};
    if (const auto* lamp = tool(TCardKind::Lamp))
        for (std::size_t m = 0; m < state["mists"].size(); ++m)
            if (state["mists"][m]["standing"].get<int>() > 0) return {Click(*lamp), "click-mist " + std::to_string(m)};
    const auto* torch = tool(TCardKind::Torch);
    const auto* fire = tool(TCardKind::Fire);
    if (torch && fire && state["spider"]["shown"].get<bool>()) {
        // Whichever lies first on the table is picked first: the tables join them both ways.
        if ((*fire)["group"].get<int>() < (*torch)["group"].get<int>()) std::swap(torch, fire);
        return {Click(*torch), Click(*fire), "click-spider"};
    }
    const int target = state["open"].back()["number"].get<int>();
    if (const auto* card = find([&](const tool::Json& c) {
            return (Is(c, TCardKind::Default) || Is(c, TCardKind::Axe) || Is(c, TCardKind::Scissors)) &&
                   c["clickable"].get<bool>() && Free(c) && !Armoured(c) &&
                   OneRankApart(c["number"].get<int>(), target);
        }))
        return {Click(*card)};
    if (!state["deck"].empty()) return {"deck"};
    return {};
}

using Counter = std::pair<std::int32_t TDifficultyData::*, int>;

} // namespace

class ObstacleTablesTest : public SimTest {};

TEST_F(ObstacleTablesTest, EachObstacleTableIsPlayedToAClearedTable)
{
    struct Case {
        int level;
        std::vector<Counter> counters; // what the play must have cleared, and how often
    };
    const std::vector<Case> cases = {
        {260, {{&TDifficultyData::cardsUnfreezed, 3}}},
        {261, {{&TDifficultyData::cardsUnblocked, 3}}},
        {262, {{&TDifficultyData::cardsUntied, 3}}},
        {263, {{&TDifficultyData::cardsUnlocked, 2}}},
        {264, {{&TDifficultyData::wallsDestroyed, 2}}},
        {265, {{&TDifficultyData::shieldsDestroyed, 2}}},
        {266, {{&TDifficultyData::burnedCardsBlowOuts, 2}}},
        {267, {}},
        {268,
         {{&TDifficultyData::cardsUnfreezed, 1},
          {&TDifficultyData::cardsUnblocked, 1},
          {&TDifficultyData::cardsUntied, 1},
          {&TDifficultyData::cardsUnlocked, 1},
          {&TDifficultyData::wallsDestroyed, 2},
          {&TDifficultyData::shieldsDestroyed, 2},
          {&TDifficultyData::burnedCardsBlowOuts, 1},
          {&TDifficultyData::cardsUnrooted, 1},
          {&TDifficultyData::cardsUnmisted, 2}}},
    };
    for (const auto& [level, counters] : cases) {
        const TDifficultyData before = *s_Player::CurrentData();
        Do("level-file " + TestTable(level));
        Do("wait-idle");
        tool::Json state = State();
        for (int moves = 0; !state["resultsOpen"].get<bool>() && moves < 150; ++moves) {
            const auto move = NextMove(state);
            ASSERT_FALSE(move.empty()) << level << ": no move left with the target " << state["open"].back()["number"];
            for (const auto& command : move) Do(command);
            Do("wait-idle");
            state = State();
            ASSERT_TRUE(state["held"].is_null()) << level << ": " << move.front() << " left " << state["held"];
        }
        EXPECT_TRUE(state["resultsOpen"].get<bool>()) << level;
        // Spent keys, waters and torches stay hidden in their groups.
        for (const auto& card : state["table"]) EXPECT_FALSE(card["shown"].get<bool>()) << level << ": " << Click(card);
        const TDifficultyData& after = *s_Player::CurrentData();
        for (const auto& [counter, count] : counters) EXPECT_EQ(after.*counter - before.*counter, count) << level;
    }
}
