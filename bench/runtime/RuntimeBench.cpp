// The engine layer under a table's worth of load: objects updating, routines waiting and a
// pointer query against the hit areas every frame.
#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace platform;

namespace {

// Moves its object round a unit circle about its parent's origin, by the frame's time, so its
// transform changes with each update. On a card this replaces the position BuildTable gave it.
struct Drifter : Component {
    float phase = 0;
    void Update() override
    {
        phase += Time::deltaTime();
        transform().SetLocalPosition({std::sin(phase), std::cos(phase), 0});
    }
};

// A component with no per-frame work, as most of a table's are.
struct Inert : Component {};

Routine Pulse(Transform* t)
{
    for (int i = 0;; ++i) {
        t->SetLocalScale(Vector3::one() * (1 + 0.01f * static_cast<float>(i % 10)));
        if (i % 2) co_await Seconds{0.05f};
        else
            co_await NextFrame{};
    }
}

// Sweeps a point along the line on which BuildTable sets its groups, one step a frame and over
// again every 100 frames. Frame 0 asks at (-6, -3), frame 50 at (0, 0) and frame 99 at (5.88,
// 2.94), so the number of cards hit varies.
struct Picker : Component {
    std::vector<BoxCollider2D*> hits;
    std::size_t total = 0;
    void Update() override
    {
        const float t = static_cast<float>(Time::frameCount() % 100) / 100.0f;
        Physics2D::OverlapPointAll({-6 + 12 * t, -3 + 6 * t}, hits);
        total += hits.size();
    }
};

// 30 groups of 10 overlapping cards with hit areas, turned and scaled like a table.
void BuildTable(std::vector<GameObject*>& cards)
{
    // Cards are added to the list without clearing it, so repeated calls pile up tables. The
    // groups are created in the current runtime, which the caller must have made first. Each group
    // turns 3 degrees more than the last, up to 87, so most hit areas are not axis-aligned.
    for (int g = 0; g < 30; ++g) {
        GameObject* group = GameObject::Create("group");
        group->transform().SetLocalPosition(
            {-6.0f + 0.4f * static_cast<float>(g), -3.0f + 0.2f * static_cast<float>(g), 0});
        group->transform().SetLocalEulerAngles({0, 0, 3.0f * static_cast<float>(g)});
        for (int c = 0; c < 10; ++c) {
            GameObject* card = GameObject::Create("card", &group->transform());
            card->transform().SetLocalPosition({0.3f * static_cast<float>(c), 0.1f * static_cast<float>(c), 0});
            card->transform().SetLocalScale({0.9f, 0.9f, 1});
            card->AddComponent<BoxCollider2D>()->size = {1.2f, 1.7f};
            cards.push_back(card);
        }
    }
}

void BM_TableFrame(benchmark::State& state)
{
    Runtime runtime;
    HeadlessBackend backend;
    Host host(runtime, backend);
    std::vector<GameObject*> cards;
    BuildTable(cards);
    for (int i = 0; i < 500; ++i) GameObject::Create("drifter")->AddComponent<Drifter>();
    // These are the cards of the first 20 groups. With the 500 loose ones that makes 700 Drifters
    // updating, and 200 routines.
    for (int i = 0; i < 200; ++i)
        cards[static_cast<std::size_t>(i)]->AddComponent<Drifter>()->StartRoutine(
            Pulse(&cards[static_cast<std::size_t>(i)]->transform()));
    auto* picker = GameObject::Create("picker")->AddComponent<Picker>();
    // One frame goes by untimed, so that first-frame work stays out of the figures.
    host.RunFrame();
    for (auto _ : state) host.RunFrame();
    // Reading the total keeps the picker's queries from counting as unused work.
    benchmark::DoNotOptimize(picker->total);
    state.counters["components"] = static_cast<double>(runtime.componentCount());
    state.counters["routines"] = static_cast<double>(runtime.routines().runningCount());
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMicrosecond);

// A dealt table's shape: 2000 components with no per-frame work (hit areas, art), 500 more
// under inactive objects that never started, and 20 that update.
void BM_FrameFewUpdaters(benchmark::State& state)
{
    Runtime runtime;
    HeadlessBackend backend;
    Host host(runtime, backend);
    std::vector<GameObject*> cards;
    // Five tables make 1500 cards. Each has a hit area and gets three Inert below, which comes to
    // 6000 components without an Update.
    for (int i = 0; i < 5; ++i) BuildTable(cards);
    for (GameObject* card : cards)
        for (int i = 0; i < 3; ++i) card->AddComponent<Inert>();
    GameObject* hidden = GameObject::Create("hidden");
    // Switched off before the parts are added, so their Drifters are never active at any moment.
    hidden->SetActive(false);
    for (int i = 0; i < 500; ++i) GameObject::Create("part", &hidden->transform())->AddComponent<Drifter>();
    for (int i = 0; i < 20; ++i) cards[static_cast<std::size_t>(i)]->AddComponent<Drifter>();
    host.RunFrame();
    for (auto _ : state) host.RunFrame();
    state.counters["components"] = static_cast<double>(runtime.componentCount());
}
BENCHMARK(BM_FrameFewUpdaters)->Unit(benchmark::kMicrosecond);

// Times the query alone: no host exists and no frame runs, so the cards stay where BuildTable put
// them. The point moves from (-6, -3) towards (6, 3) in steps of a hundredth of the way and then
// jumps back.
void BM_PointQuery300(benchmark::State& state)
{
    Runtime runtime;
    std::vector<GameObject*> cards;
    BuildTable(cards);
    std::vector<BoxCollider2D*> hits;
    float t = 0;
    for (auto _ : state) {
        t = t > 1 ? 0 : t + 0.01f;
        Physics2D::OverlapPointAll({-6 + 12 * t, -3 + 6 * t}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_PointQuery300)->Unit(benchmark::kMicrosecond);

// A root with a hit area and a Drifter, and four bare children: five objects a card, so 250 are
// made and destroyed in each iteration below.
const Template kCard("card", [](GameObject& root) {
    root.AddComponent<BoxCollider2D>();
    root.AddComponent<Drifter>();
    for (int i = 0; i < 4; ++i) GameObject::Create("part", &root.transform());
});

// Creating and throwing away 50 card trees a frame, as a replay rebuilds the table.
void BM_InstantiateAndDestroy50(benchmark::State& state)
{
    Runtime runtime;
    HeadlessBackend backend;
    Host host(runtime, backend);
    std::vector<GameObject*> made;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) made.push_back(Instantiate(kCard, {0, 0, 0}, Quaternion::identity()));
        // The cards live through one whole frame before they go, so the time includes their first
        // update as well as making and destroying them.
        host.RunFrame();
        for (GameObject* o : made) Destroy(o);
        // The pointers must not be used after Destroy; clearing also keeps the next pass from
        // destroying the same cards twice.
        made.clear();
    }
}
BENCHMARK(BM_InstantiateAndDestroy50)->Unit(benchmark::kMicrosecond);

} // namespace
