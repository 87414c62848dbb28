/*
 * Steps simulated time through the playlist player and the map's ambient loops, checking volumes
 * and positions between steps. A player starts as it is created, fades in, moves on through its
 * tracks and, when faded out, saves its place and goes. Saved places and the two mode flags are
 * static, so a test sets them before the call that reads them. The map loops multiply a volume
 * taken from the scroll position by one common fade.
 */
#include "audio/AudioFixture.h"
#include "audio/s_MusicAndAmbience.h"
#include "audio/s_mapAmbience.h"
#include "platform/scene/GameObject.h"

namespace {

class MusicTest : public AudioTest {
protected:
    // The second argument is the length in seconds; the time steps in the tests below are worked
    // out from 3, 4 and 5.
    std::vector<platform::AudioClipPtr> playlist{Clip("first", 3), Clip("second", 4), Clip("third", 5)};

    s_MusicAndAmbience* Playlist() { return s_MusicAndAmbience::Create(playlist, Clip("wind", 10)); }
};

TEST_F(MusicTest, FadesInOverFourSecondsAndOutBeforeGoing)
{
    auto* music = Playlist();
    EXPECT_TRUE(music->music->isPlaying());
    EXPECT_EQ(music->music->volume(), 0);
    // 2.05 of 4 seconds gives about 0.51, inside the tolerance around 0.5.
    RunSeconds(2.05f);
    EXPECT_NEAR(music->ambience->volume(), 0.5f, 0.02f);
    RunSeconds(2.1f);
    EXPECT_EQ(music->fadeType, TFadeAudioType::Idle);
    EXPECT_EQ(music->music->volume(), 1);
    music->FadeOut();
    // Just short of the four-second fade, so the player must still exist; the next 0.3 seconds
    // carry it past the end.
    RunSeconds(3.9f);
    EXPECT_TRUE(s_MusicAndAmbience::instance);
    RunSeconds(0.3f);
    EXPECT_FALSE(s_MusicAndAmbience::instance) << "gone once silent";
}

TEST_F(MusicTest, ASingleTrackLoopsWithNoWatcher)
{
    auto* music = s_MusicAndAmbience::Create({Clip("only", 2)}, nullptr);
    EXPECT_EQ(music->count, 1);
    EXPECT_TRUE(music->music->loop());
    // Half a second before the end of a 2-second clip, so the run below crosses the end and only
    // looping keeps it playing.
    music->music->SetTime(1.5f);
    RunSeconds(2);
    EXPECT_FALSE(music->isWaitinfForTrackEnd);
    EXPECT_TRUE(music->music->isPlaying());
}

TEST_F(MusicTest, TheNextTrackFollowsAfterTheGap)
{
    auto* music = Playlist();
    // Leaves 0.5 seconds of the 3-second clip. The checks then fall 2.1, 3.1 and 6.1 seconds
    // later: waiting, silent, and on the second track, which at 4 seconds long cannot have ended
    // yet.
    music->music->SetTime(2.5f);
    RunSeconds(2.1f);
    EXPECT_TRUE(music->isWaitinfForTrackEnd);
    RunSeconds(1.0f);
    EXPECT_FALSE(music->music->isPlaying()) << "silence between tracks";
    RunSeconds(3.0f);
    EXPECT_FALSE(music->isWaitinfForTrackEnd);
    EXPECT_EQ(music->musicIndex, 1);
    EXPECT_EQ(music->music->clip(), playlist[1]);
    EXPECT_TRUE(music->music->isPlaying());
}

TEST_F(MusicTest, LeavingInTheGapSavesTheNextTrackFromItsStart)
{
    auto* music = Playlist();
    // Only the index moves; the source still holds the first clip, so 2.5 is again half a second
    // before its end. The track after 2 would be 3, which wraps to 0.
    music->musicIndex = 2;
    music->music->SetTime(2.5f);
    RunSeconds(3.5f);
    ASSERT_TRUE(music->isWaitinfForTrackEnd);
    // The place is saved by this call itself, as no frame runs before the check.
    music->FadeOut();
    ASSERT_EQ(s_MusicAndAmbience::savedMusic.size(), 1u);
    EXPECT_EQ(s_MusicAndAmbience::savedMusic[0].index, 0) << "wraps past the last track";
    EXPECT_EQ(s_MusicAndAmbience::savedMusic[0].time, 0);
}

TEST_F(MusicTest, ReturningResumesWhereTheSceneWasLeft)
{
    s_MusicAndAmbience::savedMusic = {{"elsewhere", 2, 1}, {"", 1, 2.5f}};
    auto* music = Playlist();
    EXPECT_EQ(music->musicIndex, 1);
    EXPECT_EQ(music->music->clip(), playlist[1]);
    EXPECT_NEAR(music->music->time(), 2.5f, 0.1f);
    music->music->SetTime(3.25f);
    music->FadeOut();
    EXPECT_EQ(s_MusicAndAmbience::savedMusic.size(), 2u) << "one entry per scene";
    EXPECT_NEAR(s_MusicAndAmbience::savedMusic[1].time, 3.25f, 0.1f);
    // Lets the four-second fade finish, so the old player is gone before another is created.
    RunSeconds(4.2f);

    // A time past its clip (a damaged entry) starts the track over.
    s_MusicAndAmbience::savedMusic[1] = {"", 0, 60};
    EXPECT_LT(Playlist()->music->time(), 0.1f);
}

TEST_F(MusicTest, AFreshSceneStartsAtTheTopAndARestartInPlaceKeepsTheMusic)
{
    s_MusicAndAmbience::savedMusic = {{"elsewhere", 2, 1}};
    auto* music = Playlist();
    EXPECT_EQ(music->musicIndex, 0);
    EXPECT_LT(music->music->time(), 0.1f);
    // The first fade must be over, or a volume of 1 could not show that no second one began.
    RunSeconds(4.1f);
    music->music->SetTime(1.75f);
    // The flag serves one start: StartPlaying clears it, so a later start is free to restore
    // again.
    s_MusicAndAmbience::dontRestoreMusic = true;
    music->StartPlaying();
    EXPECT_FALSE(s_MusicAndAmbience::dontRestoreMusic);
    EXPECT_EQ(music->music->volume(), 1) << "no new fade";
    EXPECT_GT(music->music->time(), 1.7f);
}

TEST_F(MusicTest, TheBuildingScreenHandlesOnlyTheAmbience)
{
    // Set before the player is created, since creation already decides whether the music is
    // handled.
    s_MusicAndAmbience::buildingScreenActive = true;
    auto* music = Playlist();
    EXPECT_TRUE(music->onlyAmbience);
    EXPECT_FALSE(music->music->isPlaying());
    RunSeconds(1);
    // One second into a four-second fade is about 0.25.
    EXPECT_GT(music->ambience->volume(), 0.2f);
    EXPECT_EQ(music->music->volume(), 1) << "left alone";
}

TEST(MapAmbience, ALoopSwellsFromTheEndsOfItsRange)
{
    struct Case {
        float pos;
        float volume;
    };
    // The range is written high end first. Position 11 is one unit inside the low end and gives
    // 0.3, 19 mirrors it at the high end, and 9 and 21 lie outside and give 0.
    for (const Case c : {Case{9, 0}, Case{10, 0}, Case{11, 0.3f}, Case{15, 1}, Case{19, 0.3f}, Case{21, 0}})
        EXPECT_NEAR(s_mapAmbience::VolumeAt({20, 10}, c.pos), c.volume, 1e-5f) << c.pos;
}

TEST_F(MusicTest, TheMapLoopsFadeInAtTheScrollPosition)
{
    auto* object = platform::GameObject::Create("map");
    auto* map = object->AddComponent<s_mapAmbience>();
    for (size_t i = 0; i < 4; ++i) {
        auto* source =
            platform::GameObject::Create("loop", &object->transform())->AddComponent<platform::AudioSource>();
        source->SetClip(Clip("loop", 5));
        source->SetLoop(true);
        map->ambiences[i] = source;
        // The ranges run downwards and meet at their ends: 20 to 10, 10 to 0, 0 to -10, -10 to
        // -20. Position 11 therefore lies in the first alone.
        map->poses[i] = {20.0f - 10.0f * static_cast<float>(i), 10.0f - 10.0f * static_cast<float>(i)};
    }
    RunSeconds(1);
    EXPECT_TRUE(map->ambiences[0]->isPlaying());
    map->UpdateAtPos(11);
    EXPECT_NEAR(map->commonVolume, 0.5f, 0.02f);
    // Half-way through the fade this is 0.3 * 0.5, about 0.15; once the common volume reaches 1
    // the full 0.3 remains.
    EXPECT_NEAR(map->ambiences[0]->volume(), 0.3f * map->commonVolume, 1e-4f);
    EXPECT_EQ(map->ambiences[2]->volume(), 0);
    RunSeconds(1.1f);
    EXPECT_EQ(map->fadeType, TFadeAudioType::Idle);
    EXPECT_NEAR(map->ambiences[0]->volume(), 0.3f, 1e-4f);
    // Fading out is quicker than fading in: 1.1 seconds reach silence, while one second of fading
    // in gave only half volume.
    map->fadeType = TFadeAudioType::FadeOut;
    RunSeconds(1.1f);
    EXPECT_EQ(map->ambiences[0]->volume(), 0);
}

} // namespace
