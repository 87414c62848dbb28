/*
 * Checks the profile and level readers and writers against streams stored as fixtures. The
 * parameterised suite reads each sample from PeerSamples into a record, compares that record with
 * the stored JSON in both directions, and compares the rewritten stream byte for byte. The plain
 * tests look up single fields, so a failure there points at one value and not at a whole record.
 */
#include "Fixtures.h"
#include "Samples.h"

#include "platform/nrbf/Graph.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileSchema.h"
#include "table/level/LevelFile.h"
#include "table/level/LevelSchema.h"
#include "velmoria-tool/json/RecordJson.h"

#include <gtest/gtest.h>

namespace {

class RecordFixture : public testing::TestWithParam<Sample> {};

// Every field the platform's formatter wrote comes back, and our stream of the same record is
// the very same bytes.
TEST_P(RecordFixture, ReadsEveryFieldAndWritesTheSameBytes)
{
    const auto bytes = FixtureBytes(GetParam().name);
    // A fixture that cannot be opened comes back as an empty vector, so stop here before the
    // reader sees it.
    ASSERT_FALSE(bytes.empty());
    const auto expected = FixtureJson(GetParam().name);
    // The flag picks the record type, as profiles and levels have different readers and C++ types.
    if (GetParam().profile) {
        const SaveData profile = ProfileFile::Read(bytes);
        EXPECT_EQ(tool::ToJson(profile), expected);
        EXPECT_EQ(ProfileFile::Write(profile), bytes);
        // The way back from JSON catches a field that ToJson prints but FromJson drops.
        EXPECT_EQ(tool::FromJson<SaveData>(expected), profile);
    } else {
        const s_levelData level = LevelFile::Read(bytes);
        EXPECT_EQ(tool::ToJson(level), expected);
        EXPECT_EQ(LevelFile::Write(level), bytes);
        EXPECT_EQ(tool::FromJson<s_levelData>(expected), level);
    }
}

INSTANTIATE_TEST_SUITE_P(MonoWritten, RecordFixture, PeerSamples(), SampleTestName);

TEST(SaveData, ConstructorGivesTheFreshRecord)
{
    const SaveData fresh;
    EXPECT_EQ(tool::ToJson(fresh), FixtureJson("fresh-profile"));
    EXPECT_EQ(ProfileFile::Write(fresh), FixtureBytes("fresh-profile"));
}

TEST(LevelFile, NullFixedDeckAndTheStoredValuesOfACard)
{
    const s_levelData plain = LevelFile::Read(FixtureBytes("plain-level"));
    EXPECT_FALSE(plain.deckFixedCards.has_value());
    EXPECT_EQ(plain.cardsCount, 52);

    const s_levelData rich = LevelFile::Read(FixtureBytes("rich-level"));
    ASSERT_TRUE(rich.cards && rich.cards->size() == 3);
    // The size check above covers only the outer list; at(2) throws if the first inner list is too
    // short.
    const s_cardData& third = (*rich.cards)[0]->at(2);
    EXPECT_EQ(third.kind, TCardKind::Lamp);
    EXPECT_TRUE(third.armor.spades && third.armor.hearts && !third.armor.clubs);
    EXPECT_EQ(third.number, 14);
    EXPECT_EQ((*(*rich.cards)[0])[1].blockLinksIndexes, (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ((*(*rich.cards)[0])[3].status, TCardStatus::WildInDeck);
    EXPECT_EQ(rich.spider.webs->at(1).template_, 3);
    EXPECT_EQ(rich.mists.mists->at(0).linkCards->at(0), TSavedMistLinkCard(0, 3));
    EXPECT_FALSE(rich.mists.mists->at(1).clouds.has_value());
    EXPECT_EQ(rich.deckFixedCards->at(0).kind, TCardKind::Wild);
}

TEST(ProfileFile, WildCardsListAndAbsentEntries)
{
    const SaveData rich = ProfileFile::Read(FixtureBytes("rich-profile"));
    const auto& normal = rich.data->at(0);
    EXPECT_EQ(normal.wildCards, (std::vector<std::int32_t>{7, 15}));
    EXPECT_EQ(rich.data->at(1).wildCards, (std::vector<std::int32_t>{7, 15, 2, 13, 9}));
    EXPECT_TRUE(rich.data->at(2).wildCards.empty());
    // Passes for an absent list as well as an empty one, while entry 200 must be absent.
    EXPECT_FALSE(normal.matchedCards->at(0).groups.has_value() && !normal.matchedCards->at(0).groups->empty());
    EXPECT_FALSE(normal.matchedCards->at(200).groups.has_value());
    EXPECT_FALSE(normal.buildings->at(0)->at(1).has_value());
    // An absent entry never equals a vector, so this also proves the entry is there.
    EXPECT_EQ(normal.buildings->at(0)->at(0), (std::vector<std::int32_t>{1, 2, 0}));
    EXPECT_FALSE(normal.buildings->at(2).has_value());
    EXPECT_EQ(rich.playerName, "Игрок Ö");
}

} // namespace
