// Loading and saving a full profile: every level passed on every difficulty, every card of
// every level matched, every building built, a full wild-card row. The codec alone works on
// bytes in memory; the storage goes through s_SaveData as the game does (the file read and
// mended, or written safely with the last profile's setting). After our own runs, Mono's
// formatter loads and saves the same file in memory, timed the same way, and the ratios are
// printed (the storage rows carry the disk work besides).
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/Process.h"
#include "profile/ProfileFile.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <unistd.h>

namespace {

// Builds on SaveData's defaults: the loops write through data, matchedCards and buildings without
// creating them, so a default SaveData must already hold all three, with at least 280 entries in
// matchedCards. The values are fixed, so every call gives the same profile and the timings of
// different runs stay comparable.
SaveData FullProfile()
{
    SaveData profile;
    profile.playerName = "Player";
    profile.fileName = "/home/player/.local/share/velmoria/Saves/profile.sav";
    profile.completedDifficulties = std::vector<bool>(3, true);
    profile.awards = std::vector<std::int32_t>(10, 3);
    profile.maxCombo = 31;
    profile.minDeckUsing = 4;
    for (TDifficultyData& data : *profile.data) {
        data.money = 123456;
        data.mana = 321;
        data.levels = std::vector<std::int32_t>(280, 4);
        data.completed = std::vector<bool>(280, true);
        for (std::size_t level = 0; level < 280; ++level) {
            TMatchedGroups groups;
            // The group list is optional and starts without a value here, so it has to be created
            // before push_back can reach through it.
            groups.groups.emplace();
            // Sizes vary by level so that the lists are not all alike: 4 to 8 groups, each of 6 to
            // 12 flags. Level 279 gets 4 + 4 = 8 groups; the first has 6 + 279 % 7 = 12 flags and
            // the second 6 + 280 % 7 = 6.
            for (std::size_t g = 0; g < 4 + level % 5; ++g)
                groups.groups->push_back(TMatchedCards{std::vector<bool>(6 + (level + g) % 7, true)});
            (*data.matchedCards)[level] = std::move(groups);
        }
        // Each location receives three stages of five numbers; emplace gives it an empty list
        // first, for the same reason as the groups above.
        for (auto& location : *data.buildings) {
            location.emplace();
            for (int stage = 0; stage < 3; ++stage) location->push_back(std::vector<std::int32_t>{3, 2, 4, 1, 2});
        }
        data.bonuses = std::vector<float>{0.5f, 0.25f, 1.0f, 0.75f};
        data.upgrades = std::vector<std::int32_t>(12, 5);
        data.wildCards = {2, 5, 9, 13, 15, 15, 7};
        data.scroll = 55.5f;
        // Levels are indexed from zero, so this is the last of the 280 entries.
        data.lastLevel = 279;
        data.locationsCompleted = std::vector<bool>(7, true);
    }
    return profile;
}

// Encodes the profile on the first call and hands out the same bytes from then on. The reference
// stays valid until the program ends, so callers may hold it across a timing loop, and Mono is
// given exactly the bytes our own codec reads.
const std::vector<std::uint8_t>& FullProfileBytes()
{
    static const std::vector<std::uint8_t> bytes = ProfileFile::Write(FullProfile());
    return bytes;
}

void ProfileLoad(benchmark::State& state)
{
    // Taken before the loop, so that a first call's encoding is not counted as loading.
    const auto& bytes = FullProfileBytes();
    for (auto _ : state) benchmark::DoNotOptimize(ProfileFile::Read(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(ProfileLoad)->Unit(benchmark::kMicrosecond);

void ProfileSave(benchmark::State& state)
{
    // The profile to save is one that has been through the reader, so the writer is timed on the
    // data as a load leaves it.
    const SaveData profile = ProfileFile::Read(FullProfileBytes());
    for (auto _ : state) benchmark::DoNotOptimize(ProfileFile::Write(profile));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(FullProfileBytes().size()));
}
BENCHMARK(ProfileSave)->Unit(benchmark::kMicrosecond);

// A save folder of the benchmark's own holding the full profile as the current one.
class Storage {
public:
    // The order matters: the roots must point into the new folder before the save, or the profile
    // would be written under the roots in force until then. mkdtemp replaces the X's in the string
    // itself, so folder_ is taken only afterwards. Any failure aborts, since the storage timings
    // mean nothing without a saved profile.
    Storage()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmoria-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        platform::Paths::SetRoots(platform::Paths::RootsUnder(folder_));
        s_Player::saveData = FullProfile();
        // FullProfile names a file outside this folder, so the name is dropped before saving.
        s_Player::saveData.fileName.reset();
        if (!s_SaveData::SaveCurrentProfile()) std::abort();
    }
    // Puts the paths back before deleting the folder, so they never name a folder that is gone.
    // s_Player::saveData is static and keeps the profile; the next Storage overwrites it.
    ~Storage()
    {
        platform::Paths::Reset();
        std::filesystem::remove_all(folder_);
    }
    // A copy would share the folder, and the first of the two destroyed would delete it under the
    // other.
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

private:
    std::filesystem::path folder_;
};

void StorageLoad(benchmark::State& state)
{
    const Storage storage;
    for (auto _ : state) benchmark::DoNotOptimize(s_SaveData::LoadProfileData(false));
    // Counts the size of the encoded profile, the same figure as in ProfileLoad, so the two
    // throughputs can be set side by side.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(FullProfileBytes().size()));
}
BENCHMARK(StorageLoad)->Unit(benchmark::kMicrosecond);

void StorageSave(benchmark::State& state)
{
    const Storage storage;
    for (auto _ : state) benchmark::DoNotOptimize(s_SaveData::SaveCurrentProfile());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(FullProfileBytes().size()));
}
BENCHMARK(StorageSave)->Unit(benchmark::kMicrosecond);

// Keeps each run's mean time per iteration, in nanoseconds, by benchmark name.
class Recorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nanoseconds;

    // Only plain runs are kept, not aggregates such as a mean over repetitions; with repetitions
    // the last run of a name wins. The adjusted time comes in the run's own unit: 12.5 in
    // microseconds is stored as 12500, and anything else is taken as nanoseconds already, so a
    // benchmark added in milliseconds needs its own factor.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                                    (run.time_unit == benchmark::kMicrosecond ? 1e3 : 1.0);
        ConsoleReporter::ReportRuns(runs);
    }
};

void CompareWithMono(const Recorder& ours)
{
#ifdef VELMORIA_PEER
    // The process id keeps two benchmark programs running at once from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("velmoria-bench-" + std::to_string(getpid()) + ".sav");
    if (!platform::Files::Write(file, FullProfileBytes()).Ok()) return;
    const auto mono = platform::Process::Run(
        {VELMORIA_MONO, "--optimize=all", VELMORIA_PEER, "bench", file.string(), "300"}, true);
    // Removed before the result is looked at, so a failed run leaves no file behind either.
    std::filesystem::remove(file);
    double load = 0, save = 0;
    // The tests run left to right, so the output is touched only once the process is known to have
    // run. It must begin with two numbers, load and then save, both in nanoseconds as the division
    // in row expects.
    if (!mono.Ok() || mono->exitCode != 0 || !(std::istringstream(mono->output) >> load >> save)) {
        std::printf("Mono's formatter could not be timed\n");
        return;
    }
    std::printf("\nFull profile, %zu bytes (mean time per operation):\n", FullProfileBytes().size());
    const auto row = [&](const char* what, const char* name, double theirs) {
        // A benchmark left out by a command-line filter has no time, so its row is skipped.
        if (!ours.nanoseconds.contains(name)) return;
        const double mine = ours.nanoseconds.at(name);
        // With ours at 20000 ns and Mono's at 50000 ns this prints 20.0 us, 50.0 us and 2.5x;
        // above 1 means ours is faster.
        std::printf("  %-16s ours %8.1f us, Mono %8.1f us, Mono/ours %.1fx\n", what, mine / 1e3, theirs / 1e3,
                    theirs / mine);
    };
    row("load (codec):", "ProfileLoad", load);
    row("save (codec):", "ProfileSave", save);
    row("load (storage):", "StorageLoad", load);
    row("save (storage):", "StorageSave", save);
#else
    (void)ours;
    std::printf("Mono is not installed: no comparison\n");
#endif
}

} // namespace

// Written out instead of BENCHMARK_MAIN because the runs must go through a Recorder, whose times
// are needed afterwards. Initialize takes the library's own flags out of argv, so whatever remains
// is unknown and ends the program with 1.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    // Nothing is recorded when no benchmark ran, as when they are only listed, and Mono is then
    // not started.
    if (!recorder.nanoseconds.empty()) CompareWithMono(recorder);
    return 0;
}
