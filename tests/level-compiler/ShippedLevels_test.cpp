#include "level-compiler/compiler/LevelCompiler.h"
#include "platform/io/Files.h"
#include "table/level/LevelFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

using levels::LevelCompiler;

namespace {

const std::filesystem::path kAssets = VELMORIA_SOURCE_ASSETS;
const std::filesystem::path kResources = kAssets / "Resources";
const std::filesystem::path kDesigns = kAssets.parent_path() / "content" / "levels";

std::vector<std::filesystem::path> Designs()
{
    auto designs = platform::Files::List(kDesigns, "*.level");
    return designs ? *designs : std::vector<std::filesystem::path>{};
}

} // namespace

TEST(ShippedLevels, CommittedFilesEqualAFreshCompile)
{
    const auto designs = Designs();
    ASSERT_EQ(designs.size(), 10u) << kDesigns;
    const auto stale = LevelCompiler::Stale(designs, kResources);
    for (const auto& file : stale)
        ADD_FAILURE() << file << " differs from its design; run `cmake --build <build> --target levels`";
}

TEST(ShippedLevels, TheFirstTenLevelsArePlainAndGrowAsTheyGo)
{
    std::size_t previousCards = 0;
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE("level " + std::to_string(index));
        const auto bytes = platform::Files::ReadBytes(kResources / LevelCompiler::ResourcePath(index));
        ASSERT_TRUE(bytes) << bytes.ErrorMessage();
        const auto level = LevelFile::Read(*bytes);
        EXPECT_EQ(level.testLevel, index);
        ASSERT_TRUE(level.cards);

        std::size_t cards = 0, open = 0;
        int money = 0, mana = 0;
        for (const auto& group : *level.cards) {
            ASSERT_TRUE(group);
            for (const auto& card : *group) {
                ++cards;
                if (card.blockLinksIndexes->empty()) ++open;
                money += card.money;
                mana += card.mana;
                EXPECT_EQ(card.kind, TCardKind::Default);
                EXPECT_EQ(card.status, TCardStatus::Closed);
                EXPECT_FALSE(card.forceRotated || card.fixedCard || card.freezed || card.wrapped || card.burned);
                EXPECT_EQ(card.blocked + card.tied + card.locked + card.wall + card.rooted + card.misted, 0);
                EXPECT_EQ(card.armor, TArmor{});
                EXPECT_LE(card.money, 2);
                EXPECT_LE(card.mana, 1);
            }
        }
        EXPECT_GT(cards, previousCards);
        previousCards = cards;
        EXPECT_GT(open, 0u);
        EXPECT_LT(open, cards);
        EXPECT_GT(money, 0);
        EXPECT_GT(mana, 0);

        // A generous deck early, a tighter one later.
        const int deck = level.cardsCount - static_cast<int>(cards);
        EXPECT_GE(deck, index < 5 ? 20 : 14);
        EXPECT_LE(deck, index < 5 ? 24 : 19);
        EXPECT_FALSE(level.spider.enabled || level.roots.enabled || level.mists.enabled);
    }
    EXPECT_GE(previousCards, 28u);
}

TEST(ShippedLevels, EveryCommittedLevelPassesTheGameChecksAndHasADesign)
{
    const auto designs = Designs();
    std::vector<std::filesystem::path> committed;
    for (int location = 0; location <= 6; ++location) {
        const auto folder = kResources / "Locations" / ("Location_" + std::to_string(location));
        const auto files = platform::Files::List(folder, "*.bytes");
        if (files) committed.insert(committed.end(), files->begin(), files->end());
    }
    EXPECT_EQ(committed.size(), designs.size()) << "a committed level file without a design, or the other way";
    for (const auto& file : committed) {
        SCOPED_TRACE(file.string());
        // The game's own load: the level limits, coins and mana, counters by their pictures.
        const auto level = LevelFile::LoadFile(file);
        ASSERT_TRUE(level) << level.ErrorMessage();
        EXPECT_EQ(kResources / LevelCompiler::ResourcePath(level->testLevel), file);
        ASSERT_TRUE(level->cards);
        for (const auto& group : *level->cards) {
            ASSERT_TRUE(group);
            for (std::size_t k = 0; k < group->size(); ++k)
                for (const std::int32_t link : (*group)[k].blockLinksIndexes.value_or(std::vector<std::int32_t>{})) {
                    // A card is covered only by a card of its group drawn above it.
                    ASSERT_GE(link, 0);
                    ASSERT_LT(static_cast<std::size_t>(link), group->size());
                    EXPECT_GT((*group)[static_cast<std::size_t>(link)].z, (*group)[k].z);
                }
        }
    }
}
