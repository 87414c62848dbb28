/*
 * Checks how a game picture is copied into the player's documents folder. A copy the player has
 * left alone is replaced, while a changed file, a foreign file or a folder in its place is kept
 * and the new copy goes beside it under a numbered name. What counts as the game's own copy rests
 * on a record in a manifest file, which some tests delete or damage. The fixture points the
 * platform's paths into a temporary folder, so a test starts with a source picture and no copies.
 */
#include "extras/ExtrasCopies.h"

#include "platform/io/Paths.h"
#include "platform/io/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Makes the parent folders first, because an ofstream does not create them. An existing file is
// cut to nothing, so iText becomes its whole content.
void Put(const fs::path& iFile, const std::string& iText)
{
    fs::create_directories(iFile.parent_path());
    std::ofstream(iFile, std::ios::binary) << iText;
}

// A missing file reads as an empty string, so comparing the result with expected text also shows
// that the file is there.
std::string Read(const fs::path& iFile)
{
    std::ifstream in(iFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's file and the player's documents folder, both in a folder of the test's own.
class CopyOut : public ::testing::Test {
protected:
    CopyOut()
    {
        // The roots have to be set before Folder is asked below, since its answer lies under them.
        platform::Paths::SetRoots(platform::Paths::RootsUnder(temp.path()));
        source = temp.path() / "game" / "Wallpaper_1.png";
        Put(source, "the game's picture");
        folder = ExtrasCopies::Folder("Wallpapers");
        target = folder / "Wallpaper_1.png";
    }
    // The roots are shared by the whole process and would outlast this test. The body runs before
    // the members are destroyed, so the paths are reset while temp still exists.
    ~CopyOut() override { platform::Paths::Reset(); }

    TCopyResult Copy() { return ExtrasCopies::CopyOut(source, folder, "Wallpaper_1.png"); }

    TempFolder temp;
    fs::path source, folder, target;
};

TEST_F(CopyOut, GoesIntoTheGamesFolderOfTheDocumentsMadeWhenMissing)
{
    EXPECT_EQ(folder, temp.path() / "Documents" / "Velmoria" / "Wallpapers");
    const TCopyResult result = Copy();
    EXPECT_EQ(result.outcome, TCopyOutcome::Copied);
    EXPECT_EQ(result.written, target);
    EXPECT_EQ(Read(target), "the game's picture");
}

TEST_F(CopyOut, AnEarlierCopyLeftAloneIsReplacedQuietly)
{
    ASSERT_EQ(Copy().outcome, TCopyOutcome::Copied);
    // The same copy again, and then a newer game's picture over the untouched copy.
    EXPECT_EQ(Copy().outcome, TCopyOutcome::Copied);
    Put(source, "a newer picture");
    const TCopyResult result = Copy();
    EXPECT_EQ(result.outcome, TCopyOutcome::Copied);
    // The source differs from the target here, but the target still holds what was copied last, so
    // it is overwritten and no "(2)" appears.
    EXPECT_EQ(Read(target), "a newer picture");
    EXPECT_FALSE(fs::exists(folder / "Wallpaper_1 (2).png"));
}

TEST_F(CopyOut, AChangedOrForeignFileIsKeptAndTheCopyGoesBesideIt)
{
    struct Case {
        const char* what;
        bool copiedBefore;
    };
    for (const Case& c : {Case{"changed by the player", true}, Case{"never the game's", false}}) {
        SCOPED_TRACE(c.what);
        // Both cases run in one fixture, so the first one's files and record must go, or the
        // second would not be a file the game never wrote. Missing paths are no error for either
        // call.
        fs::remove_all(folder);
        fs::remove(ExtrasCopies::ManifestFile());
        if (c.copiedBefore) {
            ASSERT_EQ(Copy().outcome, TCopyOutcome::Copied);
        }
        Put(target, "the player's own edit");
        TCopyResult result = Copy();
        EXPECT_EQ(result.outcome, TCopyOutcome::CopiedBeside);
        EXPECT_EQ(result.written, folder / "Wallpaper_1 (2).png");
        EXPECT_EQ(Read(target), "the player's own edit");
        EXPECT_EQ(Read(result.written), "the game's picture");
        // The beside copy is the game's now: copying again finds the player's file unchanged
        // and writes beside it once more, never over it.
        Put(result.written, "edited too");
        result = Copy();
        // Both "Wallpaper_1.png" and "(2)" now hold text that is not the game's, so the next free
        // number is 3.
        EXPECT_EQ(result.written, folder / "Wallpaper_1 (3).png");
        EXPECT_EQ(Read(target), "the player's own edit");
        EXPECT_EQ(Read(folder / "Wallpaper_1 (2).png"), "edited too");
    }
}

TEST_F(CopyOut, AFolderInTheTargetsPlaceIsLeftAndTheCopyGoesBeside)
{
    // The inner folder would vanish if the target were removed to make room.
    fs::create_directories(target / "inside");
    const TCopyResult result = Copy();
    EXPECT_EQ(result.outcome, TCopyOutcome::CopiedBeside);
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(Read(result.written), "the game's picture");
}

TEST_F(CopyOut, NothingToCopyDoesNothing)
{
    // A missing file, and the folder an empty name leaves.
    for (const fs::path& missing : {temp.path() / "game" / "Wallpaper_9.png", temp.path() / "game" / ""}) {
        SCOPED_TRACE(missing.string());
        // Appending an empty name leaves the "game" folder itself, which exists but is no file to
        // copy.
        EXPECT_EQ(ExtrasCopies::CopyOut(missing, folder, "Wallpaper_1.png").outcome, TCopyOutcome::NoSource);
    }
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(CopyOut, AFolderThatCannotBeMadeOrABadNameFailsWithTheReason)
{
    // A plain file where the documents' game folder should be.
    Put(temp.path() / "Documents" / "Velmoria", "in the way");
    TCopyResult result = Copy();
    EXPECT_EQ(result.outcome, TCopyOutcome::Failed);
    // The target folder would have to be made below a plain file, and the message must name the
    // path that stood in the way.
    EXPECT_NE(result.error.find("Velmoria"), std::string::npos) << result.error;
    EXPECT_EQ(Read(temp.path() / "Documents" / "Velmoria"), "in the way");
    // From "elsewhere", "../escape.png" would land directly in the temporary folder, which is
    // where the last check looks.
    for (const char* name : {"", "..", "../escape.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ExtrasCopies::CopyOut(source, temp.path() / "elsewhere", name).outcome, TCopyOutcome::Failed);
    }
    EXPECT_FALSE(fs::exists(temp.path() / "escape.png"));
}

TEST_F(CopyOut, ADamagedRecordOfCopiesOnlyMakesTheGameCarefulUnderIt)
{
    ASSERT_EQ(Copy().outcome, TCopyOutcome::Copied);
    Put(ExtrasCopies::ManifestFile(), "garbage\n\n12 zz\n");
    Put(source, "a newer picture");
    const TCopyResult result = Copy();
    // The target is untouched, but no readable record says so any more, and it is treated like a
    // foreign file.
    EXPECT_EQ(result.outcome, TCopyOutcome::CopiedBeside);
    EXPECT_EQ(Read(target), "the game's picture");
}

} // namespace
