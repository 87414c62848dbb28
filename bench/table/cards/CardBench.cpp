// Cost of making and drawing cards: a level deals about 40 table cards and 30 deck cards, and
// every change of a card's state redraws it through UpdateCard.
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Runtime.h"
#include "profile/s_SaveData.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// The runtime is a member, so it exists before the constructor's body creates an object in it. The
// templates component belongs to the scene and is only pointed to here, so it must not be used
// after the Table is gone. LoadCards has to run before pLevelCard or pDeckCard is instantiated.
struct Table {
    platform::Runtime runtime;
    s_Templates* templates;

    Table()
    {
        templates = platform::GameObject::Create("templates")->AddComponent<s_Templates>();
        templates->LoadCards();
    }
};

void BM_InstantiateCard(benchmark::State& state)
{
    Table table;
    // Argument 1 picks the table card and 0 the deck card; the report shows them as table:1 and
    // table:0.
    const platform::Template& from = state.range(0) ? table.templates->pLevelCard : table.templates->pDeckCard;
    for (auto _ : state) {
        auto* card = platform::Instantiate(from);
        benchmark::DoNotOptimize(card);
        platform::Destroy(card);
    }
}
BENCHMARK(BM_InstantiateCard)->Arg(1)->Arg(0)->ArgNames({"table"});

// Changes the card before each redraw, so that no two in a row show the same state. Number runs
// from 2 to 14, wall from 0 to 2 and blocked from 0 to 3; at n = 17 they are 6, 2 and 1. As 13, 3
// and 4 share no factor, a combination returns only after 156 redraws.
void BM_UpdateCard(benchmark::State& state)
{
    Table table;
    auto* card = platform::Instantiate(table.templates->pLevelCard)->GetComponent<s_LevelCard>();
    int n = 0;
    for (auto _ : state) {
        card->cardInfo.number = 2 + n % 13;
        card->cardInfo.wall = n % 3;
        card->cardInfo.blocked = n % 4;
        ++n;
        card->UpdateCard();
    }
}
BENCHMARK(BM_UpdateCard);

// A readability box clicked over a full table: 40 face-up cards redraw their marks and pips.
void BM_RedrawMarksOfATable(benchmark::State& state)
{
    Table table;
    std::vector<s_LevelCard*> cards;
    for (int i = 0; i < 40; ++i) {
        auto* card = platform::Instantiate(table.templates->pLevelCard)->GetComponent<s_LevelCard>();
        card->cardInfo.suit = i % 4;
        card->cardInfo.number = 2 + i % 13;
        card->UpdateCard();
        cards.push_back(card);
    }
    bool on = false;
    for (auto _ : state) {
        // Both settings flip on every pass, so each redraw changes the marks from what the last
        // one left.
        on = !on;
        s_SaveData::largeMarks = on;
        s_SaveData::fourColour = on;
        for (s_LevelCard* card : cards) card->RedrawMarks();
    }
    // The settings are static and outlive the table, so they are put back for the benchmarks that
    // run after this one.
    s_SaveData::largeMarks = false;
    s_SaveData::fourColour = false;
}
BENCHMARK(BM_RedrawMarksOfATable)->Unit(benchmark::kMicrosecond);

// One frame of a full table: 40 face-up table cards in rows and 30 deck cards, at 1920 x 1080.
void BM_DrawTable(benchmark::State& state)
{
    Table table;
    auto* camera = platform::GameObject::Create("camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<platform::Camera>();
    for (int i = 0; i < 40; ++i) {
        auto* card = platform::Instantiate(table.templates->pLevelCard)->GetComponent<s_LevelCard>();
        card->cardInfo.suit = i % 4;
        card->cardInfo.number = 2 + i % 13;
        card->status = TCardStatus::Opened;
        card->UpdateZ(i);
        card->UpdateCard();
        // Ten cards to a row, four rows: card 23 is in column 3 of row 2, at x = -2.7 and y = 0.
        card->transform().SetPosition(
            {-7.5f + static_cast<float>(i % 10) * 1.6f, 3.0f - static_cast<float>(i / 10) * 1.5f, 0});
    }
    for (int z = 0; z < 30; ++z) {
        auto* card = platform::Instantiate(table.templates->pDeckCard)->GetComponent<s_LevelCard>();
        card->UpdateZ(z);
        card->UpdateCard();
        // The first nine deck cards fan out by 0.2 each; from z = 8 on they all lie at x = -2.4,
        // told apart only by UpdateZ.
        card->transform().SetPosition({-4.0f + static_cast<float>(std::min(z, 8)) * 0.2f, -4.0f, 0});
    }
    auto canvas = platform::Canvas::Offscreen(1920, 1080);
    platform::SceneRenderer renderer;
    for (auto _ : state) {
        renderer.Render(table.runtime.activeScene(), *canvas);
        canvas->EndFrame();
    }
}
BENCHMARK(BM_DrawTable)->Unit(benchmark::kMillisecond);

} // namespace
