#include "SimFixture.h"

#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "profile/s_Player.h"
#include "table/cards/TCardInfo.h"
#include "ui/text/s_TextData.h"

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

    // The impulse holds input while it flies from wall to wall; wait-idle waits for it.
    if (const auto* hammer = tool(TCardKind::Hummer)) return {Click(*hammer), "wait-idle"};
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

TEST_F(ObstacleTablesTest, AToolIsHeldWhileAnUnlockClipRunsOnTheEverythingTable)
{
    // A picture of the table for a look; the panel shows its captions in it.
    const char* picture = std::getenv("VELMORIA_OBSTACLES_PNG");
    if (picture) s_TextData::LoadTexts();
    Do("level-file " + TestTable(268));
    Do("wait-idle");
    // A hammer on the walls, the scythe on the roots, then a key on the lock and the lamp held.
    for (const char* command : {"click 7 0", "wait-idle", "click 11 0", "click-roots", "wait-idle", "click 5 0",
                                "click 0 3", "frames 10", "click 12 0", "pointer 4.5 1.8", "frames 20"})
        Do(command);
    const tool::Json state = State();
    EXPECT_EQ(state["held"], "Lamp");
    const tool::Json* locked = nullptr;
    for (const auto& card : state["table"])
        if (card["group"] == 0 && card["indexInGroup"] == 3) locked = &card;
    ASSERT_NE(locked, nullptr);
    // The lock drops only when its clip ends.
    EXPECT_TRUE((*locked)["isAnimating"].get<bool>());
    EXPECT_EQ((*locked)["locked"], 1);

    if (picture) {
        auto canvas = platform::Canvas::Offscreen(1920, 1080);
        platform::SceneRenderer().Render(sim->runtime().activeScene(), *canvas);
        ASSERT_TRUE(canvas->ReadPixels().SavePng(picture));
    }
}
