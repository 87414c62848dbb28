/*
 * Tests the way of a level record onto the table and back: LoadFromData builds groups and cards
 * from it, LevelWriter turns them into a record again, and LevelFile encodes and decodes that
 * record. The first tests work on records in memory and mostly run no frame, so they see the
 * layout before anything is dealt. The LevelFileTest cases put files into a temporary data folder
 * and go through Load, including files that must be refused.
 */
#include "table/TableFixture.h"

#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/io/TempFolder.h"
#include "table/level/LevelFile.h"
#include "table/level/LevelWriter.h"

#include <cmath>
#include <fstream>

namespace {

// A laid-out level with something in every field the table keeps.
s_levelData Varied()
{
    std::vector<s_cardData> first = Pile(3, -3);
    first[0].money = 2;
    first[0].mana = 1;
    first[0].kind = TCardKind::Key;
    first[0].freezed = true;
    first[0].blocked = 2;
    first[0].tied = 1;
    first[0].locked = 3;
    first[0].armor = {true, false, false, true};
    first[0].wrapped = true;
    first[0].rooted = 1;
    first[0].misted = 2;
    first[0].burned = true;
    first[0].status = TCardStatus::Opened;
    first[0].forceRotated = true;
    first[0].rotation = {0, 0, 15};
    first[0].scale = {0.9f, 0.8f, 1};
    // Replaces the link to card 1 that Pile set. The order 2, 0 is deliberately kept unsorted
    // here, since the record comparison also compares the order of links.
    first[0].blockLinksIndexes = std::vector<std::int32_t>{2, 0};
    first[2] = Fixed(first[2], 3, 12);
    first[2].wall = 4;
    first[2].position = {1.25f, -0.5f, -0.1f};
    std::vector<s_cardData> second = Pile(2, 3);
    second[1].kind = TCardKind::Wild;
    // Fixed takes the card by value and returns the changed copy, so the Wild kind set just before
    // is kept.
    second[1] = Fixed(second[1], 0, 15);
    s_levelData data = Level(44, {first, second});
    data.music = std::vector<std::int32_t>{3, 1, 4};
    data.testLevel = 17;
    data.deckFixedCards = std::vector<TCardInfo>{
        TCardInfo(1, 9, TCardKind::Default, false, 0, 0, 0, 0, {}, false, false, 0, 0)};
    return data;
}

// Angles come back through a rotation; keep them to a thousandth.
void Snap(s_levelData& data)
{
    auto snap = [](SavedVector& v) {
        for (float* f : {&v.x, &v.y, &v.z}) {
            *f = std::round(*f * 1000) / 1000;
            // Rounding a tiny negative such as -0.0002 gives minus zero. It compares equal to zero
            // but has other bits, so plain zero is stored.
            if (*f == 0) *f = 0;
        }
    };
    for (auto& group : *data.cards)
        for (auto& card : *group) {
            snap(card.position);
            snap(card.rotation);
            snap(card.scale);
        }
}

TEST_F(LevelTest, LaidOutLevelWritesBackTheSameRecord)
{
    s_levelData data = Varied();
    level->level = 17;
    level->LoadFromData(data);
    s_levelData written = LevelWriter::LevelToData(*level);
    // Only the written record is rounded. The expected one has at most three decimals already, so
    // an angle that returns as 14.99998 becomes 15 and matches exactly.
    Snap(written);
    // Cards without a fixed value write whatever they hold; the record gave them a 2 of spades.
    for (auto& group : *data.cards)
        for (auto& card : *group)
            if (!card.fixedCard) {
                // The expected value is taken from the first card of the first group, which is not
                // fixed. The comparison therefore still demands that the cards without a fixed
                // value all write the same suit and number.
                card.number = written.cards->at(0)->at(0).number;
                card.suit = written.cards->at(0)->at(0).suit;
            }
    EXPECT_EQ(written, data);

    // Written again through the file format, it reads back the same.
    EXPECT_EQ(LevelFile::Read(LevelFile::Write(written)), written);
}

TEST_F(LevelTest, LoadingBuildsNamedGroupsOfCardsWithTheirLinks)
{
    // Of the links 2, 9, -1 and 0 set next, only 2 and 0 are positions in a group of three cards,
    // and they must stay in that order.
    s_levelData data = Varied();
    (*data.cards)[0]->at(1).blockLinksIndexes = std::vector<std::int32_t>{2, 9, -1, 0};
    (*data.cards)[1]->at(0).number = 9;
    // A first layout of three groups gives the second load something to replace; leftovers would
    // show as more than two children.
    level->LoadFromData(Level(52, {Pile(4, 0), Pile(4, 1), Pile(4, 2)}));
    level->LoadFromData(data);
    // The old groups need only be gone by the end of the frame, so it is finished before the
    // children are counted.
    runtime.FinishFrame();

    // The earlier layout is gone.
    ASSERT_EQ(level->transform().childCount(), 2u);
    EXPECT_EQ(level->transform().GetChild(1)->gameObject().name(), "group_1");
    EXPECT_EQ(level->cardsCount, 44);
    EXPECT_EQ(level->music, data.music);
    const platform::Transform& group = *level->transform().GetChild(0);
    ASSERT_EQ(group.childCount(), 3u);
    auto card = [&](std::size_t i) { return group.GetChild(i)->gameObject().GetComponent<s_LevelCard>(); };
    EXPECT_EQ(group.GetChild(0)->gameObject().name(), "card");

    // Positions outside the group are passed over.
    const auto& links = card(1)->blockLinks;
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].get(), card(2));
    EXPECT_EQ(links[1].get(), card(0));

    const s_LevelCard& first = *card(0);
    EXPECT_EQ(first.z, 0);
    EXPECT_EQ(first.cardInfo.kind, TCardKind::Key);
    EXPECT_EQ(first.cardInfo.locked, 3);
    EXPECT_TRUE(first.forceRotated);
    // The record has no such flag for this card; it follows from the Opened status that Varied
    // gives it.
    EXPECT_TRUE(first.isTurnedOver);
    EXPECT_FALSE(first.fixedCard);
    EXPECT_NEAR(first.transform().eulerAngles().z, 15, 1e-3);
    EXPECT_EQ(first.transform().localScale(), platform::Vector3(0.9f, 0.8f, 1));
    EXPECT_EQ(card(2)->transform().position(), platform::Vector3(1.25f, -0.5f, -0.1f));
    EXPECT_EQ(card(2)->cardInfo.number, 12);
    EXPECT_EQ(card(2)->cardInfo.suit, 3);
    // The stored value of a card that is not fixed is ignored.
    const auto* second = level->transform().GetChild(1)->GetChild(0)->gameObject().GetComponent<s_LevelCard>();
    EXPECT_NE(second->cardInfo.number, 9);
}

TEST_F(LevelTest, LevelWideRecordsAndANullFixedDeckLoadEmpty)
{
    s_levelData data = Level(52, {Pile(1, 0)});
    data.deckFixedCards.reset();
    data.cards->push_back(std::nullopt);
    // Three stale entries are put in first, so an empty list afterwards proves that loading clears
    // it and does not just leave it alone.
    level->deckFixedCards.resize(3);
    level->LoadFromData(data);
    EXPECT_TRUE(level->deckFixedCards.empty());
    // A group the file leaves null is an empty group.
    ASSERT_EQ(level->transform().childCount(), 2u);
    EXPECT_EQ(level->transform().GetChild(1)->childCount(), 0u);
    // The null does not survive the round trip: the group is written back as an empty list.
    EXPECT_EQ(LevelWriter::LevelToData(*level).cards->at(1), std::vector<s_cardData>{});
}

class LevelFileTest : public LevelTest {
protected:
    TempFolder data;
    void SetUp() override
    {
        // The base SetUp resets the statics, so the data folder is set only after it has run.
        LevelTest::SetUp();
        platform::Paths::SetGameDataFolder(data.path());
        std::filesystem::create_directories(data.path() / "Resources/Locations/Location_1");
    }
    void TearDown() override
    {
        // Runs while the temporary folder still exists, because the data member is destroyed only
        // after TearDown.
        platform::Paths::Reset();
        LevelTest::TearDown();
    }
    void Put(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        // Binary mode keeps the bytes unchanged on every platform. The stream closes when Put
        // returns, so the file is complete before a test calls Load.
        std::ofstream out(data.path() / "Resources/Locations/Location_1" / (name + ".bytes"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(LevelFileTest, LoadReadsTheLevelOfTheLocation)
{
    Put("45", LevelFile::Write(Level(30, {Pile(3, 0), Pile(2, 2)})));
    level->Load(1, 45);
    EXPECT_EQ(level->level, 45);
    EXPECT_EQ(level->fileName, "45");
    EXPECT_EQ(level->cardsCount, 30);
    EXPECT_EQ(level->transform().childCount(), 2u);
}

TEST_F(LevelFileTest, AMissingDamagedOrOutOfRangeFileIsLoggedAndLeavesTheTableEmpty)
{
    Put("46", {0, 1, 2, 3, 4, 5});
    // Decodes, but holds what no level can: refused the same way.
    s_levelData tooRich = Level(30, {Pile(3, 0)});
    (*(*tooRich.cards)[0])[2].money = 2147483647;
    // Write encodes the excessive money without objecting, so it is the load that has to refuse
    // it.
    Put("48", LevelFile::Write(tooRich));
    platform::Log::Capture log;
    // Level 46 is damaged, 47 has no file and 48 breaks a limit. All three run on the same level
    // object, so the checks below also show that no failed load left something behind.
    level->Load(1, 46);
    level->Load(1, 47);
    level->Load(1, 48);
    EXPECT_TRUE(log.Contains("error loading ''Locations/Location_1/46'' ", platform::LogLevel::Error));
    EXPECT_TRUE(log.Contains("error loading ''Locations/Location_1/47'' no level file Locations/Location_1/47",
                             platform::LogLevel::Error));
    EXPECT_TRUE(
        log.Contains("error loading ''Locations/Location_1/48'' group 0, card 2: money 2147483647 is outside 0..20",
                     platform::LogLevel::Error));
    // The number and name stay unset although Load was called with 46, 47 and 48: a failed load
    // does not take them over.
    EXPECT_EQ(level->level, 0);
    EXPECT_EQ(level->fileName, "");
    EXPECT_EQ(level->transform().childCount(), 0u);

    // The deal then deals only the deck, from the level's own count.
    host.RunFrame();
    // No record was applied, so the count is still 52. One of those cards lies face up as the
    // first target, which leaves 51 in the deck and explains the added 1.
    EXPECT_EQ(level->GetLevelCardsLeft(), 0);
    EXPECT_EQ(deck->GetCardsLeft() + 1, 52);
}

} // namespace
