/*
 * Exercises reading, writing, listing and deleting against real files in a temporary folder.
 * Results carry either a value or an error message, and the tests check both sides. Writing goes
 * through a temporary file beside the target, so several tests look at the folder's whole content
 * for leftovers. The last test fixes which leftovers of other processes a write may clear away.
 */
#include "platform/io/Files.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using platform::Files;
namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& file, const std::string& content = "x")
{
    // The stream is a temporary, closed at the end of the statement, so the content is on disk
    // when this returns.
    std::ofstream(file, std::ios::binary) << content;
}

// Keeps the order it is given, so comparisons also check the order of a listing.
std::vector<std::string> Names(const std::vector<fs::path>& paths)
{
    std::vector<std::string> names;
    for (const fs::path& path : paths) names.push_back(path.filename().string());
    return names;
}

} // namespace

TEST(Files, WriteReplacesContentAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    const fs::path file = folder.path() / "profile.sav";
    // Zero bytes in the middle and at the end catch code that treats the content as a C string.
    const Files::Bytes first{0, 1, 2, 255, 0};
    ASSERT_TRUE(Files::Write(file, first));
    EXPECT_EQ(*Files::ReadBytes(file), first);
    ASSERT_TRUE(Files::WriteText(file, "second"));
    EXPECT_EQ(*Files::ReadText(file), "second");
    // An empty text must empty the file, not leave the earlier content in place.
    ASSERT_TRUE(Files::WriteText(file, ""));
    EXPECT_EQ(*Files::ReadText(file), "");
    EXPECT_EQ(Names(*Files::List(folder.path(), "*")), std::vector<std::string>{"profile.sav"});
}

TEST(Files, FailuresNameThePathAndTheReason)
{
    TempFolder folder;
    const fs::path missing = folder.path() / "nowhere" / "file.txt";
    auto written = Files::WriteText(missing, "lost?");
    ASSERT_FALSE(written);
    EXPECT_NE(written.ErrorMessage().find(missing.string()), std::string::npos);
    EXPECT_NE(written.ErrorMessage().find("No such file"), std::string::npos);
    // A failed write must not create the parent folder on the way; callers make it first with
    // CreateFolder.
    EXPECT_FALSE(Files::FolderExists(missing.parent_path()));

    auto read = Files::ReadBytes(missing);
    ASSERT_FALSE(read);
    EXPECT_NE(read.ErrorMessage().find(missing.string()), std::string::npos);
    EXPECT_FALSE(Files::ReadText(folder.path())) << "a folder is not a file";
    EXPECT_FALSE(Files::List(missing.parent_path(), "*"));
}

TEST(Files, CreateFolderMakesEveryLevelAndTestsTell)
{
    TempFolder folder;
    const fs::path deep = folder.path() / "a" / "b" / "c";
    ASSERT_TRUE(Files::CreateFolder(deep));
    EXPECT_TRUE(Files::CreateFolder(deep)) << "an existing folder is fine";
    EXPECT_TRUE(Files::FolderExists(deep));
    EXPECT_FALSE(Files::FileExists(deep));

    Touch(folder.path() / "plain");
    EXPECT_TRUE(Files::FileExists(folder.path() / "plain"));
    EXPECT_FALSE(Files::FolderExists(folder.path() / "plain"));
    EXPECT_FALSE(Files::CreateFolder(folder.path() / "plain")) << "a file stands in the way";
    EXPECT_FALSE(Files::CreateFolder(folder.path() / "plain" / "below"));
}

TEST(Files, ListMatchesPatternsAmongFilesOnly)
{
    TempFolder folder;
    // Created out of order, while the expected lists are sorted by name. Names starting with a dot
    // match the star, and the pattern has to cover the whole name, which leaves out c.sav.tmp.
    for (const char* name : {"b.sav", "a.sav", "c.sav.tmp", ".hidden.sav", "track_1.ogg", "track_10.ogg"})
        Touch(folder.path() / name);
    // Matches the first pattern by name but must not be listed, being a folder.
    fs::create_directory(folder.path() / "folder.sav");
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"*.sav", {".hidden.sav", "a.sav", "b.sav"}},
        {"track_?.ogg", {"track_1.ogg"}},
        {"*.ogg", {"track_1.ogg", "track_10.ogg"}},
        {"*.wav", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(*Files::List(folder.path(), c.pattern)), c.names) << c.pattern;
}

TEST(Files, DeleteRemovesAndToleratesAMissingFile)
{
    TempFolder folder;
    const fs::path file = folder.path() / "gone.txt";
    Touch(file);
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::FileExists(file));
    // A file that is already missing counts as deleted, so callers need no check beforehand.
    EXPECT_TRUE(Files::Delete(file));
    fs::create_directories(folder.path() / "full" / "inside");
    // A folder with content is refused and not deleted with all that is in it.
    EXPECT_FALSE(Files::Delete(folder.path() / "full"));
}

TEST(Files, WriteRemovesTheTemporariesOfKilledWritersOnly)
{
    TempFolder folder;
    const fs::path file = folder.path() / "profile.sav";
    // A process that is gone: a child that has exited and been reaped.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    // Until it is reaped, an exited child still holds its process id and could pass for a running
    // writer.
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    const std::string live = std::to_string(getpid());
    // Temporaries are named after the target, the writer's process id, a number and .tmp. Each of
    // these names misses on one point: a living writer, letters before the id, a longer ending, an
    // extra part, or another target. Loosening the match would delete files that are not leftovers
    // of this target.
    const std::vector<std::string> kept{"profile.sav." + live + ".7.tmp", // this process may be writing it
                                        "profile.sav.1.0.tmp",            // pid 1 is always running
                                        "profile.sav.x" + dead + ".0.tmp",
                                        "profile.sav." + dead + ".0.tmpx",
                                        "profile.sav.old." + dead + ".0.tmp",
                                        "other.sav." + dead + ".0.tmp"};
    for (const std::string& name : kept) Touch(folder.path() / name);
    // The one name that fits in full and whose writer is gone, so the next write to the target
    // removes it.
    Touch(folder.path() / ("profile.sav." + dead + ".3.tmp"), "half");
    ASSERT_TRUE(Files::WriteText(file, "whole"));
    // The listing is sorted by name, so the expected names are sorted too once the new file has
    // joined them.
    std::vector<std::string> expected = kept;
    expected.push_back("profile.sav");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(*Files::List(folder.path(), "*")), expected);
}
