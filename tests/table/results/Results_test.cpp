#include "table/cards/MatchingFixture.h"

#include "audio/s_MusicAndAmbience.h"
#include "platform/audio/AudioClip.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/TempFolder.h"
#include "profile/ProfileFile.h"
#include "profile/s_SaveData.h"
#include "profile/s_Statistics.h"
#include "startup/InputClaim.h"
#include "table/cards/s_Templates.h"
#include "table/game/GameTemplate.h"
#include "table/results/ResultsRoute.h"
#include "table/results/s_Results.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <gtest/gtest.h>

namespace {

class Results : public Matching {
protected:
    void SetUp() override
    {
        platform::Paths::SetRoots(platform::Paths::RootsUnder(folder.path()));
        Matching::SetUp();
        s_TextData::results_medal_none.text = "no medal";
        s_TextData::results_medal_gold.text = "gold";
    }
    void TearDown() override
    {
        Matching::TearDown();
        platform::Paths::Reset();
    }
    s_Results& Panel() const { return *game->sResults; }
    // The location's music, started as the game screen starts it, a minute of quiet.
    static s_MusicAndAmbience* Music()
    {
        auto* music = s_MusicAndAmbience::Create(
            {*platform::AudioClip::FromSamples("track", std::vector<std::int16_t>(8000 * 60), 1, 8000)}, nullptr,
            false);
        music->StartPlaying();
        return music;
    }
    // Opens the panel on a cleared table and lets the stars fly in.
    void Finish(int iLevel)
    {
        DealTable({{Plain(4)}}, {5, 9});
        level->level = iLevel;
        Panel().Open(3);
        for (int frame = 0; frame < 600 && Panel().isAnimating; ++frame) host.RunFrame();
    }
    int LevelEntry(int iLevel) const { return (*Data().levels)[static_cast<std::size_t>(iLevel)]; }

    TempFolder folder;
};

// Each row: what the level ended with, and what the profile books.
TEST_F(Results, OpenBooksTheOutcomeIntoTheProfileAndSavesIt)
{
    struct Row {
        const char* name;
        int difficulty;
        int level;
        int stars;
        int entryBefore;
        bool completedBefore;
        int manaOfLevel;
        int expectedEntry;
        bool deckCounts;
        int expectedLastLevel;
        bool expectedCompleted;
        const char* medal;
    };
    // 7 cards matched at multiplier 1.5, and the deck cards left but on the relaxed difficulty.
    const Row rows[] = {
        {"three cards left: passed with no star", 0, 5, 0, 0, false, 0, 1, true, 6, true, "no medal"},
        {"a worse replay keeps the entry", 0, 5, 1, 4, false, 0, 4, true, 6, true, ""},
        {"the relaxed deck adds nothing", 2, 5, 3, 0, false, 0, 4, false, 6, true, "gold"},
        {"mana not all collected", 0, 5, 3, 0, false, 1, 4, true, 6, false, "gold"},
        {"mana all collected before: lastLevel stays", 0, 5, 3, 0, true, 0, 4, true, 0, true, "gold"},
        {"the last level has no next", 0, 279, 3, 0, false, 0, 4, true, 0, true, "gold"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        s_Player::New("Tester", "");
        s_Player::saveData.difficulty = row.difficulty;
        DealTable({{Plain(4)}}, {5, 9, 10, 11});
        level->level = row.level;
        (*Data().levels)[static_cast<std::size_t>(row.level)] = row.entryBefore;
        (*Data().completed)[static_cast<std::size_t>(row.level)] = row.completedBefore;
        game->cardsMatched = 7;
        game->multiplier = 1.5f;
        game->manaMax = row.manaOfLevel;
        const int bonus = s_Results::CardBonus(1.5f, 7 + (row.deckCounts ? deck->GetCardsLeft() : 0));
        ASSERT_GT(deck->GetCardsLeft(), 0);
        const int money = Data().money;

        Panel().Open(row.stars);
        EXPECT_EQ(LevelEntry(row.level), row.expectedEntry);
        EXPECT_EQ(Panel().cardBonus, bonus);
        EXPECT_EQ(Data().money - money, bonus);
        EXPECT_EQ(Data().coinsCollected, bonus);
        EXPECT_EQ(Data().lastLevel, row.expectedLastLevel);
        EXPECT_EQ((*Data().completed)[static_cast<std::size_t>(row.level)], row.expectedCompleted);
        if (*row.medal) {
            EXPECT_EQ(Panel().captionMedal->text(), row.medal);
        }
        const SaveData saved = ProfileFile::Read(*platform::Files::ReadBytes(s_SaveData::FirstProfilePath()));
        EXPECT_EQ(saved, s_Player::saveData) << "saved before anything shows";

        // It opens once.
        Panel().Open(3);
        EXPECT_EQ(Data().money - money, bonus);
        EXPECT_EQ(LevelEntry(row.level), row.expectedEntry);
        platform::Destroy(&game->gameObject());
        host.RunFrame();
        game = platform::Instantiate(MakeGameTemplate())->GetComponent<s_Game>();
        level = game->sLevel.get();
        deck = game->sDeck.get();
    }
}

TEST_F(Results, TheCardBonusRoundsHalvesToEven)
{
    EXPECT_EQ(s_Results::CardBonus(1.5f, 7), 10);
    EXPECT_EQ(s_Results::CardBonus(1.7f, 7), 12);
    EXPECT_EQ(s_Results::CardBonus(2.5f, 1), 2);
    EXPECT_EQ(s_Results::CardBonus(3.5f, 1), 4);
    EXPECT_EQ(s_Results::CardBonus(1, 0), 0);
}

TEST_F(Results, ContinueLeadsToTheBuildingTheNextLevelTheMapOrTheMenu)
{
    using F = ResultsRoute::Facts;
    struct Row {
        const char* name;
        F facts;
        TContinueTo to;
        bool mapShown;
    };
    const Row rows[] = {
        {"the first level with no building", F{0, 0, 500, 3, 0, false, true}, TContinueTo::Building, false},
        {"a building in reach", F{12, 0, 5, 5, 2, false, true}, TContinueTo::Building, false},
        {"a building out of reach, at the front", F{12, 0, 6, 5, 2, false, true}, TContinueTo::Level, true},
        {"every building built, at the front", F{12, 0, ResultsRoute::kEverythingBuilt, 99, 2, false, true},
         TContinueTo::Level, true},
        {"behind the front", F{12, 0, 6, 5, 2, false, false}, TContinueTo::Map, true},
        {"the location's last level", F{79, 1, 6, 5, 2, false, true}, TContinueTo::Map, true},
        {"the campaign's end", F{279, 6, 6, 5, 2, true, true}, TContinueTo::Menu, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ResultsRoute::Continue(row.facts), row.to);
        EXPECT_EQ(ResultsRoute::MapShown(row.facts), row.mapShown);
        EXPECT_EQ(ResultsRoute::ReplayEnabled(row.facts), !row.facts.exitToCredits);
    }
}

TEST_F(Results, PassingTheLastLevelWithTheLastLocationBuiltRollsTheCredits)
{
    DealTable({{Plain(4)}}, {5, 9});
    level->level = 279;
    (*Data().locationsCompleted)[6] = true;
    Panel().Open(3);
    EXPECT_TRUE(s_Player::exitToCredits);
    EXPECT_TRUE((*s_Player::saveData.completedDifficulties)[0]);
    EXPECT_TRUE(Panel().buttonReplay->Disabled());
    EXPECT_EQ(ResultsRoute::Continue(Panel().facts), TContinueTo::Menu);
}

TEST_F(Results, TheFirstLevelWithNoBuildingHidesTheMapButton)
{
    DealTable({{Plain(4)}}, {5, 9});
    level->level = 0;
    Panel().Open(2);
    EXPECT_FALSE(Panel().buttonMap->gameObject().activeSelf());
    EXPECT_FALSE(Panel().buttonReplay->Disabled());
    EXPECT_EQ(ResultsRoute::Continue(Panel().facts), TContinueTo::Building);
    // The stars fly in and the buttons come alive.
    for (int frame = 0; frame < 600 && Panel().isAnimating; ++frame) host.RunFrame();
    EXPECT_FALSE(Panel().isAnimating);
    EXPECT_FALSE(InputClaim::BlockedFor(Panel().buttonContinue->gameObject()));
    EXPECT_TRUE(InputClaim::BlockedFor(game->gameObject())) << "the table stays deaf under the panel";
    EXPECT_TRUE(Panel().stars[1]->gameObject().activeSelf());
    EXPECT_FALSE(Panel().stars[2]->gameObject().activeSelf());
}

TEST_F(Results, PiecesStillInFlightArePaidWhenTheResultsOpen)
{
    Spec last = Plain(4);
    last.money = 2;
    last.mana = 1;
    DealTable({{last}}, {5, 9});
    const int money = Data().money;
    const int mana = Data().mana;
    ASSERT_TRUE(GroupCards(0)[0]->OnClick());
    ASSERT_EQ(game->flyingResources, 3);
    Panel().Open(1);
    EXPECT_EQ(game->flyingResources, 0);
    EXPECT_EQ(Data().money - money, 150 + Panel().cardBonus);
    EXPECT_EQ(Data().mana - mana, 1);
    EXPECT_EQ(Panel().captionMana_value->text(), "1 / " + std::to_string(game->manaMax));
    for (int frame = 0; frame < 300; ++frame) host.RunFrame();
    EXPECT_EQ(Data().money - money, 150 + Panel().cardBonus) << "paid once";
}

// The location's music runs on through a replay: the rebuilt game screen does not start it again.
TEST_F(Results, AReplayKeepsTheMusicWhereItWas)
{
    auto* music = Music();
    music->music->SetTime(20);
    s_Templates::instance->pGame = MakeGameTemplate();
    Finish(1);
    const s_Game* played = game;
    Panel().Replay();
    for (int frame = 0; frame < 120 && s_Game::instance.get() == played; ++frame) host.RunFrame();
    ASSERT_NE(s_Game::instance.get(), played) << "the level was rebuilt";
    EXPECT_EQ(s_MusicAndAmbience::instance.get(), music);
    EXPECT_TRUE(music->music->isPlaying());
    EXPECT_GE(music->music->time(), 20) << "not started over";
    EXPECT_FALSE(s_MusicAndAmbience::dontRestoreMusic);
}

TEST_F(Results, LeavingForTheMapFadesTheLocationsMusicOutOnTheWay)
{
    runtime.RegisterScene("Map", [](platform::Scene&) {});
    const platform::Ref<s_MusicAndAmbience> music = Music();
    Finish(12);
    Panel().Map();
    for (int frame = 0; frame < 120 && runtime.activeSceneName() != "Map"; ++frame) host.RunFrame();
    EXPECT_EQ(runtime.activeSceneName(), "Map");
    ASSERT_TRUE(music) << "it goes along while it fades";
    EXPECT_EQ(music->fadeType, TFadeAudioType::FadeOut);
}

} // namespace

TEST_F(Results, TheStatisticsCountTheLevelAndWhetherItsTableWasCleared)
{
    s_Player::New("Tester", "");
    DealTable({{Plain(4)}}, {5, 9, 10, 11});
    game->cardsMatched = 6;
    game->bestCombo = 5;
    Panel().Open(2); // a card is left: passed, not cleared
    const TPlayStatistics& figures = s_Statistics::Of(s_Player::saveData.difficulty);
    EXPECT_EQ(figures.levelsPlayed, 1);
    EXPECT_EQ(figures.levelsCleared, 0);
    EXPECT_EQ(figures.cardsPlayed, 6);
    EXPECT_EQ(figures.bestCombo, 5);
    EXPECT_TRUE(platform::Files::FileExists(s_Statistics::FileFor(s_SaveData::FirstProfilePath())));
}
