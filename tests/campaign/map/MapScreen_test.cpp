#include "ui/UiFixture.h"

#include "campaign/map/MapScreen.h"
#include "campaign/map/s_Map.h"
#include "campaign/map/s_mapLevel.h"
#include "campaign/map/s_pathLine.h"
#include "campaign/map/s_pathLineAnimation.h"
#include "platform/io/Paths.h"
#include "profile/s_Player.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>

#include <string>

namespace {

// The map screen of a profile with the first 100 levels passed, opened and shown.
class MapScreenTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        platform::Paths::SetGameDataFolder(VELMORIA_SOURCE_ASSETS);
        s_Player::New("Player", "");
        auto& levels = *s_Player::CurrentData()->levels;
        for (int i = 0; i < 100; ++i) levels[static_cast<std::size_t>(i)] = 2;
        // The map opens on the front level.
        s_Player::CurrentData()->lastLevel = 100;
        RegisterMapScreen(runtime);
        ASSERT_TRUE(runtime.LoadScene(std::string(s_Map::kScreen)));
        Frames(1);
        map = s_Map::instance.get();
        ASSERT_NE(map, nullptr);
        // The opening show takes two seconds.
        Frames(150);
        ASSERT_FALSE(map->Animating());
    }
    void TearDown() override { platform::Paths::SetGameDataFolder({}); }

    s_Map* map = nullptr;
};

TEST_F(MapScreenTest, TheWheelScrollsWithinTheRange)
{
    for (int i = 0; i < 90; ++i) Wheel(1);
    Frames(120);
    EXPECT_FLOAT_EQ(map->Scroll(), 1);
    for (int i = 0; i < 90; ++i) Wheel(-1);
    Frames(120);
    EXPECT_FLOAT_EQ(map->Scroll(), -71);
}

TEST_F(MapScreenTest, ThePathLeadsToTheFrontLevelAndBlinksInWaves)
{
    const auto& dots = map->pathLineAnim->Pieces();
    ASSERT_FALSE(dots.empty());
    for (const s_pathLine* dot : dots) EXPECT_EQ(dot->gameObject().activeSelf(), dot->toLevel <= 100) << dot->toLevel;
    // A wave comes within six seconds and runs along the dots in view.
    bool blinked = false;
    for (int frame = 0; frame < 60 * 8 && !blinked; ++frame) {
        Frames(1);
        for (const s_pathLine* dot : dots) blinked = blinked || dot->Blinking();
    }
    EXPECT_TRUE(blinked);
}

TEST_F(MapScreenTest, AHeldArrowScrollsEveryFrameAndShrinks)
{
    const float start = map->Scroll();
    s_Button* left = map->buttonLeft.get();
    const platform::Vector3 at = left->transform().position();
    // Held still: no input event comes, yet the map moves on.
    Down({at.x, at.y});
    Frames(60);
    EXPECT_FLOAT_EQ(left->transform().localScale().x, 0.93f);
    Up({at.x, at.y});
    Frames(120);
    // 0.1 a frame, less the tenth the easing takes back.
    EXPECT_NEAR(map->Scroll(), std::min(1.0f, start + 61 * 0.09f), 0.2f);
    EXPECT_FLOAT_EQ(left->transform().localScale().x, 1);
}

TEST_F(MapScreenTest, TabWalksTheButtonsAndEnterPressesOne)
{
    int pressed = 0;
    map->playButton->onClick.push_back([&] { ++pressed; });
    // Menu, options, card backs, then play.
    for (int i = 0; i < 4; ++i) Key(platform::Key::Tab);
    EXPECT_TRUE(map->playButton->Focused());
    Key(platform::Key::Tab, true);
    EXPECT_TRUE(map->backsPanelButton->Focused());
    EXPECT_FALSE(map->playButton->Focused());
    Key(platform::Key::Tab);
    Key(platform::Key::Return);
    EXPECT_EQ(pressed, 1);
}

TEST_F(MapScreenTest, TheLevelNearestThePointerLightsUpAndTheOthersFade)
{
    s_mapLevel* front = map->Levels()[100];
    s_mapLevel* before = map->Levels()[99];
    const platform::Vector3 at = front->transform().position();
    Move({at.x, at.y});
    Frames(30);
    EXPECT_FLOAT_EQ(front->animCounter, 1);
    EXPECT_TRUE(front->levPanelTr->gameObject().activeSelf());
    EXPECT_EQ(front->levCaption->text(), "101");
    EXPECT_FLOAT_EQ(before->animCounter, 0);

    // A little nearer the level before, that one lights up instead; far from both, both fade out.
    const platform::Vector3 other = before->transform().position();
    Move({other.x + (at.x - other.x) * 0.4f, other.y + (at.y - other.y) * 0.4f});
    Frames(30);
    EXPECT_FLOAT_EQ(before->animCounter, 1);
    EXPECT_FLOAT_EQ(front->animCounter, 0);
    EXPECT_FALSE(front->levPanelTr->gameObject().activeSelf());
    Move({at.x, 4.2f});
    Frames(30);
    EXPECT_FLOAT_EQ(before->animCounter, 0);
}

} // namespace
