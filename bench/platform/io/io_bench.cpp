// Costs of the engine services the game calls most: random draws and shuffles (every deal and
// bonus), curve evaluation (every panel and flight frame), text table parsing (start-up) and a
// stored-settings save (every options change).
#include "platform/curve/AnimationCurve.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/random/Random.h"
#include "platform/xml/Xml.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <numeric>
#include <stdlib.h>
#include <string>
#include <vector>

using namespace platform;

static void RandomIntRange(benchmark::State& state)
{
    Random::InitState(1);
    for (auto _ : state) benchmark::DoNotOptimize(Random::Range(0, 52));
}
BENCHMARK(RandomIntRange);

static void RandomFloatRange(benchmark::State& state)
{
    Random::InitState(1);
    for (auto _ : state) benchmark::DoNotOptimize(Random::Range(-1.0f, 1.0f));
}
BENCHMARK(RandomFloatRange);

// A whole shuffle of a 52-card list, with its freshly seeded generator.
static void Shuffle52(benchmark::State& state)
{
    std::vector<int> cards(52);
    std::iota(cards.begin(), cards.end(), 0);
    for (auto _ : state) {
        RandomGenerator generator = Random::MakeShuffleGenerator();
        for (int n = 52; n >= 2; --n) std::iter_swap(cards.begin() + generator.Range(0, n), cards.begin() + (n - 1));
        benchmark::DoNotOptimize(cards.data());
    }
}
BENCHMARK(Shuffle52);

static void CurveEvaluate(benchmark::State& state)
{
    AnimationCurve curve{{0, 0, 0, 0}, {0.3f, 0.8f, 2, 2}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}};
    float t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(t));
        t = t >= 1 ? 0 : t + 0.001f;
    }
}
BENCHMARK(CurveEvaluate);

// A text table of the size the game ships: 15 sections of 60 keys.
static void XmlParseTextTable(benchmark::State& state)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Texts>\n";
    for (int section = 0; section < 15; ++section) {
        text += "  <Section" + std::to_string(section);
        for (int key = 0; key < 60; ++key)
            text += " key_" + std::to_string(key) + "=\"A caption of a button &amp; some words\"";
        text += "/>\n";
    }
    text += "</Texts>\n";
    for (auto _ : state) {
        auto document = XmlDocument::Parse(text);
        benchmark::DoNotOptimize(document.Ok());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(XmlParseTextTable);

// The common settings written after a change: ten keys, flushed to disk.
static void SettingsSave(benchmark::State& state)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "velmoria-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    Log::Capture quiet;
    Paths::SetRoots(Paths::RootsUnder(pattern));
    Settings::Reload();
    Settings::SetString("version", "1.6");
    for (const char* key : {"fullscreen", "cursor", "startatmap", "rated"}) Settings::SetInt(key, 1);
    for (const char* key : {"music", "sfx", "ambience", "versionCode"}) Settings::SetFloat(key, 0.75f);
    int round = 0;
    for (auto _ : state) {
        Settings::SetInt("cursor", ++round & 1);
        if (!Settings::Save()) state.SkipWithError("save failed");
    }
    Settings::Reload();
    Paths::Reset();
    std::filesystem::remove_all(pattern);
}
BENCHMARK(SettingsSave)->Unit(benchmark::kMicrosecond);
