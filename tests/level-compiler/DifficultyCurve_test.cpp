/*
 * Compares the clear rates recorded in docs/levels.md with the difficulty the levels should have.
 * ReadReport picks the per-level rows out of the document, using Cells to split a line and Number
 * to read a figure, and the two tests judge the resulting map. No level is played here, so a
 * changed level shows up only after the report has been written again.
 */
#include "platform/io/Files.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bands of content/README.md, held against the figures `velmoria-tool level-report` wrote
// into docs/levels.md for the committed levels.

namespace {

constexpr int kLevels = 280;
constexpr int kLevelsPerLocation = 40;

// ReadReport fills this by position, so the order of the fields must match the order of its
// values.
struct Measured {
    int greedy = 0; // clear rates in per cent
    int search = 0;
    int relaxed = 0;
};

// "| 3 | 45 % |" gives "3" and "45 %". Text after the last bar is dropped, and a line that does
// not start with a bar gives no cells. The views point into the caller's text, which must outlive
// them.
std::vector<std::string_view> Cells(std::string_view line)
{
    std::vector<std::string_view> cells;
    if (!line.starts_with('|')) return cells;
    line.remove_prefix(1);
    while (!line.empty()) {
        const auto bar = line.find('|');
        if (bar == std::string_view::npos) break;
        std::string_view cell = line.substr(0, bar);
        while (cell.starts_with(' ')) cell.remove_prefix(1);
        while (cell.ends_with(' ')) cell.remove_suffix(1);
        cells.push_back(cell);
        line.remove_prefix(bar + 1);
    }
    return cells;
}

std::optional<int> Number(std::string_view text)
{
    if (text.ends_with(" %")) text.remove_suffix(2);
    int value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "45 %" gives 45, while "4.5" stops at the point and gives
    // nothing, as does an empty text.
    if (fault != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Level index to its measured rates, from the per-level table (13 columns: location, level,
// cards, deck, obstacles, tools, coins, mana, greedy, search, relaxed, stars, seconds).
std::map<int, Measured> ReadReport(std::string& deals)
{
    const auto text = platform::Files::ReadText(std::filesystem::path(VELMORIA_SOURCE_ASSETS).parent_path() / "docs" /
                                                "levels.md");
    EXPECT_TRUE(text.Ok()) << "docs/levels.md: " << text.ErrorMessage();
    std::map<int, Measured> rows;
    // The check above does not leave the function, so an unreadable file returns no rows here and
    // the tests fail on the missing levels.
    if (!text) return rows;
    std::string_view rest = *text;
    if (const auto at = rest.find("Each level is played "); at != std::string_view::npos) {
        // 21 is the length of the phrase searched for. Without the phrase, deals stays empty,
        // which the first test counts as 0 deals.
        const auto number = rest.substr(at + 21);
        deals = std::string(number.substr(0, number.find(' ')));
    }
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const auto cells = Cells(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Drops prose and tables of another width. The table's own heading also has 13 cells and
        // falls out below, where its words do not read as numbers.
        if (cells.size() != 13) continue;
        const auto level = Number(cells[1]);
        const auto greedy = Number(cells[8]), search = Number(cells[9]), relaxed = Number(cells[10]);
        if (!level || !greedy || !search || !relaxed) continue;
        rows[*level] = {*greedy, *search, *relaxed};
    }
    return rows;
}

} // namespace

TEST(DifficultyCurve, EveryLevelLiesInItsBandAndTheRelaxedGreedyPlayerClearsIt)
{
    std::string deals;
    const auto rows = ReadReport(deals);
    EXPECT_GE(Number(deals).value_or(0), 12) << "a band needs at least a dozen deals a level to mean something";
    for (int level = 0; level < kLevels; ++level) {
        const auto row = rows.find(level);
        // ASSERT stops the test here, before the end iterator would be dereferenced.
        ASSERT_NE(row, rows.end()) << "level " << level << " is missing from docs/levels.md";
        const Measured& m = row->second;
        // The first tables teach the rules, so losing them must stay rare.
        const int lowest = level < 10 ? 50 : 35;
        // From level 10 on, a rate of 100 is too easy, so the search player has to lose now and
        // then.
        const int highest = level < 10 ? 100 : 99;
        EXPECT_GE(m.search, lowest) << "level " << level;
        EXPECT_LE(m.search, highest) << "level " << level;
        EXPECT_GT(m.relaxed, 0) << "level " << level << " is out of a careless player's reach on relaxed";
    }
}

TEST(DifficultyCurve, EachLocationOpensEasierThanItEnds)
{
    std::string deals;
    const auto rows = ReadReport(deals);
    // mean uses at(), which throws for a missing level, so an incomplete report is stopped first.
    ASSERT_EQ(static_cast<int>(rows.size()), kLevels);
    // The range leaves out "to" and must not be empty, as its length is the divisor.
    const auto mean = [&](int from, int to) {
        double sum = 0;
        for (int level = from; level < to; ++level) sum += rows.at(level).search;
        return sum / (to - from);
    };
    for (int location = 0; location < kLevels / kLevelsPerLocation; ++location) {
        const int first = location * kLevelsPerLocation;
        // Location 0 opens with the teaching tables; its curve starts after them.
        const int opening = location == 0 ? 10 : first;
        const int last = first + kLevelsPerLocation;
        // A higher rate means an easier level. Location 1 compares levels 40 to 42 with 77 to 79,
        // then 40 to 59 with 60 to 79; location 0 starts from level 10 in both.
        EXPECT_GT(mean(opening, opening + 3), mean(last - 3, last)) << "location " << location;
        EXPECT_GT(mean(opening, first + kLevelsPerLocation / 2), mean(first + kLevelsPerLocation / 2, last))
            << "location " << location << " does not climb";
    }
}
