/*
 * Exercises the helpers in F: shuffles, Bezier curves, mapping between intervals, array length and
 * growth, and opening a folder in the desktop's file browser. The shuffle tests use a scripted
 * generator, whose recorded ranges show the exact walk, and seeded generators to show that a run
 * can be repeated. The folder tests put two shell scripts first in PATH, one in place of the file
 * manager service and one in place of the plain browser. A script that answers writes its
 * arguments to a record file, which the test waits for and reads.
 */
#include "core/F.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <ranges>
#include <span>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/io/Log.h"
#include "platform/io/Process.h"

using platform::Vector2;
using platform::Vector3;

namespace {

// Hands out scripted draws and records every range it was asked for.
struct ScriptedGenerator {
    std::vector<int> draws;
    std::vector<std::pair<int, int>> asked;

    int Range(int min, int max)
    {
        // Recorded first, so the number of requests less one is the index of this call's draw. A
        // shuffle that asks for more draws than were scripted makes at() throw.
        asked.emplace_back(min, max);
        const int k = draws.at(asked.size() - 1);
        // The upper bound is exclusive: a request for 0, 5 may be answered with 0 to 4.
        EXPECT_GE(k, min);
        EXPECT_LT(k, max);
        return k;
    }
};

// The value shuffle exchanges suit and number as a pair, while kind stays with its card.
struct CardValue {
    int32_t suit = 0;
    int32_t number = 0;
    int32_t kind = 0;
};

// Just enough of a card for the value shuffle: the value record plus something that must stay.
struct Card {
    int id = 0;
    CardValue cardInfo;
};

// Gives 0 to n - 1, so in a shuffled list each value tells where it started.
std::vector<int> Iota(int n)
{
    auto values = std::views::iota(0, n);
    return {values.begin(), values.end()};
}

} // namespace

TEST(F_Shuffle, WalksFromTheEndSwappingKWithTheLast)
{
    std::vector<int> list = Iota(5);
    // Five items need four draws. Each step draws k below n, swaps item k with item n - 1 and
    // shortens n by one, and a single remaining item needs no draw.
    ScriptedGenerator gen{{1, 0, 2, 0}, {}};
    F::Shuffle(list, gen);

    const std::vector<std::pair<int, int>> ranges{{0, 5}, {0, 4}, {0, 3}, {0, 2}};
    EXPECT_EQ(gen.asked, ranges);
    // n=5 swaps 1,4 -> 0 4 2 3 1; n=4 swaps 0,3 -> 3 4 2 0 1; n=3 swaps 2,2; n=2 swaps 0,1.
    EXPECT_EQ(list, (std::vector<int>{4, 3, 2, 0, 1}));

    // Nothing can be swapped here, so no draw may be requested; the empty script would throw on
    // the first one.
    for (int length : {0, 1}) {
        std::vector<int> tiny = Iota(length);
        ScriptedGenerator none;
        F::Shuffle(tiny, none);
        EXPECT_TRUE(none.asked.empty()) << length;
        EXPECT_EQ(tiny, Iota(length));
    }
}

TEST(F_Shuffle, SeededSwitchRepeatsEveryShuffle)
{
    auto shuffledWithSeed = [](uint64_t seed) {
        // Seeding anew before both shuffles makes each run start at the same point of the
        // sequence, so equal seeds can be compared.
        platform::Random::SetReproducible(seed);
        std::vector<int> a = Iota(52);
        std::array<int, 52> b{};
        std::iota(b.begin(), b.end(), 0);
        F::Shuffle(a);
        F::Shuffle(std::span(b));
        // Entries 0 to 51 come from the vector and 52 to 103 from the array, which lets one
        // comparison cover both kinds of container.
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto first = shuffledWithSeed(2024);
    const auto again = shuffledWithSeed(2024);
    const auto other = shuffledWithSeed(7);
    // The seed setting is shared by the whole process, so it is cleared before the checks and does
    // not reach later tests.
    platform::Random::ClearReproducible();

    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // The two shuffles of one run draw from different generators of the sequence.
    EXPECT_FALSE(std::equal(first.begin(), first.begin() + 52, first.begin() + 52));

    // Sorting has to give back 0 to 51, which shows that no value was lost or doubled.
    auto sorted = std::vector<int>(first.begin(), first.begin() + 52);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Iota(52));
}

TEST(F_Shuffle, ShuffleNumbersMovesOnlyValues)
{
    std::vector<Card> cards{{10, {0, 2, 1}}, {11, {1, 3, 2}}, {12, {2, 4, 3}}};
    // The suit and number pairs start as (0,2) (1,3) (2,4). The first swap gives (2,4) (1,3)
    // (0,2), the second (1,3) (2,4) (0,2).
    ScriptedGenerator gen{{0, 0}, {}};
    F::ShuffleNumbers(cards, gen);
    // n=3 swaps values 0,2; n=2 swaps values 0,1.
    const std::vector<std::pair<int, int>> expected{{1, 3}, {2, 4}, {0, 2}};
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        // The id and kind still count up with the position, so the cards themselves have not
        // moved.
        EXPECT_EQ(cards[i].id, 10 + static_cast<int>(i));
        EXPECT_EQ(cards[i].cardInfo.kind, 1 + static_cast<int>(i));
        EXPECT_EQ(cards[i].cardInfo.suit, expected[i].first);
        EXPECT_EQ(cards[i].cardInfo.number, expected[i].second);
    }

    // Handles to cards work the same way and reach the cards themselves.
    std::vector<Card*> handles{&cards[0], &cards[2]};
    // The list holds only cards 0 and 2, so a single draw swaps (1,3) with (0,2). Card 1 is not in
    // the list and keeps (2,4).
    ScriptedGenerator swapBoth{{0}, {}};
    F::ShuffleNumbers(handles, swapBoth);
    EXPECT_EQ(cards[0].cardInfo.number, 2);
    EXPECT_EQ(cards[0].cardInfo.suit, 0);
    EXPECT_EQ(cards[2].cardInfo.number, 3);
    EXPECT_EQ(cards[2].cardInfo.suit, 1);
    EXPECT_EQ(cards[1].cardInfo.number, 4);
}

TEST(F_Bezier, EndpointsMidpointAndClamp)
{
    // At the midpoint, x is 0.5 * 2 + 0.25 * 4 = 2 and y is 0.5 * 4 = 2.
    const Vector2 A{0, 0}, B{2, 4}, C{4, 0};
    EXPECT_EQ(F::AS_BezierCurve(A, B, C, 0), A);
    EXPECT_EQ(F::AS_BezierCurve(A, B, C, 1), C);
    // 0.25 A + 0.5 B + 0.25 C
    EXPECT_EQ(F::AS_BezierCurve(A, B, C, 0.5f), Vector2(2, 2));
    // The parameter is clamped to 0..1, so -3 counts as 0 and 7 as 1, and the curve does not run
    // on past its ends.
    EXPECT_EQ(F::AS_BezierCurve(A, B, C, -3), A);
    EXPECT_EQ(F::AS_BezierCurve(A, B, C, 7), C);

    const Vector3 A3{-11, -2, 5}, B3{1, 3, -9}, C3{3, -6, 0.5f};
    for (float t : {-1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(t);
        const Vector3 p = F::AS_BezierCurve(A3, B3, C3, t);
        const Vector2 flat = F::AS_BezierCurve(Vector2(A3), Vector2(B3), Vector2(C3), t);
        // Only x and y follow the curve; z is that of the end point for every t.
        EXPECT_EQ(p, Vector3(flat.x, flat.y, C3.z));
    }
    // So even at t = 0 the result is not quite the start point: z is already 0.5 instead of 5.
    EXPECT_EQ(F::AS_BezierCurve(A3, B3, C3, 0), Vector3(-11, -2, 0.5f));
}

TEST(F_TranslatePointToInterval, MapsOnlyBetweenUsableIntervals)
{
    struct Case {
        float value;
        TLineF prev, next;
        float expected;
    };
    // A value keeps its share of the interval: 5 is halfway through 0..10 and becomes 150 in
    // 100..200. If an interval starts below 0 or runs downwards, or prev is empty, the value comes
    // back unchanged, hence the rows that expect 5.
    const Case cases[] = {
        {5, {0, 10}, {100, 200}, 150}, {12, {2, 12}, {0, 1}, 1},
        {-5, {0, 10}, {0, 1}, -0.5f}, // outside prev extrapolates
        {5, {-1, 10}, {0, 1}, 5},     // prev starts below 0
        {5, {0, 10}, {-2, 1}, 5},     // next starts below 0
        {5, {3, 3}, {0, 1}, 5},       // empty prev: no division by zero
        {5, {10, 0}, {0, 1}, 5},      // prev runs downwards
        {5, {0, 10}, {1, 0}, 5},      // next runs downwards
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(F::TranslatePointToInterval(c.value, c.prev, c.next), c.expected)
            << c.value << " from " << c.prev.A << ".." << c.prev.B << " to " << c.next.A << ".." << c.next.B;
}

TEST(F_Arrays, LengthCompareNeedsThePresentArrayAtExactLength)
{
    using Level1 = std::optional<std::vector<int32_t>>;
    using Level3 = std::vector<std::optional<std::vector<std::optional<std::vector<int32_t>>>>>;

    EXPECT_TRUE(F::LengthCompare(std::vector<int32_t>{1, 2, 3}, 3));
    // The length has to be equal, not merely sufficient: three elements do not satisfy 2.
    EXPECT_FALSE(F::LengthCompare(std::vector<int32_t>{1, 2, 3}, 2));
    EXPECT_FALSE(F::LengthCompare(std::vector<int32_t>{}, -1));
    EXPECT_TRUE(F::LengthCompare(std::vector<int32_t>{}, 0));
    // An absent array has no length at all, so it does not match 0 as the empty one above does.
    EXPECT_FALSE(F::LengthCompare(Level1{}, 0));
    EXPECT_TRUE(F::LengthCompare(Level1{std::vector<int32_t>(4)}, 4));

    // All seven entries start absent, and entry 2 then gets three absent arrays of its own.
    // Presence is judged level by level: the outer array has length 7 while its entry 0 does not
    // even match 0.
    Level3 buildings(7);
    buildings[2] = std::vector<std::optional<std::vector<int32_t>>>(3);
    EXPECT_TRUE(F::LengthCompare(buildings, 7));
    EXPECT_FALSE(F::LengthCompare(buildings[0], 0));
    EXPECT_TRUE(F::LengthCompare(buildings[2], 3));
    EXPECT_FALSE(F::LengthCompare((*buildings[2])[1], 0));

    const std::vector<int32_t>* none = nullptr;
    const std::vector<int32_t> two{5, 6};
    // A null pointer counts as an absent array, just like an empty optional.
    EXPECT_FALSE(F::LengthCompare(none, 0));
    EXPECT_TRUE(F::LengthCompare(&two, 2));
}

TEST(F_Arrays, AddToArrayKeepsAndPadsWithDefaults)
{
    // The second argument is how many elements to add, not the new length: 2 + 3 gives 5.
    EXPECT_EQ(F::AddToArray(std::vector<int32_t>{4, 5}, 3), (std::vector<int32_t>{4, 5, 0, 0, 0}));
    EXPECT_EQ(F::AddToArray(std::vector<bool>{true}, 2), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(F::AddToArray(std::vector<int32_t>{4, 5}, 0), (std::vector<int32_t>{4, 5}));
    // A negative count adds nothing and does not shorten the array either.
    EXPECT_EQ(F::AddToArray(std::vector<int32_t>{4, 5}, -3), (std::vector<int32_t>{4, 5}));

    using Groups = std::vector<std::optional<std::vector<int32_t>>>;
    using Level3 = std::vector<std::optional<Groups>>;
    Level3 buildings{Groups{std::vector<int32_t>{3}}};
    const Level3 grown = F::AddToArray(buildings, 2);
    ASSERT_EQ(grown.size(), 3u);
    EXPECT_EQ(grown[0], buildings[0]);
    // Entries added to a nested array are absent, not present and empty.
    EXPECT_FALSE(grown[1].has_value());
    EXPECT_FALSE(grown[2].has_value());

    // An absent array grows from nothing.
    const auto fromAbsent = F::AddToArray(std::optional<std::vector<int32_t>>{}, 2);
    ASSERT_TRUE(fromAbsent.has_value());
    EXPECT_EQ(*fromAbsent, (std::vector<int32_t>{0, 0}));

    // Record arrays pad with fresh records.
    struct Matched {
        std::optional<std::vector<bool>> groups;
        bool operator==(const Matched&) const = default;
    };
    const std::vector<Matched> records{{std::vector<bool>{true}}};
    const auto longer = F::AddToArray(records, 1);
    ASSERT_EQ(longer.size(), 2u);
    EXPECT_EQ(longer[0], records[0]);
    EXPECT_FALSE(longer[1].groups.has_value());
}

TEST(F_Small, PointAndSqr)
{
    // Checked at compile time, so Point and the integer sqr have to stay usable in constant
    // expressions.
    static_assert(F::Point(3, -4) == TPoint(3, -4));
    static_assert(F::sqr(-7) == 49);
    EXPECT_FLOAT_EQ(F::sqr(1.5f), 2.25f);
}

namespace {

// A stand-in file browser first in PATH that writes down the arguments it was given.
class FakeFileBrowser : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep parallel runs in separate folders, and a leftover
        // under the same name is removed before use.
        dir = std::filesystem::temp_directory_path() /
              ("velmoria_core_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "bin");
        record = dir / "args.txt";
        {
            std::ofstream script(dir / "bin" / "xdg-open");
            // The script writes under a .tmp name and renames the file when it is complete, so the
            // waiting reader cannot see half of it. Each argument gets its own line, which shows
            // whether a path arrived whole.
            script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string()
                   << ".tmp'\nmv '" << record.string() << ".tmp' '" << record.string() << "'\n";
        }
        std::filesystem::permissions(dir / "bin" / "xdg-open", std::filesystem::perms::owner_all);
        // The service fails unless a test turns it on, so opening a folder goes on to xdg-open.
        // The bin folder has to exist by now.
        FileManagerService(false);
        // Kept for TearDown, since setenv changes the whole process. The old path also stays
        // behind the fake folder, because the scripts still need mv.
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", ((dir / "bin").string() + ":" + oldPath).c_str(), 1);
    }

    void TearDown() override
    {
        ::setenv("PATH", oldPath.c_str(), 1);
        std::filesystem::remove_all(dir);
    }

    // A stand-in for the session bus's file manager: it answers (and writes down what it was
    // asked) or there is none.
    void FileManagerService(bool iAnswers) const
    {
        {
            // Opening truncates the file, so a test can call this again after SetUp to switch the
            // answer. The inner block closes the script before anything runs it; Linux refuses to
            // execute a file that is still open for writing.
            std::ofstream script(dir / "bin" / "dbus-send");
            if (iAnswers)
                script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string()
                       << ".tmp'\nmv '" << record.string() << ".tmp' '" << record.string() << "'\n";
            else
                script << "#!/bin/sh\nexit 1\n";
        }
        std::filesystem::permissions(dir / "bin" / "dbus-send", std::filesystem::perms::owner_all);
    }

    // The browser is started detached, so wait (bounded) for it to have run.
    std::string RecordedArguments() const
    {
        // Waits at most 500 times 10 ms, about 5 seconds. If the record never appears, the result
        // is an empty string, and the caller's check fails instead of hanging.
        for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir, record;
    std::string oldPath;
};

} // namespace

TEST_F(FakeFileBrowser, OpenFolderCreatesItAndPassesThePathAsOneArgument)
{
    // Spaces and shell characters must reach the browser untouched, as one argument.
    const std::string folder = (dir / "My Music; rm -rf $HOME" / "Velmoria").string();
    // Two levels of this path are missing, and both have to be created.
    EXPECT_TRUE(F::OpenFolderInWinExplorer(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(RecordedArguments(), folder + "\n");
}

TEST_F(FakeFileBrowser, OpenFolderAsksTheFileManagerServiceFirstWithTheFoldersAddress)
{
    FileManagerService(true);
    const std::string folder = (dir / "Mine, \"quoted\" %").string();
    EXPECT_TRUE(F::OpenFolderInWinExplorer(folder));
    const std::string asked = RecordedArguments();
    // One item: no comma, quote or space of the path is left to split it.
    EXPECT_NE(asked.find("org.freedesktop.FileManager1.ShowFolders\n"), std::string::npos) << asked;
    EXPECT_NE(asked.find("array:string:" + platform::Process::FileUri(folder) + "\n"), std::string::npos) << asked;
    // The comma becomes %2C, the space %20, the quote %22 and the percent sign itself %25.
    EXPECT_NE(asked.find("Mine%2C%20%22quoted%22%20%25"), std::string::npos) << asked;
}

TEST_F(FakeFileBrowser, OpenFolderThatCannotBeMadeIsLoggedAndNotOpened)
{
    // An ordinary file stands where a parent folder is needed, so nothing can be created below it.
    std::ofstream(dir / "plain").put('x');
    platform::Log::Capture log;
    EXPECT_FALSE(F::OpenFolderInWinExplorer((dir / "plain" / "sub").string()));
    EXPECT_TRUE(log.Contains("cannot create folder", platform::LogLevel::Error));
    EXPECT_FALSE(std::filesystem::exists(record));
}
