/*
 * Checks the step from design files to compiled level files on disk. The fixture writes small
 * designs into a temporary folder, WriteAll compiles them into a resources folder beside them, and
 * Stale names the outputs that no longer match their designs. Faulty sets of designs must leave
 * that folder unmade.
 */
#include "level-compiler/compiler/LevelCompiler.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"
#include "table/level/LevelFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using levels::DesignError;
using levels::LevelCompiler;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LevelFiles : public testing::Test {
protected:
    std::filesystem::path Design(const std::string& name, int level, const std::string& cards = "card x=0 y=0\n")
    {
        const auto file = temp.path() / name;
        EXPECT_TRUE(
            platform::Files::WriteText(file, "level " + std::to_string(level) + "\ncardsCount 30\ngroup\n" + cards));
        return file;
    }

    TempFolder temp;
    // Built from temp, which must stay declared above it. The folder itself is not created here.
    std::filesystem::path resources = temp.path() / "Resources";
};

} // namespace

TEST_F(LevelFiles, WritesEachLevelWhereTheGameLooksAndFindsStaleOnes)
{
    const std::vector designs{Design("a.level", 3), Design("b.level", 41)};
    const auto written = LevelCompiler::WriteAll(designs, resources);
    // Forty levels share a location, so level 41 belongs to Location_1.
    EXPECT_THAT(written,
                ElementsAre(resources / "Locations/Location_0/3.bytes", resources / "Locations/Location_1/41.bytes"));
    const auto bytes = platform::Files::ReadBytes(written[1]);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(LevelFile::Read(*bytes).testLevel, 41);
    EXPECT_TRUE(LevelCompiler::Stale(designs, resources).empty());

    // A changed design and a deleted file are both out of date; the other level is not.
    Design("a.level", 3, "card x=1 y=0\n");
    EXPECT_THAT(LevelCompiler::Stale(designs, resources), ElementsAre(written[0]));
    ASSERT_TRUE(platform::Files::Delete(written[1]));
    // Level 3 is still listed because Stale reports without writing anything.
    EXPECT_THAT(LevelCompiler::Stale(designs, resources), ElementsAre(written[0], written[1]));
}

TEST_F(LevelFiles, WritesNothingUnlessEveryDesignCompiles)
{
    const auto writeAll = [&](const std::vector<std::filesystem::path>& designs) -> std::string {
        try {
            LevelCompiler::WriteAll(designs, resources);
        } catch (const DesignError& e) {
            return e.what();
        }
        return "no error";
    };
    const auto good = Design("good.level", 1);
    EXPECT_THAT(writeAll({good, Design("bad.level", 2, "card x=0 y=0 kind=Sword\n")}),
                HasSubstr("bad.level:4: bad value 'Sword' for 'kind'"));
    EXPECT_THAT(writeAll({good, Design("twin.level", 1)}),
                testing::AllOf(HasSubstr("twin.level: level 1 is designed in"), HasSubstr("good.level already")));
    // The good design came first both times, so a folder here would mean that writing began before
    // all designs were checked.
    EXPECT_FALSE(platform::Files::FolderExists(resources));

    // A design that cannot be read must also arrive as a DesignError, since the lambda catches
    // nothing else.
    EXPECT_THAT(writeAll({temp.path() / "missing.level"}), HasSubstr("missing.level"));
}
