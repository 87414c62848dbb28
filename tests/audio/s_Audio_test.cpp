/*
 * Checks the effect catalogue and what surrounds it: stored volumes becoming mixer levels,
 * restarts of a playing effect, loose files standing in for the game's own, and pausing.
 * CatalogueTest moves the platform's roots into a temporary folder and reloads the settings, so
 * that a test's stored volumes stay apart from the user's. Tests of restarting build a source of
 * their own, while the others reach theirs through the one catalogue that s_Audio::Ensure returns.
 */
#include "audio/AudioFixture.h"
#include "audio/SoundFiles.h"
#include "audio/s_Audio.h"
#include "audio/s_MusicAndAmbience.h"
#include "platform/audio/AudioMixer.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/io/TempFolder.h"
#include "startup/s_Common.h"

#include <cmath>
#include <fstream>
#include <limits>

namespace {

using platform::AudioMixer;
using platform::MixerGroup;
namespace fs = std::filesystem;

class CatalogueTest : public AudioTest {
protected:
    TempFolder folder;

    void SetUp() override
    {
        AudioTest::SetUp();
        platform::Paths::SetRoots(platform::Paths::RootsUnder(folder.path()));
        platform::Settings::Reload();
    }
    void TearDown() override
    {
        // The same order as in SetUp: the roots go back first, so the reload no longer looks in
        // the temporary folder.
        platform::Paths::Reset();
        platform::Settings::Reload();
    }
    // A source of its own with a clip, as the catalogue's are.
    platform::AudioSource* Source(float seconds)
    {
        auto* source = platform::GameObject::Create("sfx_test")->AddComponent<platform::AudioSource>();
        source->SetClip(Clip("test", seconds));
        return source;
    }
};

TEST_F(CatalogueTest, StoredVolumesBecomeMixerDecibelsClampedFirst)
{
    struct Case {
        float stored;
        float decibels;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The figures fit -80 times one minus the cube root of the volume: the root of 0.125 is 0.5,
    // which gives -40, and that of 0.6 is about 0.843, which gives about -12.5. Values outside
    // 0..1 land on the nearer end, and a NaN counts as silence.
    for (const Case c : {Case{0, -80}, Case{1, 0}, Case{0.6f, -12.52f}, Case{0.125f, -40}, Case{-0.5f, -80}, Case{3, 0},
                         Case{nan, -80}}) {
        EXPECT_NEAR(s_Common::VolumeToDecibels(c.stored), c.decibels, 0.01f) << c.stored;
        EXPECT_FALSE(std::isnan(s_Common::VolumeToDecibels(c.stored)));
    }
    platform::Settings::SetFloat("music", 0);
    platform::Settings::SetFloat("sfx", 2);
    s_Audio::UpdateVolume();
    EXPECT_EQ(AudioMixer::Level(MixerGroup::Music), -80);
    EXPECT_EQ(AudioMixer::Level(MixerGroup::Sfx), 0);
    EXPECT_EQ(AudioMixer::Level(MixerGroup::Ambience), 0) << "never stored: full volume";
}

TEST_F(CatalogueTest, APlayWaitsForItsShareOfTheClipBeforeRestarting)
{
    auto* source = Source(10);
    const TSfxNames::Source sound = source;
    s_Audio::PlaySfx(sound, 0.5f);
    ASSERT_TRUE(source->isPlaying()) << "a stopped source plays";
    // The share is of the 10 second clip: 4 seconds is below the 0.5 asked for, while 5 seconds
    // reaches it exactly, so the limit itself already restarts.
    source->SetTime(4);
    s_Audio::PlaySfx(sound, 0.5f);
    EXPECT_GT(source->time(), 3.9f) << "at 40 % it goes on";
    source->SetTime(5);
    s_Audio::PlaySfx(sound, 0.5f);
    EXPECT_LT(source->time(), 0.5f) << "at 50 % it starts again";

    source->SetTime(4);
    s_Audio::PlaySfx(sound, false);
    EXPECT_GT(source->time(), 3.9f) << "a single play leaves a playing source alone";
    s_Audio::PlaySfx(sound, true);
    EXPECT_LT(source->time(), 0.5f);
    // Three of the five calls started a play: the first one, the one at 5 seconds and the one
    // passing true.
    EXPECT_EQ(s_Audio::RecentSfx().size(), 3u) << "only the plays that started";
    EXPECT_EQ(s_Audio::RecentSfx().back(), "sfx_test");
}

TEST_F(CatalogueTest, EveryEffectLoadsAndALooseFileWinsOverTheGamesOwn)
{
    // The game's own sounds, and loose files beside them: one good, one damaged.
    const fs::path data = folder.path() / "game";
    fs::create_directories(data / "Sound And Music/Sfx");
    // The link lets the real assets serve as the game's own sounds without copying them.
    fs::create_directory_symlink(fs::path(VELMORIA_SOURCE_ASSETS) / "sound", data / "sound");
    // Another effect's sound under this name: the equal lengths checked below show that the loose
    // file was the one loaded.
    fs::copy_file(data / "sound/Sfx/sfx_results_open.ogg", data / "Sound And Music/Sfx/sfx_card_match.ogg");
    std::ofstream(data / "Sound And Music/Sfx/sfx_card_fail.ogg") << "not a sound";
    // Set before Ensure, since the clips are expected to be in place as soon as it returns.
    platform::Paths::SetGameDataFolder(data);
    platform::Log::Capture log;

    s_Audio& audio = s_Audio::Ensure();
    EXPECT_EQ(&s_Audio::Ensure(), &audio) << "one catalogue for the run";
    for (auto& entry : audio.sfx.Entries()) {
        auto* source = entry.field->get();
        ASSERT_TRUE(source && source->clip()) << entry.name;
        EXPECT_EQ(source->gameObject().name(), entry.name);
        EXPECT_EQ(source->group(), MixerGroup::Sfx);
    }
    // The catalogue's full size; adding or removing an effect means changing this number.
    EXPECT_EQ(audio.sfx.Entries().size(), 54u);
    EXPECT_NEAR(audio.sfx.sfx_card_match->clipLength(), audio.sfx.sfx_results_open->clipLength(), 0.001f);
    EXPECT_GT(audio.sfx.sfx_card_fail->clipLength(), 0) << "a damaged loose file leaves the game's own";
    // The damaged file is the only complaint, so the other effects loaded without an error.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("sfx_card_fail.ogg", platform::LogLevel::Error));
    SoundFiles::Load("/Sfx/sfx_card_fail.ogg");
    SoundFiles::Load("/Sfx/missing.ogg");
    // The damaged file was already reported while the catalogue loaded, so loading it again adds
    // nothing; the missing one adds the second line.
    EXPECT_EQ(log.Lines().size(), 2u) << "each bad file is told once";
    platform::Paths::SetGameDataFolder({});
}

TEST_F(CatalogueTest, PausingHoldsEveryEffectAndMufflesTheMusic)
{
    s_Audio& audio = s_Audio::Ensure();
    auto* click = audio.sfx.sfx_button_click.get();
    auto* torch = audio.sfx.sfx_card_moveBurnedTorch.get();
    // The torch plays and the click does not, so the pause meets one source of each kind and must
    // not start the silent one.
    s_Audio::PlaySfx(audio.sfx.sfx_card_moveBurnedTorch);
    auto* music = s_MusicAndAmbience::Create({Clip("track", 30)}, Clip("wind", 10));
    s_Audio::Pause(true);
    EXPECT_TRUE(torch->voice().IsPaused());
    EXPECT_FALSE(click->isPlaying());
    EXPECT_TRUE(music->music->voice().LowPassEnabled());
    EXPECT_TRUE(music->ambience->voice().LowPassEnabled());
    EXPECT_TRUE(music->music->isPlaying()) << "the music goes on, muffled";
    s_Audio::Pause(false);
    // Playing again without a new PlaySfx: the pause held the effect rather than stopping it.
    EXPECT_TRUE(torch->isPlaying());
    EXPECT_FALSE(music->music->voice().LowPassEnabled());
    // The torch counts among the looped sounds, so this ends it without naming it.
    s_Audio::StopAllLoopedSounds();
    EXPECT_FALSE(torch->isPlaying());
}

} // namespace
