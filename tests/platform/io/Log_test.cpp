/*
 * Checks where log lines go: to a capture that tests can query, and to a file that is opened when
 * the first line is written. The log's file settings are shared by the whole program, so the tests
 * point them at temporary folders and set the path back where they changed it.
 */
#include "platform/io/Log.h"

#include "TempFolder.h"
#include "platform/io/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using platform::Log;
using platform::LogLevel;

TEST(Log, CaptureTakesLinesWithTheirLevel)
{
    Log::Capture capture;
    Log::Info("Shader model = 30");
    Log::Warning("low memory");
    Log::Error("error loading ''x'' broken\nsecond line");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains("Shader model = 30", LogLevel::Info));
    EXPECT_TRUE(capture.Contains("low memory", LogLevel::Warning));
    EXPECT_FALSE(capture.Contains("low memory", LogLevel::Error));
    // One event stays one line.
    EXPECT_EQ(capture.Lines()[2].message, "error loading ''x'' broken\\nsecond line");
}

TEST(Log, FileIsOpenedLazilyAndAppended)
{
    TempFolder folder;
    // Must come before the first line is logged, or the log would go to the real state folder.
    platform::Paths::SetRoots(platform::Paths::RootsUnder(folder.path()));
    std::filesystem::path file = platform::Paths::StateFolder() / "velmoria.log";
    {
        Log::Capture capture; // keeps standard error quiet
        // An empty path selects the default, the log file in the state folder.
        Log::SetFilePath({});
        Log::SetFileEnabled(true);
        EXPECT_FALSE(std::filesystem::exists(file));
        Log::Error("first");
        Log::Info("second");
    }
    platform::Paths::Reset();
    // No call closes the log first, so the lines must already have reached the file.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("error: first\n"), std::string::npos);
    EXPECT_NE(text.str().find("info: second\n"), std::string::npos);
}

TEST(Log, UnopenableFileIsHarmless)
{
    TempFolder folder;
    std::filesystem::path blocker = folder.path() / "not-a-folder";
    std::ofstream(blocker) << "x";
    Log::Capture capture;
    // The parent is a plain file, so this path can be neither created nor opened.
    Log::SetFilePath(blocker / "velmoria.log");
    Log::SetFileEnabled(true);
    Log::Warning("still reaches the sink");
    Log::SetFilePath({});
    EXPECT_TRUE(capture.Contains("still reaches the sink"));
}
