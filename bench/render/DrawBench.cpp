// Frame cost of drawing offscreen: 200 card sprites in 40 sorting groups, some turned in 3D,
// and 40 text labels, at the design size and at 4K. The counter "fps" is frames per second.
// Also the cost of rasterising one card picture the first time it is drawn at a size.
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace platform;

namespace {

const char* const kParts[] = {"cards/paper_default", "cards/icon_14_3", "cards/num_red_top_14", "cards/suit_top_3",
                              "cards/back_0"};

std::vector<TextLabel*> BuildTable()
{
    std::vector<TextLabel*> labels;
    for (int card = 0; card < 40; ++card) {
        GameObject* root = GameObject::Create("card");
        root->transform().SetPosition(
            {-8.4f + static_cast<float>(card % 10) * 1.85f, 3.4f - static_cast<float>(card / 10) * 2.2f, 0});
        // Every fifth card is half-way through a flip, every seventh leans.
        root->transform().SetEulerAngles({0, card % 5 == 0 ? 55.0f : 0.0f, card % 7 == 0 ? 12.0f : 0.0f});
        root->transform().SetLocalScale({0.8f, 0.8f, 1});
        root->AddComponent<SortingGroup>()->SetSortingOrder(40 - card);
        for (int part = 0; part < 5; ++part) {
            GameObject* o = GameObject::Create(kParts[part], &root->transform());
            o->transform().SetLocalPosition({part == 2 || part == 3 ? -0.62f : 0.0f,
                                             part == 2   ? 0.82f
                                             : part == 3 ? 0.46f
                                                         : 0.0f,
                                             0});
            auto* r = o->AddComponent<SpriteRenderer>();
            r->SetSprite(kParts[part]);
            r->SetSortingOrder(part == 4 ? -1 : part);
        }
    }
    const char* const texts[] = {"Уровень 12", "Punkte: 4500", "Combo x1.5", "Колода: 24"};
    for (int i = 0; i < 40; ++i) {
        GameObject* o = GameObject::Create("label");
        o->transform().SetPosition(
            {-8.0f + static_cast<float>(i % 8) * 2.3f, -4.0f - static_cast<float>(i / 8) * 0.3f, 0});
        auto* label = o->AddComponent<TextLabel>(texts[i % 4]);
        label->SetFontSize(24);
        label->SetSortingOrder(100);
        labels.push_back(label);
    }
    return labels;
}

void DrawTable(benchmark::State& state)
{
    Runtime runtime;
    BuildTable();
    auto canvas = Canvas::Offscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    SceneRenderer renderer;
    renderer.Render(runtime.activeScene(), *canvas); // rasterise the art once
    for (auto _ : state) renderer.Render(runtime.activeScene(), *canvas);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(DrawTable)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();

// A score caption that changes every frame is laid out and rasterised again each time.
void DrawTableWithChangingText(benchmark::State& state)
{
    Runtime runtime;
    auto labels = BuildTable();
    auto canvas = Canvas::Offscreen(1920, 1080);
    SceneRenderer renderer;
    renderer.Render(runtime.activeScene(), *canvas);
    int score = 0;
    for (auto _ : state) {
        labels[0]->SetText("Punkte: " + std::to_string(++score));
        renderer.Render(runtime.activeScene(), *canvas);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(DrawTableWithChangingText)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first sight of a card picture: its SVG rasterised at the drawn size (a new size bucket).
void RasterizeCardArt(benchmark::State& state)
{
    const SpritePtr paper = SpriteLibrary::Get("cards/icon_13_1");
    const float scale = static_cast<float>(state.range(0)) / 1080.0f;
    for (auto _ : state)
        benchmark::DoNotOptimize(paper->Pixels(static_cast<int>(paper->PixelSize().x * scale),
                                               static_cast<int>(paper->PixelSize().y * scale)));
}
BENCHMARK(RasterizeCardArt)->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond);

// A caption seen at a new size (a panel scaling in): laid out and rasterised again.
void LayOutAndRasterizeCaption(benchmark::State& state)
{
    TextStyle style;
    style.fontSize = static_cast<float>(state.range(0));
    style.box = {8, 2};
    style.wordWrap = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayout::Make("Сыграйте карту на одну выше или ниже", style, 1).Rasterize());
}
BENCHMARK(LayOutAndRasterizeCaption)->Arg(24)->Arg(60)->Unit(benchmark::kMicrosecond);

} // namespace
