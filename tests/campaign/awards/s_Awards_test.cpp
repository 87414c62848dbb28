/*
 * Checks how profile counters become medals, how the awards panel draws them and how new ones are
 * announced. Tests write straight into the static profile, then ask the award functions or open a
 * panel and run frames. The fixture resets the statics and makes a new profile first, so counters
 * and announced medals do not leak between tests.
 */
#include "campaign/awards/AwardTemplates.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/awards/s_awardNew.h"
#include "campaign/awards/s_awardSlot.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class AwardsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Statics::ResetAll();
        s_Player::New("Player", "");
    }
    static TDifficultyData& Data(int iDifficulty)
    {
        return (*s_Player::saveData.data)[static_cast<std::size_t>(iDifficulty)];
    }
    // n levels passed with three stars on that difficulty.
    static void Stars(int iDifficulty, int iLevels)
    {
        // An entry holds the stars plus one, so 4 means three stars and 0 a level never played.
        for (int level = 0; level < iLevels; ++level) (*Data(iDifficulty).levels)[static_cast<std::size_t>(level)] = 4;
    }
};

TEST_F(AwardsTest, ThresholdsAreReachedExactlyAtTheirValue)
{
    struct Case {
        int award;
        int value;
        int medals;
        const char* shown;
    };
    // Below the last threshold the text is the value over the next threshold: 9 of award 2 shows
    // 9/10, while 10 earns a medal and shows 10/18. With three medals nothing is left to aim at
    // and the value stands alone.
    const Case cases[] = {{2, 9, 0, "9/10"},      {2, 10, 1, "10/18"}, {2, 25, 3, "25"},
                          {0, 450, 2, "450/800"}, {0, 800, 3, "800"},  {7, 31, 3, "31"}};
    for (const auto& c : cases) {
        EXPECT_EQ(s_Awards::MedalsReached(c.award, c.value), c.medals) << c.award << " " << c.value;
        EXPECT_EQ(s_awardSlot::ValueText(c.award, c.value), c.shown) << c.award << " " << c.value;
    }
    EXPECT_EQ(s_Awards::GetAwardValue(10), 0);
    EXPECT_EQ(s_Awards::CheckForAward(-1), -1);
}

TEST_F(AwardsTest, ACounterTakesTheLargestDifficultyNotTheSum)
{
    Stars(0, 30);
    Stars(2, 40);
    // 30 levels give 90 stars and 40 give 120; a sum would be 210.
    EXPECT_EQ(s_Awards::GetAwardValue(0), 120);
    Data(0).cardsUntied = 50;
    Data(1).cardsUntied = 60;
    EXPECT_EQ(s_Awards::GetAwardValue(1), 60);
    EXPECT_EQ(s_Awards::CheckForAward(1), -1);
    // 120 stars: the first medal of the stars award is due, the lowest unannounced one.
    EXPECT_EQ(s_Awards::CheckForAward(0), 0);
}

TEST_F(AwardsTest, ARowShowsItsValueBarAndTheMedalsStillToEarn)
{
    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host(runtime, backend);
    platform::GameObject* root = platform::GameObject::Create("Screen");
    s_Awards* panel = AwardTemplates::MakeAwardsPanel(root->transform());
    struct Case {
        int levels;
        int medals;
        float progress;
        std::vector<bool> marks;
        const char* shown;
    };
    // Levels passed with three stars: 150 stars, 450 stars, then past the last threshold.
    const Case cases[] = {{50, 1, 150.0f / 800, {false, true, true}, "150/400"},
                          {150, 2, 450.0f / 800, {false, false, true}, "450/800"},
                          {270, 3, 1, {false, false, false}, "810"}};
    for (const auto& c : cases) {
        // Levels are only added from case to case, so the counts must rise; a smaller one would
        // leave the earlier stars in place.
        Stars(0, c.levels);
        // Opened again for each case so that the row takes up the changed profile.
        panel->Open();
        host.RunFrame();
        const s_awardSlot& row = *panel->slots[0];
        EXPECT_EQ(row.BestMedal(), c.medals) << c.levels;
        EXPECT_FLOAT_EQ(row.Progress(), c.progress) << c.levels;
        EXPECT_FLOAT_EQ(row.progressTr->localScale().x, c.progress) << c.levels;
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(row.medalsTr[k]->gameObject().activeSelf(), c.marks[k]) << c.levels << " mark " << k;
        EXPECT_EQ(row.valueText->text(), c.shown) << c.levels;
    }
}

TEST_F(AwardsTest, AJumpOverEveryThresholdAnnouncesEachMedalInTurn)
{
    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    // The host holds the runtime and the backend by reference, so it is declared last and
    // destroyed first.
    platform::Host host(runtime, backend);
    EXPECT_EQ(s_Awards::CheckForAward(2), -1);
    // 25 passes all three thresholds of award 2 at once, from no medal at all.
    s_Player::saveData.maxCombo = 25;
    std::vector<int> announced;
    // Called once only; the second and third notices must follow from running frames.
    s_Awards::CheckForNewAwards();
    // The frame limit, 30 seconds at 60 frames a second, makes a lost notice fail the test instead
    // of hanging it.
    for (int frame = 0; frame < 60 * 30 && announced.size() < 3; ++frame) {
        // A notice stays up for many frames, so its medal is noted only when it differs from the
        // last one noted.
        if (auto* notice = s_awardNew::instance.get();
            notice && (announced.empty() || announced.back() != notice->MedalIndex()))
            announced.push_back(notice->MedalIndex());
        host.RunFrame();
    }
    EXPECT_EQ(announced, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ((*s_Player::saveData.awards)[2], 3);
    // A notice at a time: none while one shows.
    EXPECT_TRUE(s_Common::isNewAwardNow);
}

} // namespace
