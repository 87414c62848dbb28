/*
 * Turns a resource name into a file below the game data folder and reads it through Files. Find
 * checks the name first, then tries a fixed list of extensions, and last compares the real
 * location with the folder. Both readers go through Find, so the same rules hold for bytes and
 * text.
 */
#include "platform/io/Resources.h"

#include "platform/io/Paths.h"

#include <algorithm>

namespace platform {

namespace fs = std::filesystem;

namespace {

Error Refused(std::string_view name, const char* why)
{
    return Error{"resource '" + std::string(name) + "' refused: " + why};
}

// True when the path, with links resolved, lies inside the folder.
bool Inside(const fs::path& path, const fs::path& folder)
{
    std::error_code ec;
    fs::path real = fs::canonical(path, ec);
    if (ec) return false;
    fs::path root = fs::canonical(folder, ec);
    if (ec) return false;
    // Compares whole path components, so "/d/Resources2/a" is not inside "/d/Resources" although
    // the text begins the same.
    auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end();
}

} // namespace

fs::path Resources::Folder()
{
    return Paths::GameDataFolder() / "Resources";
}

Result<fs::path> Resources::Find(std::string_view name)
{
    if (name.empty()) return Refused(name, "empty name");
    // System calls end a path at the first NUL, so they would see a shorter name than the one
    // checked.
    if (name.find('\0') != std::string_view::npos) return Refused(name, "contains a NUL character");
    if (name.find('\\') != std::string_view::npos) return Refused(name, "contains a backslash");
    fs::path relative(name);
    if (relative.is_absolute()) return Refused(name, "absolute path");
    // Refuses ".." as a whole component, even where the path would stay inside; "a..b" is allowed.
    for (const fs::path& part : relative)
        if (part == "..") return Refused(name, "leads outside the resources");

    const fs::path folder = Folder();
    const fs::path base = folder / relative;
    // The order decides between files of one name: "map.bytes" wins over "map.xml". The empty
    // extension comes last, for names that bring their own.
    for (const char* extension : {".bytes", ".xml", ".txt", ""}) {
        fs::path candidate = base;
        candidate += extension;
        if (!Files::FileExists(candidate)) continue;
        // Catches links that lead out of the folder, which the name alone cannot show.
        if (!Inside(candidate, folder)) return Refused(name, "leads outside the resources");
        return candidate;
    }
    return Error{"resource '" + std::string(name) + "' not found in '" + folder.string() + "'"};
}

Result<Files::Bytes> Resources::ReadBytes(std::string_view name)
{
    Result<fs::path> file = Find(name);
    if (!file) return Error{file.ErrorMessage()};
    return Files::ReadBytes(*file);
}

Result<std::string> Resources::ReadText(std::string_view name)
{
    Result<fs::path> file = Find(name);
    if (!file) return Error{file.ErrorMessage()};
    return Files::ReadText(*file);
}

} // namespace platform
