/*
 * Checks the level files in the repository against their designs and against the rules of the
 * campaign. Levels are found either by index, through LevelCompiler::ResourcePath, or by listing
 * the folders, and most checks then flatten the card groups into one list and look at each card.
 * Nothing is written and no state is shared between the tests, so they can run in any order. A
 * level is named by its zero-based index, 0 to 279, and forty in a row make one location.
 */
#include "level-compiler/compiler/CardRect.h"
#include "level-compiler/compiler/LevelCompiler.h"
#include "platform/io/Files.h"
#include "table/level/LevelFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

using levels::LevelCompiler;

namespace {

// The path comes from the build as a macro. It must not end in a slash: parent_path would then
// drop only the slash, and kDesigns would point inside the assets folder instead of beside it.
const std::filesystem::path kAssets = VELMORIA_SOURCE_ASSETS;
const std::filesystem::path kResources = kAssets / "Resources";
const std::filesystem::path kDesigns = kAssets.parent_path() / "content" / "levels";

// A listing that fails gives an empty list, so callers notice it by the count and not by an error.
std::vector<std::filesystem::path> Designs()
{
    auto designs = platform::Files::List(kDesigns, "*.level");
    return designs ? *designs : std::vector<std::filesystem::path>{};
}

} // namespace

TEST(ShippedLevels, CommittedFilesEqualAFreshCompile)
{
    const auto designs = Designs();
    // Asserted before the comparison, because an empty or short list of designs would leave levels
    // unchecked.
    ASSERT_EQ(designs.size(), 280u) << kDesigns;
    const auto stale = LevelCompiler::Stale(designs, kResources);
    for (const auto& file : stale)
        ADD_FAILURE() << file << " differs from its design; run `cmake --build <build> --target levels`";
}

namespace {

// A file that can't be read marks the running test as failed, yet a default level is returned so
// the caller's loop goes on to the remaining levels. ASSERT macros can't be used here, since they
// need a function returning void.
s_levelData Shipped(int index)
{
    const auto bytes = platform::Files::ReadBytes(kResources / LevelCompiler::ResourcePath(index));
    if (!bytes) ADD_FAILURE() << bytes.ErrorMessage();
    return bytes ? LevelFile::Read(*bytes) : s_levelData{};
}

// Puts the cards of all groups into one list of copies, in group order. A level without cards and
// a group without a value both add nothing, so callers need no checks of their own.
std::vector<s_cardData> TableCards(const s_levelData& level)
{
    std::vector<s_cardData> cards;
    if (level.cards)
        for (const auto& group : *level.cards)
            for (const auto& card : group.value_or(std::vector<s_cardData>{})) cards.push_back(card);
    return cards;
}

// Takes a plain function pointer, so the lambdas passed in can't capture anything. A level with no
// cards gives false.
bool Has(const s_levelData& level, bool (*shows)(const s_cardData&))
{
    const auto cards = TableCards(level);
    return std::any_of(cards.begin(), cards.end(), shows);
}

} // namespace

TEST(ShippedLevels, TheCampaignTeachesOneThingAtATime)
{
    // Each thing is first met on the level its tutorial explains, never before.
    struct Lesson {
        const char* what;
        // Zero-based index of the level where the thing must first appear.
        int first;
        bool (*shows)(const s_levelData&);
    };
    const Lesson lessons[] =
        {
            {"wild card", 2,
             [](const s_levelData& l) {
        // The wild card and the joker share the kind Wild. A fixed card numbered 15 is the joker;
        // any other Wild counts here, so a joker turning up on level 1 fails the joker's lesson
        // and not this one.
        return Has(l,
                   [](const s_cardData& c) { return c.kind == TCardKind::Wild && !(c.fixedCard && c.number == 15); });
             }},
            {"joker", 3,
             [](const s_levelData& l) {
        return Has(l, [](const s_cardData& c) { return c.kind == TCardKind::Wild && c.fixedCard && c.number == 15; });
             }},
                 {"planks and axe", 5,
                  [](const s_levelData& l) {
        // The obstacle and its tool count as one lesson: either of them alone is enough to show
        // it, and neither may come earlier.
        return Has(l, [](const s_cardData& c) { return c.blocked > 0 || c.kind == TCardKind::Axe; });
                  }},
        {"ropes and scissors", 6,
         [](const s_levelData& l) {
        return Has(l, [](const s_cardData& c) { return c.tied > 0 || c.kind == TCardKind::Scissors; });
         }},
        {"locks and key", 8,
         [](const s_levelData& l) {
        return Has(l, [](const s_cardData& c) { return c.locked > 0 || c.kind == TCardKind::Key; });
         }},
        {"ice", 11, [](const s_levelData& l) { return Has(l, [](const s_cardData& c) { return c.freezed; }); }},
        {"fire and water", 14,
         [](const s_levelData& l) {
        return Has(l, [](const s_cardData& c) { return c.burned || c.kind == TCardKind::Water; });
         }},
        {"walls and hammer", 23,
         [](const s_levelData& l) {
        return Has(l, [](const s_cardData& c) { return c.wall > 0 || c.kind == TCardKind::Hummer; });
         }},
        {"spider and torch", 40,
         [](const s_levelData& l) {
        // The spider is also a setting of the level itself, so it counts as met even when no card
        // shows a trace of it. Roots and mists are handled the same way.
        return l.spider.enabled || Has(l, [](const s_cardData& c) {
                   return c.wrapped || c.kind == TCardKind::Torch || c.kind == TCardKind::Fire;
               });
         }},
        {"shields", 50,
         [](const s_levelData& l) { return Has(l, [](const s_cardData& c) { return c.armor != TArmor{}; }); }},
        {"roots and scythe", 80,
         [](const s_levelData& l) {
        return l.roots.enabled ||
               Has(l, [](const s_cardData& c) { return c.rooted > 0 || c.kind == TCardKind::Scythe; });
         }},
        {"mists and lamp", 120,
         [](const s_levelData& l) {
        return l.mists.enabled || Has(l, [](const s_cardData& c) { return c.misted > 0 || c.kind == TCardKind::Lamp; });
         }},
        };
    std::vector<s_levelData> levels;
    // Read once and kept, because every lesson goes through the early levels again.
    for (int index = 0; index < 280; ++index) levels.push_back(Shipped(index));
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(lesson.what);
        // For ice this means level 11 must show it and levels 0 to 10 must not. Levels after the
        // first one are not looked at.
        EXPECT_TRUE(lesson.shows(levels[static_cast<std::size_t>(lesson.first)])) << "level " << lesson.first;
        for (int index = 0; index < lesson.first; ++index)
            EXPECT_FALSE(lesson.shows(levels[static_cast<std::size_t>(index)])) << "level " << index;
    }
    // Level 0 is the plainest table there is: nothing on its cards but a few coins and mana.
    for (const auto& card : TableCards(levels[0])) {
        EXPECT_EQ(card.kind, TCardKind::Default);
        EXPECT_FALSE(card.freezed || card.wrapped || card.burned);
        EXPECT_EQ(card.blocked + card.tied + card.locked + card.wall + card.rooted + card.misted, 0);
    }
}

TEST(ShippedLevels, EachLocationCarriesItsCoinsAndMana)
{
    // The shop's and the buildings' prices are set against these totals.
    constexpr int kCoins[] = {40, 50, 60, 70, 80, 90, 100};
    constexpr int kMana[] = {80, 100, 120, 140, 160, 180, 200};
    for (int location = 0; location < 7; ++location) {
        int coins = 0, mana = 0;
        // Location 2, for example, covers levels 80 to 119.
        for (int index = location * 40; index < location * 40 + 40; ++index)
            for (const auto& card : TableCards(Shipped(index))) {
                coins += card.money;
                mana += card.mana;
                // Only these three kinds are held to this rule; the other tools may carry coins or
                // mana.
                const bool spent = card.kind == TCardKind::Key || card.kind == TCardKind::Water ||
                                   card.kind == TCardKind::Torch;
                EXPECT_FALSE(spent && (card.money > 0 || card.mana > 0))
                    << "level " << index << ": a spent tool carries coins or mana";
            }
        // The totals must match exactly, but only per location: a coin may move between two levels
        // of the same location without failing here.
        EXPECT_EQ(coins, kCoins[location]) << "location " << location;
        EXPECT_EQ(mana, kMana[location]) << "location " << location;
    }
}

TEST(ShippedLevels, NoTableCardLiesUnderThePanel)
{
    // The counters and the menu button along the top, the bonus buttons at the bottom left and
    // the combo plate above the deck (table units, as src/table/panel lays them out).
    struct Area {
        const char* what;
        float left, right, bottom, top;
    };
    constexpr Area kPanel[] = {
        {"the counters and the menu button", -9.6f, 9.6f, 4.4f, 5.4f},
        {"the bonus buttons", -9.6f, -7.45f, -2.2f, -0.95f},
        {"the combo plate", -0.85f, 0.85f, -2.2f, -1.4f},
    };
    for (int index = 0; index < 280; ++index)
        for (const auto& card : TableCards(Shipped(index))) {
            const auto rect = levels::CardRect::Of(card);
            const auto lo = rect.Min();
            const auto hi = rect.Max();
            // Overlap needs all four comparisons to hold, and they are strict, so a card that only
            // touches an edge passes. Against the bonus buttons, a card whose left edge is at
            // -7.45 is clear, while one at -7.5 fails if it also reaches into the heights between
            // -2.2 and -0.95.
            for (const Area& area : kPanel)
                EXPECT_FALSE(hi.x > area.left && lo.x < area.right && hi.y > area.bottom && lo.y < area.top)
                    << "level " << index << ": the card at (" << card.position.x << ", " << card.position.y
                    << ") lies under " << area.what;
        }
}

TEST(ShippedLevels, EveryCommittedLevelPassesTheGameChecksAndHasADesign)
{
    const auto designs = Designs();
    std::vector<std::filesystem::path> committed;
    for (int location = 0; location <= 6; ++location) {
        const auto folder = kResources / "Locations" / ("Location_" + std::to_string(location));
        const auto files = platform::Files::List(folder, "*.bytes");
        // A folder that can't be listed adds nothing and shows up as a wrong count below.
        if (files) committed.insert(committed.end(), files->begin(), files->end());
    }
    EXPECT_EQ(committed.size(), designs.size()) << "a committed level file without a design, or the other way";
    for (const auto& file : committed) {
        SCOPED_TRACE(file.string());
        // The game's own load: the level limits, coins and mana, counters by their pictures.
        const auto level = LevelFile::LoadFile(file);
        ASSERT_TRUE(level) << level.ErrorMessage();
        // The index stored inside the file must lead back to the file's own path, which catches a
        // level saved or copied under another name.
        EXPECT_EQ(kResources / LevelCompiler::ResourcePath(level->testLevel), file);
        ASSERT_TRUE(level->cards);
        for (const auto& group : *level->cards) {
            ASSERT_TRUE(group);
            // Links are indexes into the same group, not into the whole table. The range is
            // asserted before the link is used as a subscript, and the sign is tested first
            // because a negative value would become a huge one when cast to size_t.
            for (std::size_t k = 0; k < group->size(); ++k)
                for (const std::int32_t link : (*group)[k].blockLinksIndexes.value_or(std::vector<std::int32_t>{})) {
                    // A card is covered only by a card of its group drawn above it.
                    ASSERT_GE(link, 0);
                    ASSERT_LT(static_cast<std::size_t>(link), group->size());
                    // Strictly greater, so a card can't cover itself, and following the links can
                    // never lead back to the start.
                    EXPECT_GT((*group)[static_cast<std::size_t>(link)].z, (*group)[k].z);
                }
        }
    }
}
