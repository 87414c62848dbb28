/*
 * Walks the main menu's extras, namely the music, wallpaper and character panels, by commands and
 * button presses, and checks the state after each step. Every test starts at the main menu with
 * the documents folder moved into the test's own folder, where the copy tests then look for files.
 * Order matters: a panel is left with Escape, and a copy's message is answered before the test
 * goes on to another button.
 */
#include "extras/s_Extras.h"
#include "extras/s_Extras_Wallpapers.h"
#include "extras/s_Extras_characters.h"
#include "platform/render/TextLabel.h"
#include "sim/SimFixture.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The main menu's extras, reached from the start of the game as a player reaches them, with
// the documents folder in the test's own folder.
class ExtrasTest : public SimTest {
protected:
    // The folder is set before the game starts, so copies land with the test's other files and not
    // in the user's own documents.
    ExtrasTest()
    {
        sim->SetDocumentsFolder(folder / "Documents");
        sim->FromStart();
    }

    // A missing caption reads as empty text, so a comparison fails where a dereference would
    // crash.
    std::string Index(const platform::Ref<platform::TextLabel>& iCaption) { return iCaption ? iCaption->text() : ""; }
};

TEST_F(ExtrasTest, TheChooserLeadsToEachPanelAndEachLeadsBack)
{
    Do("extras open");
    EXPECT_EQ(State()["extras"]["open"], "chooser");
    for (const char* panel : {"ost", "wallpapers", "characters"}) {
        SCOPED_TRACE(panel);
        Do(std::string("extras ") + panel);
        EXPECT_EQ(State()["extras"]["open"], panel);
        // The cancel key goes back to the chooser, and from there to the menu.
        Do("key Escape");
        Do("frames 60");
        EXPECT_EQ(State()["extras"]["open"], "chooser");
    }
    Do("key Escape");
    Do("frames 60");
    // open is null once the extras are closed, not an empty name.
    EXPECT_EQ(State()["extras"]["open"], nullptr);
    // The menu takes its own buttons again.
    Do("press buttonOptions");
}

TEST_F(ExtrasTest, OnePieceAtATimeAndTheMenusMusicComesBack)
{
    Do("extras ost");
    EXPECT_EQ(State()["audio"]["music"]["volume"], 0) << "the menu's music makes way";
    Do("press play_1");
    EXPECT_EQ(State()["extras"]["playing"], 1);
    Do("press play_4");
    EXPECT_EQ(State()["extras"]["playing"], 4);
    Do("press stop_4");
    EXPECT_EQ(State()["extras"]["playing"], nullptr);
    // Piece 2 is still playing when Escape is pressed, so leaving has to stop it as well as bring
    // the menu's music back.
    Do("press play_2");
    Do("key Escape");
    Do("frames 240");
    const tool::Json state = State();
    EXPECT_EQ(state["extras"]["playing"], nullptr);
    EXPECT_TRUE(state["audio"]["music"]["playing"]);
    EXPECT_GT(state["audio"]["music"]["volume"], 0.5);
}

TEST_F(ExtrasTest, BrowsingWrapsRoundAtBothEnds)
{
    const s_Extras& extras = *s_Extras::instance;
    Do("extras wallpapers");
    EXPECT_EQ(Index(extras.extrasWallpapers->indexCaption), "1/7");
    Do("press buttonPrevious");
    // The state counts from 0 and the caption from 1, so index 6 reads 7/7.
    EXPECT_EQ(State()["extras"]["wallpaper"], 6);
    EXPECT_EQ(Index(extras.extrasWallpapers->indexCaption), "7/7");
    Do("key Escape");
    Do("extras characters");
    // Three steps from 1/4 reach 4/4; the fourth press wraps to index 0.
    for (int i = 0; i < 3; ++i) Do("press buttonNext");
    EXPECT_EQ(Index(extras.extrasCharacters->indexCaption), "4/4");
    Do("press buttonNext");
    EXPECT_EQ(State()["extras"]["character"], 0);
    EXPECT_EQ(Index(extras.extrasCharacters->indexCaption), "1/4");
}

TEST_F(ExtrasTest, CopiesGoToTheDocumentsFolderAndTheFolderIsShown)
{
    const fs::path out = folder / "Documents" / "Velmoria";
    Do("extras ost copy 3");
    EXPECT_EQ(State()["message"], "ExtrasCopied");
    EXPECT_TRUE(fs::is_regular_file(out / "OST" / "music_the_spiders_wood.ogg"));
    Do("message press 0");
    Do("press buttonGotoFolder");
    EXPECT_EQ(State()["extras"]["folderShown"], (out / "OST").string());

    Do("key Escape");
    Do("extras wallpapers copy");
    EXPECT_EQ(State()["message"], "ExtrasCopied");
    for (const char* size : s_Extras_Wallpapers::kSizes)
        EXPECT_TRUE(fs::is_regular_file(out / "Wallpapers" / (std::string("Wallpaper_1_") + size + ".png"))) << size;
    Do("message press 0");
    // The player changed one: the next copy keeps it and says so.
    std::ofstream(out / "Wallpapers" / "Wallpaper_1_1920x1080.png") << "my own edit";
    Do("extras wallpapers copy");
    EXPECT_EQ(State()["message"], "ExtrasCopiedBeside");
    EXPECT_TRUE(fs::is_regular_file(out / "Wallpapers" / "Wallpaper_1_1920x1080 (2).png"));
}

TEST_F(ExtrasTest, ACopyThatCannotBeWrittenSaysSo)
{
    fs::create_directories(folder / "Documents");
    // A plain file under the folder's name keeps the folder from being created. The temporary
    // stream closes at the end of the statement, so the file is in place before the copy.
    std::ofstream(folder / "Documents" / "Velmoria") << "a file where the folder goes";
    Do("extras wallpapers copy");
    EXPECT_EQ(State()["message"], "ExtrasCopyFailed");
}

TEST_F(ExtrasTest, TheSimulationsRequestsAreChecked)
{
    // Only the refusal is checked, not its wording.
    for (const char* bad :
         {"extras", "extras ost copy 9", "extras characters copy", "extras open now", "extras wallpapers copy 2"})
        Refused(bad);
}

} // namespace
