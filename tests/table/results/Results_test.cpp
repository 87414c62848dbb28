/*
 * Opens the results panel on small tables and checks what it books, shows and leads to. Open
 * settles the level first: it pays what is still in flight, adds the card bonus, updates the
 * level's entry and saves the profile, all before the panel starts to move. The opening animation
 * then runs over frames, and a button closes the panel and leads on to a replay or the map.
 * ResultsRoute decides separately, from plain facts, where Continue goes. The paths point into a
 * temporary folder, so real profiles are not touched, and tests that rebuild the game must renew
 * the fixture's pointers to it.
 */
#include "table/cards/MatchingFixture.h"

#include "audio/s_MusicAndAmbience.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/TempFolder.h"
#include "presentation/s_Alpha.h"
#include "profile/ProfileFile.h"
#include "profile/s_SaveData.h"
#include "profile/s_Statistics.h"
#include "startup/InputClaim.h"
#include "table/cards/s_Templates.h"
#include "table/game/GameTemplate.h"
#include "table/results/ResultsRoute.h"
#include "table/results/s_Results.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>

namespace {

class Results : public Matching {
protected:
    void SetUp() override
    {
        // The roots are moved before the base fixture starts, so that whatever it reads or writes
        // already goes to the temporary folder.
        platform::Paths::SetRoots(platform::Paths::RootsUnder(folder.path()));
        Matching::SetUp();
        // Marker texts let the rows below tell which medal was chosen.
        s_TextData::results_medal_none.text = "no medal";
        s_TextData::results_medal_gold.text = "gold";
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the game goes down while the temporary roots still hold.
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
        // The clip is 8000 x 60 samples at 8000 Hz, long enough not to run out during a test.
        music->StartPlaying();
        return music;
    }
    // Opens the panel on a cleared table and lets the stars fly in.
    void Finish(int iLevel)
    {
        DealTable({{Plain(4)}}, {5, 9});
        level->level = iLevel;
        Panel().Open(3);
        // The limit of 600 frames, ten seconds, keeps a panel that never settles from hanging the
        // test.
        for (int frame = 0; frame < 600 && Panel().isAnimating; ++frame) host.RunFrame();
    }
    // An entry is the best star count plus one, so that 0 can mean not passed: no star gives 1,
    // three stars give 4.
    int LevelEntry(int iLevel) const { return (*Data().levels)[static_cast<std::size_t>(iLevel)]; }
    // The burst is not on the star itself but on its child named "Fx".
    static platform::ParticleSystem& Burst(const platform::SpriteRenderer& iStar)
    {
        return *iStar.transform().Find("Fx")->gameObject().GetComponent<platform::ParticleSystem>();
    }

    // A member outlives TearDown, so the paths are reset before the folder object goes.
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
        // False leaves the deck cards out of the expected bonus, as on difficulty 2.
        bool deckCounts;
        int expectedLastLevel;
        bool expectedCompleted;
        // An empty string skips the medal check, since no marker text is set for that medal.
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
        // A new profile for each row, or coins, entries and lastLevel of the row before would leak
        // into this one. The difficulty is set after it and before the deal.
        s_Player::New("Tester", "");
        s_Player::saveData.difficulty = row.difficulty;
        DealTable({{Plain(4)}}, {5, 9, 10, 11});
        level->level = row.level;
        (*Data().levels)[static_cast<std::size_t>(row.level)] = row.entryBefore;
        (*Data().completed)[static_cast<std::size_t>(row.level)] = row.completedBefore;
        game->cardsMatched = 7;
        game->multiplier = 1.5f;
        // One mana in the level and none collected leaves it uncompleted, yet lastLevel still
        // moves on.
        game->manaMax = row.manaOfLevel;
        // With three cards left in the deck this is 1.5 x 10 = 15; on the relaxed difficulty it is
        // 1.5 x 7 = 10.5, rounded to 10.
        const int bonus = s_Results::CardBonus(1.5f, 7 + (row.deckCounts ? deck->GetCardsLeft() : 0));
        // An empty deck would make the relaxed row pass without proving anything.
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
        // No frame has run since Open, so the file on disk must have been written by the call
        // itself.
        const SaveData saved = ProfileFile::Read(*platform::Files::ReadBytes(s_SaveData::FirstProfilePath()));
        EXPECT_EQ(saved, s_Player::saveData) << "saved before anything shows";

        // It opens once.
        Panel().Open(3);
        // Booked a second time, the bonus would double, and the first row's entry would rise from
        // 1 to 4 with these three stars.
        EXPECT_EQ(Data().money - money, bonus);
        EXPECT_EQ(LevelEntry(row.level), row.expectedEntry);
        // A panel opens only once, so the next row needs a new game. The frame lets the old one go
        // before the new one is made, and level and deck must follow, because DealTable and the
        // checks work through them.
        platform::Destroy(&game->gameObject());
        host.RunFrame();
        game = platform::Instantiate(MakeGameTemplate())->GetComponent<s_Game>();
        level = game->sLevel.get();
        deck = game->sDeck.get();
    }
}

TEST_F(Results, TheCardBonusRoundsHalvesToEven)
{
    // 10.5 goes down to 10 and 2.5 to 2, but 3.5 goes up to 4. Rounding halves up would give 11
    // and 3 for the first two. 1.7 x 7 = 11.9 is no half and simply becomes 12.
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
    // The third and fourth numbers decide whether a building is in reach: 5 against 5 is, 6
    // against 5 is not. The first row leads to the building even at 500 against 3, because nothing
    // is built yet on the first level. The last flag says whether the level is at the front.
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
        // The map button is hidden in just the rows that lead to a building.
        EXPECT_EQ(ResultsRoute::MapShown(row.facts), row.mapShown);
        // Replay is refused only where the credits follow.
        EXPECT_EQ(ResultsRoute::ReplayEnabled(row.facts), !row.facts.exitToCredits);
    }
}

TEST_F(Results, PassingTheLastLevelWithTheLastLocationBuiltRollsTheCredits)
{
    DealTable({{Plain(4)}}, {5, 9});
    level->level = 279;
    (*Data().locationsCompleted)[6] = true;
    // Both conditions, the last level and the completed last location, are in place before Open,
    // which works out the facts for the route.
    Panel().Open(3);
    EXPECT_TRUE(s_Player::exitToCredits);
    // The campaign is marked as completed for the difficulty it was played on, here 0.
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
    // The claim shuts out the table but not the panel's own buttons.
    EXPECT_TRUE(InputClaim::BlockedFor(game->gameObject())) << "the table stays deaf under the panel";
    // Two stars fill indexes 0 and 1; the third stays hidden.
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
    // Two coins and one mana left the card, and no frame has run, so the three are still in the
    // air.
    ASSERT_EQ(game->flyingResources, 3);
    Panel().Open(1);
    EXPECT_EQ(game->flyingResources, 0);
    // The two flying coins are worth 150 together, on top of the card bonus.
    EXPECT_EQ(Data().money - money, 150 + Panel().cardBonus);
    EXPECT_EQ(Data().mana - mana, 1);
    EXPECT_EQ(Panel().captionMana_value->text(), "1 / " + std::to_string(game->manaMax));
    // Five seconds in which a piece that was paid early but kept flying would land and be paid
    // again.
    for (int frame = 0; frame < 300; ++frame) host.RunFrame();
    EXPECT_EQ(Data().money - money, 150 + Panel().cardBonus) << "paid once";
}

// The location's music runs on through a replay: the rebuilt game screen does not start it again.
TEST_F(Results, AReplayKeepsTheMusicWhereItWas)
{
    auto* music = Music();
    // Set before the panel opens: a track started over would stand near 0 at the end, not at 20 or
    // later.
    music->music->SetTime(20);
    // The replay builds the new game from this template.
    s_Templates::instance->pGame = MakeGameTemplate();
    Finish(1);
    // Used only to compare addresses; the object behind it is gone once the level has been
    // rebuilt.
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
    // An empty scene is enough, since only the arrival is checked.
    runtime.RegisterScene("Map", [](platform::Scene&) {});
    // Held through a Ref, which turns false if the object is destroyed, so the check after the
    // change of scene is safe to make.
    const platform::Ref<s_MusicAndAmbience> music = Music();
    Finish(12);
    Panel().Map();
    for (int frame = 0; frame < 120 && runtime.activeSceneName() != "Map"; ++frame) host.RunFrame();
    EXPECT_EQ(runtime.activeSceneName(), "Map");
    ASSERT_TRUE(music) << "it goes along while it fades";
    EXPECT_EQ(music->fadeType, TFadeAudioType::FadeOut);
}

// The panel waits, drops in from above and settles at its place; then each star earned lands
// with its burst, and the buttons come alive.
TEST_F(Results, TheOpeningDropsThePanelInAndLetsTheEarnedStarsLand)
{
    for (int stars = 0; stars <= 3; ++stars) {
        SCOPED_TRACE(stars);
        DealTable({{Plain(4)}}, {5, 9});
        // Gives the line with the card bonus some text, as the coin's place depends on its width.
        game->cardsMatched = 12;
        game->multiplier = 1.5f;
        level->level = 12;
        s_Results& results = Panel();
        results.Open(stars);
        const float shadow = results.shadowRend->color().a;
        EXPECT_FLOAT_EQ(shadow, 0) << "dark only as the panel comes";
        EXPECT_FLOAT_EQ(results.alpha->Alpha(), 0);
        // Before the first frame the panel waits 5 units above its place and at 1.15 of its size.
        EXPECT_NEAR(results.panelTr->localPosition().y, s_Results::kRestY + 5, 1e-4f) << "above the screen";
        EXPECT_NEAR(results.panelTr->localScale().x, 1.15f, 1e-4f);
        EXPECT_FALSE(results.buttonContinue->gameObject().activeSelf()) << "the buttons wait";

        std::array<int, 3> burst{};
        float lowest = results.panelTr->localPosition().y;
        for (int frame = 0; frame < 600 && results.isAnimating; ++frame) {
            host.RunFrame();
            lowest = std::min(lowest, results.panelTr->localPosition().y);
            // Particles die out again, so the highest count over the whole run is kept, not the
            // count at the end.
            for (std::size_t i = 0; i < 3; ++i) burst[i] = std::max(burst[i], Burst(*results.stars[i]).particleCount());
        }
        ASSERT_FALSE(results.isAnimating);
        EXPECT_FALSE(InputClaim::BlockedFor(results.buttonContinue->gameObject()));
        EXPECT_NEAR(results.panelTr->localPosition().x, 0, 1e-4f);
        EXPECT_NEAR(results.panelTr->localPosition().y, s_Results::kRestY, 1e-3f);
        // The panel may dip below its place while settling, but by no more than 0.1.
        EXPECT_GE(lowest, s_Results::kRestY - 0.1f) << "it settles, it does not drop through";
        EXPECT_NEAR(results.panelTr->localScale().x, 1, 1e-3f);
        EXPECT_NEAR(results.panelTr->localScale().y, 1, 1e-3f);
        EXPECT_FLOAT_EQ(results.alpha->Alpha(), 1);
        EXPECT_NEAR(results.shadowRend->color().a, 0.6f, 1e-4f) << "the shadow as it was set up";
        EXPECT_TRUE(results.buttonReplay->gameObject().activeSelf());
        EXPECT_TRUE(results.buttonContinue->gameObject().activeSelf());

        const platform::TextLabel& line = *results.captionCards_value;
        const platform::Vector3 coin = results.smallCoinTr->localPosition();
        // The coin stands at the end of the text: the label's width in its own scale, less 0.4,
        // and slightly raised.
        const platform::Vector3 expected = line.transform().localPosition() +
                                           platform::Vector3{line.width() * line.transform().localScale().x - 0.4f,
                                                             0.013f, 0};
        EXPECT_NEAR(coin.x, expected.x, 1e-4f);
        EXPECT_NEAR(coin.y, expected.y, 1e-4f);
        // With an empty line the coin could match the formula above by standing at the start.
        EXPECT_GT(line.width(), 1) << "the line was filled before the coin was placed";

        for (std::size_t i = 0; i < 3; ++i) {
            const bool earned = static_cast<int>(i) < stars;
            const platform::SpriteRenderer& star = *results.stars[i];
            EXPECT_EQ(star.gameObject().activeSelf(), earned) << "star " << i;
            // A star that was not earned must not burst unseen either.
            EXPECT_EQ(burst[i], earned ? s_Results::kStarParticles : 0) << "star " << i;
            if (!earned) continue;
            EXPECT_FLOAT_EQ(star.color().a, 1);
            EXPECT_NEAR(star.transform().localScale().x, 3.2f, 1e-4f) << "back at its own size";
        }
        // Open works once per panel, so the next star count gets a new game, and the fixture's
        // pointers are renewed with it.
        platform::Destroy(&game->gameObject());
        host.RunFrame();
        game = platform::Instantiate(MakeGameTemplate())->GetComponent<s_Game>();
        level = game->sLevel.get();
        deck = game->sDeck.get();
    }
}

// A button lets the panel fall away to below the screen before it leads on; the shadow fades
// with it only where the next thing shows over this table.
TEST_F(Results, TheClosingLetsThePanelFallAwayThenLeadsOn)
{
    runtime.RegisterScene("Map", [](platform::Scene&) {});
    s_Templates::instance->pGame = MakeGameTemplate();
    struct Case {
        const char* button;
        // A pointer to the button's method lets both buttons run through the same checks.
        void (s_Results::*press)();
        bool keepsShadow;
    };
    // The map last: it leaves this screen.
    for (const Case& c : {Case{"replay", &s_Results::Replay, false}, Case{"map", &s_Results::Map, true}}) {
        SCOPED_TRACE(c.button);
        Finish(1);
        s_Results& results = Panel();
        const float restY = results.panelTr->position().y;
        // The state at the moment of closing. It is taken inside the callback because after a
        // replay the panel may be gone by the time the loop looks.
        struct AtClose {
            float y, alpha, shadow;
        };
        std::optional<AtClose> closed;
        results.panel->onClosed.push_back([&results, &closed] {
            closed = AtClose{results.panelTr->position().y, results.alpha->Alpha(), results.shadowRend->color().a};
        });
        // Tells whether the panel still exists. The plain reference must not be used after a
        // replay has destroyed it.
        const platform::Ref<s_Results> panel(&results);
        (results.*c.press)();
        EXPECT_TRUE(results.isAnimating);
        float highest = restY;
        for (int frame = 0; frame < 600 && !closed; ++frame) {
            host.RunFrame();
            // The frame just run may have removed the panel, hence the check before the read.
            if (panel) highest = std::max(highest, results.panelTr->position().y);
        }
        ASSERT_TRUE(closed) << "the panel gave up its claim at the end of its fall";
        EXPECT_GT(highest, restY + 0.1f) << "it rises a little before it falls";
        // The fall ends at a world height of -10, with the panel itself fully transparent.
        EXPECT_NEAR(closed->y, -10, 1e-3f);
        EXPECT_FLOAT_EQ(closed->alpha, 0);
        // The map keeps the shadow at its full 0.6, as its own fade comes over it; the replay
        // clears it.
        EXPECT_NEAR(closed->shadow, c.keepsShadow ? 0.6f : 0, 1e-4f);
        if (c.keepsShadow) {
            ASSERT_TRUE(panel);
            EXPECT_TRUE(results.shadowRend->gameObject().activeInHierarchy()) << "the map's fade comes over it";
            for (int frame = 0; frame < 240 && runtime.activeSceneName() != "Map"; ++frame) host.RunFrame();
            EXPECT_EQ(runtime.activeSceneName(), "Map");
        } else {
            EXPECT_FALSE(panel) << "the level was built again";
            ASSERT_TRUE(s_Game::instance);
            // The replay has built a new game by itself; the next case deals on that one.
            game = s_Game::instance.get();
            level = game->sLevel.get();
            deck = game->sDeck.get();
        }
    }
}

// The profile cannot be written: the level's lines show with a notice that the progress is
// not kept, and the buttons still lead on.
TEST_F(Results, AFailedSaveShowsANoticeAndPlayGoesOn)
{
    s_TextData::results_saveFailed.text = "not saved";
    std::filesystem::remove_all(s_SaveData::SaveFolder());
    std::filesystem::create_directories(s_SaveData::SaveFolder().parent_path());
    // A plain file now bears the folder's name, so nothing can be written below it. The parent is
    // created first, or this write would have no place to go.
    ASSERT_TRUE(platform::Files::WriteText(s_SaveData::SaveFolder(), "in the way"));
    s_Templates::instance->pGame = MakeGameTemplate();
    Finish(3);
    s_Results& results = Panel();
    EXPECT_TRUE(results.saveFailed);
    ASSERT_TRUE(results.captionSaveFailed->gameObject().activeInHierarchy());
    EXPECT_EQ(results.captionSaveFailed->text(), "not saved");
    EXPECT_EQ(LevelEntry(3), 4) << "the level is booked in play all the same";
    const s_Game* played = game;
    results.Replay();
    // The failed save must not hold up the replay, so the loop waits for a game other than the one
    // played.
    for (int frame = 0; frame < 240 && s_Game::instance.get() == played; ++frame) host.RunFrame();
    EXPECT_NE(s_Game::instance.get(), played) << "the replay goes on";
}

TEST_F(Results, ASavedProfileShowsNoNotice)
{
    Finish(3);
    EXPECT_FALSE(Panel().saveFailed);
    // The counterpart to the test before: the notice has to stay hidden when the save succeeds.
    EXPECT_FALSE(Panel().captionSaveFailed->gameObject().activeSelf());
}

} // namespace

TEST_F(Results, TheStatisticsCountTheLevelAndWhetherItsTableWasCleared)
{
    s_Player::New("Tester", "");
    DealTable({{Plain(4)}}, {5, 9, 10, 11});
    game->cardsMatched = 6;
    // Set by hand, as no card is played here; Open is what carries these figures into the
    // statistics.
    game->bestCombo = 5;
    Panel().Open(2); // a card is left: passed, not cleared
    // The figures are kept by difficulty, so they are read for the one in the profile.
    const TPlayStatistics& figures = s_Statistics::Of(s_Player::saveData.difficulty);
    EXPECT_EQ(figures.levelsPlayed, 1);
    EXPECT_EQ(figures.levelsCleared, 0);
    EXPECT_EQ(figures.cardsPlayed, 6);
    EXPECT_EQ(figures.bestCombo, 5);
    // The statistics have a file of their own, whose path is derived from that of the profile.
    EXPECT_TRUE(platform::Files::FileExists(s_Statistics::FileFor(s_SaveData::FirstProfilePath())));
}
