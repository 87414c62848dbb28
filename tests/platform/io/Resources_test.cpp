/*
 * Builds a small game folder in a temporary directory, points Paths at it and reads resources by
 * name. One test checks which file a name without extension leads to, the other that names leading
 * out of the resource folder are refused. The folder setting in Paths is global, so the fixture
 * resets it after each test.
 */
#include "platform/io/Resources.h"

#include "TempFolder.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

#include <gtest/gtest.h>

using platform::Files;
using platform::Paths;
using platform::Resources;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path resources = folder.path() / "game" / "Resources";
        Put(resources / "Locations/Location_0/3.bytes", "level");
        Put(resources / "tData/Common/en.xml", "<texts/>");
        Put(resources / "notes.txt", "text");
        // Both files answer to the name "both", so the lookup order matters: .bytes wins over
        // .xml.
        Put(resources / "both.bytes", "bytes first");
        Put(resources / "both.xml", "xml second");
        Put(resources / "bare", "no extension");
        Put(folder.path() / "game" / "secret", "outside");
        // The link lies inside the resource folder but its target does not, so checking the text
        // of the name alone would let "link" through.
        fs::create_symlink(folder.path() / "game" / "secret", resources / "link.bytes");
        Paths::SetGameDataFolder(folder.path() / "game");
    }
    void TearDown() override { Paths::Reset(); }

    // A failed assertion leaves only Put; SetUp goes on with the next file.
    static void Put(const fs::path& file, const std::string& text)
    {
        ASSERT_TRUE(Files::CreateFolder(file.parent_path()));
        ASSERT_TRUE(Files::WriteText(file, text));
    }

    TempFolder folder;
};

} // namespace

TEST_F(ResourcesTest, NamesWithoutExtensionFindTheirFile)
{
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"Locations/Location_0/3", "level"},
        {"tData/Common/en", "<texts/>"},
        {"notes", "text"},
        {"both", "bytes first"},
        {"bare", "no extension"},
        {"both.xml", "xml second"},
    };
    for (const Case& c : cases) {
        auto text = Resources::ReadText(c.name);
        ASSERT_TRUE(text) << text.ErrorMessage();
        EXPECT_EQ(*text, c.text) << c.name;
    }
    EXPECT_EQ(Resources::ReadBytes("Locations/Location_0/3")->size(), 5u);
    auto missing = Resources::ReadBytes("Locations/Location_0/4");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.ErrorMessage().find("not found"), std::string::npos);
}

TEST_F(ResourcesTest, NamesThatEscapeAreRefused)
{
    // Joining a folder with an absolute path through operator/ drops the folder, so such a name
    // needs its own refusal.
    const std::string absolute = (folder.path() / "game" / "secret").string();
    // The length 7 keeps the zero byte in the last name. Without it the string would end at
    // "notes", which exists and would be read.
    for (std::string name :
         {std::string("../secret"), std::string("Locations/../../secret"), absolute, std::string("link"),
          std::string(""), std::string("..\\secret"), std::string("notes\0x", 7)}) {
        auto text = Resources::ReadText(name);
        ASSERT_FALSE(text) << name;
        EXPECT_NE(text.ErrorMessage().find("refused"), std::string::npos) << text.ErrorMessage();
    }
}
