// The cost of laying out and dealing one level, and of the table queries the rules ask every
// move: a 40-card level of four piles of seven.

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"
#include "table/cards/s_Templates.h"
#include "table/game/GameTemplate.h"
#include "table/game/s_Game.h"
#include "table/groups/s_Group.h"
#include "table/level/s_Level.h"

#include <benchmark/benchmark.h>

namespace {

// Only 28 of the 40 cards are placed here, four piles of seven. The piles stand at x = -6, -2, 2
// and 6, and each card lies 0.4 below the one before it, from y = 2.0 down to -0.4.
s_levelData FourPilesOfSeven()
{
    s_levelData data;
    data.cardsCount = 40;
    auto& groups = data.cards.emplace();
    for (int g = 0; g < 4; ++g) {
        auto& pile = groups.emplace_back().emplace();
        for (int i = 0; i < 7; ++i) {
            s_cardData card;
            card.z = i;
            card.position = {-6.0f + 4.0f * static_cast<float>(g), 2.0f - 0.4f * static_cast<float>(i), 0};
            card.scale = {1, 1, 1};
            // Each link names the next index in the same pile: card 0 holds 1 and card 5 holds 6.
            // Card 6 gets none, since 7 would lie past the pile's end.
            if (i < 6) card.blockLinksIndexes = std::vector<std::int32_t>{i + 1};
            pile.push_back(card);
        }
    }
    return data;
}

struct Table {
    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    // Built from the two members above it, so they must stay declared before it; they are also
    // destroyed after it.
    platform::Host host{runtime, backend};
    platform::Template game = MakeGameTemplate();

    Table()
    {
        // The reset comes before the seed, the player and the templates, so that state left by an
        // earlier benchmark in this process doesn't mix with them.
        platform::Statics::ResetAll();
        platform::Random::SetReproducible(1);
        s_Player::New("Bench", "");
        auto* catalogue = platform::GameObject::Create("Templates")->AddComponent<s_Templates>();
        catalogue->LoadCards();
        catalogue->pGroup = MakeGroupTemplate();
    }
    // The seed is set for the whole process, not for this object, so it is given back for the
    // benchmarks that follow.
    ~Table() { platform::Random::ClearReproducible(); }

    // A fresh game screen with the level laid out and dealt.
    platform::GameObject* Deal(const s_levelData& data)
    {
        platform::GameObject* screen = platform::Instantiate(game);
        screen->GetComponent<s_Game>()->sLevel->LoadFromData(data);
        // Runs a single frame, so a caller that wants the table long after the deal must run more
        // itself.
        host.RunFrame();
        return screen;
    }
};

void BM_LayOutAndDeal(benchmark::State& state)
{
    Table table;
    const s_levelData data = FourPilesOfSeven();
    for (auto _ : state) {
        platform::GameObject* screen = table.Deal(data);
        // Removing the screen stays out of the measured time. Without the removal every round
        // would leave one more screen in the runtime.
        state.PauseTiming();
        platform::Destroy(screen);
        table.runtime.FinishFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LayOutAndDeal)->Unit(benchmark::kMicrosecond);

void BM_OpenedSimpleCards(benchmark::State& state)
{
    Table table;
    table.Deal(FourPilesOfSeven());
    // These 600 frames (and Deal's own) pass before timing starts; the loop runs none, so each
    // query meets the same table.
    for (int frame = 0; frame < 600; ++frame) table.host.RunFrame();
    const s_Level& level = *s_Level::instance;
    for (auto _ : state) benchmark::DoNotOptimize(level.GetOpenedSimpleCards(nullptr));
}
BENCHMARK(BM_OpenedSimpleCards);

void BM_CoveringPass(benchmark::State& state)
{
    Table table;
    table.Deal(FourPilesOfSeven());
    for (int frame = 0; frame < 600; ++frame) table.host.RunFrame();
    s_Level& level = *s_Level::instance;
    for (auto _ : state) level.RecalculateClickableObjects(true);
}
BENCHMARK(BM_CoveringPass);

} // namespace
