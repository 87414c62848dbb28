#pragma once

#include "platform/io/Files.h"
#include "platform/io/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Game resources under <game data folder>/Resources, named without an extension as the game
// names them ("Locations/Location_0/3", "tData/Common/en"). A name is looked up with ".bytes",
// ".xml" and ".txt" appended, in that order, then as it stands. Names that would reach outside
// the Resources folder (absolute, "..", or through a link) are refused.
class Resources {
public:
    static std::filesystem::path Folder();

    // The file a resource name stands for.
    static Result<std::filesystem::path> Find(std::string_view name);
    static Result<Files::Bytes> ReadBytes(std::string_view name);
    static Result<std::string> ReadText(std::string_view name);
};

} // namespace platform
