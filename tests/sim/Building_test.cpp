/*
 * Plays the building side of the campaign through the simulated game: text commands go in with Do,
 * and State() is read back as JSON. Most checks win a one-card level to reach location 0's
 * building screen, set the mana, then buy and compare the screen with the profile. Others write
 * the profile's stored counts before a scene is loaded. Player data and the screen are shared
 * singletons, so a helper's write is seen by the commands that follow.
 */
#include "SimFixture.h"

#include "campaign/awards/s_Awards.h"
#include "campaign/building/s_BuildButton.h"
#include "campaign/building/s_BuildEffect.h"
#include "campaign/building/s_BuildStage.h"
#include "campaign/building/s_Building.h"
#include "campaign/building/s_BuildingScreen.h"
#include "campaign/building/s_preBuildPanel.h"
#include "campaign/location/LocationPlans.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "profile/s_Player.h"
#include "table/game/GameScreens.h"
#include "table/game/s_Game.h"
#include "ui/dialogs/s_Dialog.h"
#include "ui/messages/s_Message.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <cstdlib>

namespace {

// ToBuildingScreen has to run before SetMana, BuildEverything or BuildWatchingStages, because all
// three depend on s_BuildingScreen::instance.
class BuildingTest : public SimTest {
protected:
    // Level 0 cleared from a new profile: Continue leads to location 0's building screen.
    void ToBuildingScreen()
    {
        Do("profile new");
        // The layout is a single 3 with a 2 and a 4 to play it on, so the one click that follows
        // clears the level.
        Do("level-file " + Write(Table({At(0, 1.5f, 3)}, {2, 4})).string() + " 0");
        Do("click 0 0");
        Do("wait-idle");
        Do("results continue");
        ASSERT_EQ(State()["buildings"]["shown"], true);
    }
    static int Mana() { return s_Player::CurrentData()->mana; }
    // Every group of every stage of location 0, in order, with just the mana it costs.
    void BuildEverything()
    {
        // The exact sum doubles as a check: a price charged wrongly leaves mana over or stops a
        // later purchase.
        SetMana(LocationPlans::Price(LocationPlans::Of(0)));
        for (int bought = 0; !State()["buildings"]["completed"].get<bool>(); ++bought) {
            // Stops a loop that would otherwise not end: with N buildings the last good pass has
            // bought at N - 1, and reaching N without completion fails the test.
            ASSERT_LT(bought, LocationPlans::Buildings(LocationPlans::Of(0)));
            const auto stage = State()["buildings"]["currentStage"].get<std::size_t>();
            const auto groups = State()["buildings"]["stages"][stage]["groups"];
            for (std::size_t g = 0; g < groups.size(); ++g)
                if (!groups[g]["price"].is_null()) {
                    Do("build " + std::to_string(g));
                    // A finished stage's dialogue is clicked through.
                    sim->FinishDialogs();
                    break;
                }
        }
    }
    // Buys the shown button of group iGroup and runs frames until the screen is back; true
    // when a stage's completion effect played meanwhile.
    bool BuildWatchingStages(int iGroup)
    {
        s_BuildingScreen& screen = *s_BuildingScreen::instance;
        // DoBuild is called directly, so the frames are run one by one below and an effect that
        // comes and goes can be caught.
        screen.DoBuild(*screen.ShownButtons()[static_cast<std::size_t>(iGroup)]);
        bool played = false;
        // The test for frame 0 lets the loop start even if the screen still counts as idle right
        // after the purchase; 1200 frames is the limit for a screen that does not settle.
        for (int frame = 0; frame < 1200 && (frame == 0 || !screen.IsIdle()); ++frame) {
            // Sampled before each frame is run and kept once true, so an effect that has ended by
            // the return still counts.
            for (const auto& stage : screen.stages) played = played || stage->IsEffectRunning();
            if (s_Dialog::IsOpen()) sim->FinishDialogs();
            Do("frames 1");
        }
        // Tells a finished wait from one that ran into the frame limit. It is EXPECT because
        // ASSERT needs a function returning void.
        EXPECT_TRUE(screen.IsIdle());
        return played;
    }
    static void SetMana(int iMana)
    {
        s_Player::CurrentData()->mana = iMana;
        // The buttons are brought into line with the new mana here; the write to the profile alone
        // does not touch them.
        s_BuildingScreen::instance->UpdateBuildProgress();
    }
};

TEST_F(BuildingTest, TheFirstLevelsManaBuildsTheFirstBuilding)
{
    ToBuildingScreen();
    const auto before = State()["buildings"];
    EXPECT_EQ(before["currentStage"], 0);
    // Points into before, which is a copy, so the price read after the purchase is still the one
    // that was asked.
    const auto& first = before["stages"][0]["groups"][0];
    EXPECT_EQ(first["bought"], 0);
    EXPECT_EQ(first["enabled"], true);
    const int mana = Mana();
    EXPECT_GE(mana, first["price"].get<int>());

    Do("build 0");
    const auto after = State()["buildings"];
    EXPECT_EQ(after["stages"][0]["groups"][0]["bought"], 1);
    EXPECT_EQ(Mana(), mana - first["price"].get<int>());
    EXPECT_EQ(s_Player::ThisBuildingUpgradesWereMade(0), 1);
    EXPECT_EQ(after["shown"], true);
}

TEST_F(BuildingTest, ShortManaGreysTheButtonAndItsPrice)
{
    ToBuildingScreen();
    SetMana(0);
    const s_BuildingScreen& screen = *s_BuildingScreen::instance;
    const s_BuildButton* button = screen.ShownButtons().front();
    EXPECT_EQ(State()["buildings"]["stages"][0]["groups"][0]["enabled"], false);
    EXPECT_EQ(button->PriceColor(), screen.naPriceColor);
    EXPECT_FALSE(button->iconObj->activeSelf());
    EXPECT_TRUE(button->iconObj_gs->activeSelf());
    EXPECT_EQ(button->manaSprRend->sprite(), screen.spriteMana_gs);
    EXPECT_NE(Refused("build 0").find("more mana"), std::string::npos);

    SetMana(100);
    EXPECT_EQ(button->PriceColor(), screen.defaultPriceColor);
    EXPECT_TRUE(button->iconObj->activeSelf());
}

TEST_F(BuildingTest, TheLastButtonCompletesTheLocationAndOpensTheNext)
{
    ToBuildingScreen();
    BuildEverything();
    const auto done = State()["buildings"];
    // 99999 is what lowestPrice reads once no button is left to buy.
    EXPECT_EQ(done["lowestPrice"], 99999);
    for (const auto& stage : done["stages"]) EXPECT_EQ(stage["completed"], true);
    // BuildEverything gave the plan's full price, so zero shows that the purchases add up to it.
    EXPECT_EQ(Mana(), 0);
    EXPECT_EQ(s_Message::OpenName(), TMessageName::LocationComplete);
    EXPECT_TRUE((*s_Player::CurrentData()->locationsCompleted)[0]);
    // With the first 40 levels passed, the next location is the player's.
    for (int level = 0; level < 40; ++level) (*s_Player::CurrentData()->levels)[static_cast<std::size_t>(level)] = 1;
    EXPECT_EQ(s_Player::GetLastOpenedLocation(0), 1);
}

TEST_F(BuildingTest, OnlyThePurchaseThatFinishesAStagePlaysItsEffect)
{
    ToBuildingScreen();
    SetMana(100);
    // Stage 0 takes three purchases, two from group 0 and one from group 1; these first two leave
    // it unfinished.
    EXPECT_FALSE(BuildWatchingStages(0));
    EXPECT_FALSE(BuildWatchingStages(0));
    // The last of stage 0, then the first of stage 1 on the same visit.
    EXPECT_TRUE(BuildWatchingStages(1));
    EXPECT_EQ(State()["buildings"]["currentStage"], 1);
    // Stage 0 stays complete, yet its effect must not play again for a purchase in stage 1.
    EXPECT_FALSE(BuildWatchingStages(0));
}

TEST_F(BuildingTest, ClosingTheLocationsMessageRollsTheCreditsOnceTheCampaignIsDone)
{
    ToBuildingScreen();
    (*s_Player::saveData.completedDifficulties)[0] = true;
    BuildEverything();
    // BuildEverything leaves the LocationComplete message open, and the flag has to wait until
    // that is closed.
    EXPECT_FALSE(s_Player::exitToCredits);
    s_Message::Close();
    Do("frames 2");
    EXPECT_TRUE(s_Player::exitToCredits);
    // Through the slow fade and the loading screen.
    for (int frame = 0; frame < 600 && State()["scene"] != "MainMenu"; ++frame) Do("frames 1");
    EXPECT_EQ(State()["scene"], "MainMenu");
}

TEST_F(BuildingTest, AFullyBuiltLocationCountsAsCompleted)
{
    Do("profile new");
    const TLocationPlan& plan = LocationPlans::Of(0);
    // A reference into the profile, filled before the level is loaded because the load works out
    // completion from it.
    auto& stored = (*s_Player::CurrentData()->buildings)[0];
    stored.emplace();
    for (const auto& stage : plan.stages) {
        // The outer list has one entry per stage and the inner one number per group, the buttons
        // bought: groups of 2 and 1 buttons are stored as {2, 1}.
        auto& groups = stored->emplace_back(std::vector<std::int32_t>());
        for (const auto& group : stage.groups) groups->push_back(static_cast<std::int32_t>(group.buttons.size()));
    }
    Do("level-file " + Write(Table({At(0, 1.5f, 3)}, {2, 4})).string() + " 0");
    // No purchase was made on this path, so completion was derived from the stored counts alone.
    EXPECT_EQ(State()["buildings"]["completed"], true);
    EXPECT_TRUE((*s_Player::CurrentData()->locationsCompleted)[0]);
}

TEST_F(BuildingTest, AStoredLayoutOfOtherCountsStartsTheLocationAfresh)
{
    Do("profile new");
    auto& stored = (*s_Player::CurrentData()->buildings)[0];
    // Two stages of three groups, each with five bought, is a shape that must not match the plan
    // for location 0.
    stored = std::vector<std::optional<std::vector<std::int32_t>>>(2, std::vector<std::int32_t>{5, 5, 5});
    Do("level-file " + Write(Table({At(0, 1.5f, 3)}, {2, 4})).string() + " 0");
    const auto state = State()["buildings"];
    EXPECT_EQ(state["currentStage"], 0);
    for (const auto& stage : state["stages"])
        for (const auto& group : stage["groups"]) EXPECT_EQ(group["bought"], 0);
    // stored still refers to the profile's entry, so this shows that the load rewrote the saved
    // layout and not only the screen's.
    EXPECT_EQ(stored->size(), LocationPlans::Of(0).stages.size());
}

} // namespace

namespace {

// With VELMORIA_BUILDING_PNG=FILE the harbour is drawn half built, a building rising, with
// VELMORIA_BUILDING_PANEL_PNG=FILE with its panels back; with VELMORIA_AWARDS_PNG=FILE the
// awards panel with some medals earned, with VELMORIA_AWARD_NOTICE_PNG=FILE a new medal's notice
// over it.
TEST_F(BuildingTest, PicturesOfTheScreens)
{
    const char* building = std::getenv("VELMORIA_BUILDING_PNG");
    const char* panels = std::getenv("VELMORIA_BUILDING_PANEL_PNG");
    const char* awards = std::getenv("VELMORIA_AWARDS_PNG");
    const char* notice = std::getenv("VELMORIA_AWARD_NOTICE_PNG");
    if (building || panels || awards || notice) s_TextData::LoadTexts();
    ToBuildingScreen();
    SetMana(60);
    for (const char* command : {"build 0", "build 1", "build 0", "build 0", "build 1", "build 2", "build 1"}) {
        Do(command);
        sim->FinishDialogs();
    }
    s_BuildingScreen& screen = *s_BuildingScreen::instance;
    s_BuildButton* rising = screen.ShownButtons().front();
    ASSERT_NE(rising, nullptr);
    screen.DoBuild(*rising);
    const s_BuildEffect* effect = rising->Target()->sBuildEffect.get();
    // Both conditions are needed: the picture is to show an effect that is under way and more than
    // 55 percent through.
    for (int frame = 0; frame < 600 && !(effect->IsRunning() && effect->Progress() > 0.55f); ++frame) Do("frames 1");
    EXPECT_TRUE(effect->IsRunning());
    const auto save = [this](const char* file) {
        auto canvas = platform::Canvas::Offscreen(1920, 1080);
        platform::SceneRenderer().Render(sim->runtime().activeScene(), *canvas);
        ASSERT_TRUE(canvas->ReadPixels().SavePng(file));
    };
    if (building) save(building);
    for (int frame = 0; frame < 1200 && !screen.IsIdle(); ++frame) Do("frames 1");
    if (panels) save(panels);
    auto& data = *s_Player::CurrentData();
    data.cardsUntied = 230;
    data.jokerUsed = 4;
    data.manaCollected = 480;
    data.coinsCollected = 160000;
    s_Player::saveData.maxCombo = 12;
    Do("awards open");
    const auto state = State()["awards"];
    EXPECT_EQ(state[5]["value"], 160000);
    if (awards) save(awards);
    // The notice of the medals just reached comes down over the panel.
    s_Awards::CheckForNewAwards();
    Do("frames 40");
    if (notice) save(notice);
}

// With VELMORIA_LOCATIONS_PNG=DIR each location is drawn fully built, in building mode, as
// DIR/location-K.png.
TEST_F(BuildingTest, PicturesOfTheLocations)
{
    const char* folder = std::getenv("VELMORIA_LOCATIONS_PNG");
    if (!folder) GTEST_SKIP() << "no VELMORIA_LOCATIONS_PNG";
    s_TextData::LoadTexts();
    Do("profile new");
    for (int k = 0; k < LocationPlans::kLocations; ++k) {
        auto& stored = (*s_Player::CurrentData()->buildings)[static_cast<std::size_t>(k)];
        stored.emplace();
        for (const auto& stage : LocationPlans::Of(k).stages) {
            auto& groups = stored->emplace_back(std::vector<std::int32_t>());
            for (const auto& group : stage.groups)
                groups->push_back(static_cast<std::int32_t>(group.buttons.size() - 1));
        }
        // Has to be set before the scene is loaded for it to open in building mode.
        s_Game::buildingMode = true;
        sim->runtime().LoadScene(LocationScreenName(k));
        Do("frames 90");
        auto canvas = platform::Canvas::Offscreen(1920, 1080);
        platform::SceneRenderer().Render(sim->runtime().activeScene(), *canvas);
        ASSERT_TRUE(canvas->ReadPixels().SavePng(std::string(folder) + "/location-" + std::to_string(k) + ".png"));
    }
}

} // namespace

namespace {

// Tab walks the building screen's buttons from the first build button; Enter presses it.
TEST_F(BuildingTest, TheKeyboardReachesTheBuildButtons)
{
    ToBuildingScreen();
    SetMana(100);
    s_BuildingScreen& screen = *s_BuildingScreen::instance;
    Do("key Tab");
    const s_BuildButton* first = screen.ShownButtons().front();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(screen.focus.Focused(), first->button.get());
    Do("key Return");
    Do("frames 60");
    // A missing preBuildPanel becomes null here, so the ASSERT reports it where a plain
    // dereference would crash.
    const s_Panel* weighing = screen.preBuildPanel ? screen.preBuildPanel->panel.get() : nullptr;
    ASSERT_NE(weighing, nullptr);
    EXPECT_TRUE(weighing->IsOpen());
}

} // namespace
