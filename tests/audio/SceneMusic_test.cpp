/*
 * Checks which music and ambience each scene gets, and how one scene's music hands over to the
 * next. The first test runs a table of scenes through SceneMusic::Add and compares the tracks of
 * all rows with the soundtrack list. The second changes between two bare scenes through s_Fade and
 * follows the leaving music object, the static savedMusic and the current instance until the first
 * scene is back at its old place.
 */
#include "audio/AudioFixture.h"
#include "audio/SceneMusic.h"
#include "audio/s_MusicAndAmbience.h"
#include "platform/io/Log.h"
#include "startup/s_Fade.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

class SceneMusicTest : public AudioTest {
protected:
    // The names of a music object's playlist and ambience, as the files are called.
    static std::vector<std::string> Tracks(const s_MusicAndAmbience& music)
    {
        std::vector<std::string> names;
        // Without a playlist the single piece sits on the source itself, so its name is read
        // there; that source must have a clip.
        if (music.musicClips.empty()) names.push_back(music.music->clip()->Name());
        for (const auto& clip : music.musicClips) names.push_back(clip->Name());
        return names;
    }
};

TEST_F(SceneMusicTest, EveryScreenWithMusicPlaysItsOwnPieceOverItsAmbience)
{
    struct Case {
        const char* scene;
        std::vector<std::string> tracks;
        const char* ambience;
    };
    // A null ambience means that none is expected. Changing a scene's music means changing its row
    // here.
    const std::vector<Case> cases{
        {"MainMenu", {"music_velmoria"}, nullptr},
        {"Map", {"music_the_old_road"}, nullptr},
        {"Location_0", {"music_homecoming", "music_lanterns"}, "ambience_location_0"},
        {"Location_1", {"music_the_spiders_wood", "music_lanterns"}, "ambience_location_1"},
        {"Location_2", {"music_stone_and_root", "music_lanterns"}, "ambience_location_2"},
        {"Location_3", {"music_the_old_road", "music_lanterns"}, "ambience_location_3"},
        {"Location_4", {"music_mist_over_the_marsh", "music_lanterns"}, "ambience_location_4"},
        {"Location_5", {"music_mist_over_the_marsh", "music_lanterns"}, "ambience_location_5"},
        {"Location_6", {"music_velmoria", "music_lanterns"}, "ambience_location_6"},
    };
    // Opened before the first Add, so the check after the loops covers the loading of every row.
    platform::Log::Capture log;
    std::set<std::string> heard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        s_MusicAndAmbience* music = SceneMusic::Add(c.scene);
        ASSERT_TRUE(music);
        EXPECT_EQ(Tracks(*music), c.tracks);
        const auto& ambience = music->ambience->clip();
        EXPECT_EQ(ambience ? ambience->Name() : "none", c.ambience ? c.ambience : "none");
        const bool location = std::string_view(c.scene).starts_with("Location_");
        EXPECT_EQ(music->music->isPlaying(), !location) << "a location's game screen starts its music";
        music->StartPlaying();
        EXPECT_TRUE(music->music->isPlaying());
        heard.insert(c.tracks.begin(), c.tracks.end());
        platform::Destroy(&music->gameObject());
    }
    // Scenes that get no music object, among them a location number past the table and the bare
    // prefix without a number.
    for (const char* scene : {"ChangeResolution", "SplashScreen", "Loading", "Location_7", "Location"})
        EXPECT_FALSE(SceneMusic::Add(scene)) << scene;
    EXPECT_FALSE(log.Contains("sound ", platform::LogLevel::Error)) << "every file is there and reads";

    // The soundtrack is every piece the screens play, each once.
    std::set<std::string> soundtrack;
    for (std::string_view file : SceneMusic::Soundtrack())
        soundtrack.insert(std::filesystem::path(file).stem().string());
    EXPECT_EQ(soundtrack, heard);
    // The set drops repeats, so equal sizes prove that the list names no piece twice.
    EXPECT_EQ(soundtrack.size(), SceneMusic::Soundtrack().size());
}

TEST_F(SceneMusicTest, AChangeOfScreenFadesTheMusicOutUnderTheNext)
{
    runtime.RegisterScene("First",
                          [this](platform::Scene&) { s_MusicAndAmbience::Create({Clip("first", 60)}, nullptr); });
    runtime.RegisterScene("Second",
                          [this](platform::Scene&) { s_MusicAndAmbience::Create({Clip("second", 60)}, nullptr); });
    runtime.LoadScene("First");
    // Long enough for the first music to fade in fully, which the volume check below relies on.
    RunSeconds(4.2f);
    s_MusicAndAmbience* first = s_MusicAndAmbience::instance.get();
    ASSERT_TRUE(first);
    // The reference turns empty when its object is destroyed, so the end of the fade can be seen
    // without touching a dead object.
    const platform::Ref<s_MusicAndAmbience> leaving = first;
    EXPECT_EQ(first->volumeCounter, 1);
    // A place well away from the start, so that music resumed later can be told from music begun
    // afresh.
    first->music->SetTime(12);

    s_MusicAndAmbience::dontRestoreMusic = true; // as a replay on the first screen leaves it
    s_Fade::ChangeScene("Second", 2, false);
    // Half a second of the cover fading out, then the change.
    RunSeconds(0.75f);
    // Of the 0.75 seconds about a quarter is left after the change: enough for the old music to be
    // quieter, too little for it to be gone.
    EXPECT_EQ(runtime.activeSceneName(), "Second");
    ASSERT_TRUE(leaving) << "kept across the change while it fades";
    EXPECT_EQ(leaving->fadeType, TFadeAudioType::FadeOut);
    EXPECT_LT(leaving->volumeCounter, 1);
    ASSERT_EQ(s_MusicAndAmbience::savedMusic.size(), 1u);
    EXPECT_EQ(s_MusicAndAmbience::savedMusic[0].scene, "First");
    EXPECT_NEAR(s_MusicAndAmbience::savedMusic[0].time, 12, 0.2f) << "where it stood when the change began";
    ASSERT_TRUE(s_MusicAndAmbience::instance);
    EXPECT_EQ(s_MusicAndAmbience::instance->music->clip()->Name(), "second");
    EXPECT_TRUE(s_MusicAndAmbience::instance->music->isPlaying()) << "a replay's flag stays on its own screen";
    RunSeconds(4);
    EXPECT_FALSE(leaving) << "gone once silent";
    EXPECT_TRUE(s_MusicAndAmbience::instance) << "the new screen's music stays";

    // Back on the first screen, its music goes on where it was left.
    s_Fade::ChangeScene("First", 2, false);
    RunSeconds(0.6f);
    // The change takes half of the 0.6 seconds' run plus a little more; about 0.1 seconds of play
    // follow it, so a place saved near 12 now reads about 12.1.
    EXPECT_NEAR(s_MusicAndAmbience::instance->music->time(), 12.1f, 0.2f);
}

} // namespace
