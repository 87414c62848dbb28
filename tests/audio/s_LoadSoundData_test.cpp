/*
 * Runs the start-up sound loader in a scene of its own and checks what it leaves in the shared
 * sound catalogue, in the log and as the active scene. The fixture points the process-wide game
 * data folder at a temporary one and registers both scenes, which must happen before a test loads
 * the first. One test uses the game's own sounds, the other turns on loose files and supplies one
 * good and one damaged.
 */
#include "audio/AudioFixture.h"
#include "audio/SoundFiles.h"
#include "audio/s_Audio.h"
#include "audio/s_LoadSoundData.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/io/TempFolder.h"
#include "platform/scene/GameObject.h"
#include "startup/s_Common.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

// The first scene with its loader, the game's own sounds and a loose folder beside them.
class LoadSoundDataTest : public AudioTest {
protected:
    TempFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in declaration
    // order.
    fs::path data = folder.path() / "game";

    void SetUp() override
    {
        AudioTest::SetUp();
        fs::create_directories(data / "Sound And Music/Sfx");
        // The link puts the real sounds beside a writable folder, so tests can add loose files
        // without touching the source assets.
        fs::create_directory_symlink(fs::path(VELMORIA_SOURCE_ASSETS) / "sound", data / "sound");
        platform::Paths::SetGameDataFolder(data);
        runtime.RegisterScene("First", [](platform::Scene&) {
            platform::GameObject::Create("SoundLoader")->AddComponent<s_LoadSoundData>();
        });
        // An empty scene is enough: it only has to exist for the loader's scene change to succeed.
        runtime.RegisterScene(std::string(s_LoadSoundData::kNextScene), [](platform::Scene&) {});
    }
    void TearDown() override { platform::Paths::SetGameDataFolder({}); }
};

TEST_F(LoadSoundDataTest, TheFirstSceneLoadsEverySoundAndGoesOn)
{
    platform::Log::Capture log;
    runtime.LoadScene("First");
    RunSeconds(0.05f);
    EXPECT_EQ(runtime.activeSceneName(), s_LoadSoundData::kNextScene);
    ASSERT_TRUE(s_Audio::instance) << "the catalogue lives on for the run";
    for (auto& entry : s_Audio::instance->sfx.Entries()) EXPECT_TRUE((*entry.field)->clip()) << entry.name;
    EXPECT_TRUE(log.Lines().empty()) << "no loose file is asked for";
}

TEST_F(LoadSoundDataTest, WithLooseFilesAMissingOrDamagedOneKeepsTheGamesOwnAndIsTold)
{
    s_Common::loadSoundDataFromExternalFiles = true;
    // Another sound under this name makes the source visible by length. The check works only while
    // the game's own sfx_card_match differs in length from sfx_results_open.
    fs::copy_file(data / "sound/Sfx/sfx_results_open.ogg", data / "Sound And Music/Sfx/sfx_card_match.ogg");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // scene loads.
    std::ofstream(data / "Sound And Music/Sfx/sfx_card_fail.ogg") << "not a sound";
    platform::Log::Capture log;
    runtime.LoadScene("First");
    RunSeconds(0.05f);

    EXPECT_EQ(runtime.activeSceneName(), s_LoadSoundData::kNextScene) << "start-up never waits on a bad file";
    const TSfxNames& sfx = s_Audio::Sfx();
    EXPECT_NEAR(sfx.sfx_card_match->clipLength(), sfx.sfx_results_open->clipLength(), 0.001f) << "the loose one";
    EXPECT_GT(sfx.sfx_card_fail->clipLength(), 0) << "damaged: the game's own stays";
    EXPECT_GT(sfx.sfx_button_click->clipLength(), 0) << "missing: the game's own stays";
    EXPECT_TRUE(log.Contains("sfx_card_fail.ogg", platform::LogLevel::Error));
    EXPECT_TRUE(log.Contains("sfx_button_click.ogg: missing", platform::LogLevel::Error));
    EXPECT_FALSE(log.Contains("sfx_card_match.ogg"));
    // Only sfx_card_match is good. With 10 entries that would be 8 missing and 1 damaged, so 9
    // lines.
    EXPECT_EQ(log.Lines().size(), s_Audio::instance->sfx.Entries().size() - 1) << "one line for each bad file";
}

} // namespace
