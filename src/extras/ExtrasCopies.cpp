#include "extras/ExtrasCopies.h"

#include "core/s_Const.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;
using platform::Files;

namespace {

// What the game wrote to one file: enough to tell it from a file the player changed.
struct TCopyMark {
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const TCopyMark&) const = default;
};

// The copies guard against the player's own edits, not against tampering.
TCopyMark Mark(const Files::Bytes& iBytes)
{
    return {iBytes.size(), Files::Hash(iBytes)};
}

using Manifest = std::map<std::string, TCopyMark>;

// Lines of "<size> <hash in hex> <path>"; a line that does not read so is dropped, which only
// makes the game treat that file as the player's.
Manifest ReadManifest()
{
    Manifest manifest;
    if (!Files::FileExists(ExtrasCopies::ManifestFile())) return manifest;
    auto text = Files::ReadText(ExtrasCopies::ManifestFile());
    if (!text) {
        platform::Log::Warning(text.ErrorMessage());
        return manifest;
    }
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        unsigned long long size = 0, hash = 0;
        int used = 0;
        if (std::sscanf(line.c_str(), "%llu %llx %n", &size, &hash, &used) == 2 && used > 0 &&
            static_cast<std::size_t>(used) < line.size())
            manifest[line.substr(static_cast<std::size_t>(used))] = {size, hash};
    }
    return manifest;
}

void Remember(const fs::path& iFile, const TCopyMark& iMark)
{
    const std::string name = iFile.string();
    // A name no line can hold is left out: that file then counts as the player's.
    if (name.find('\n') != std::string::npos) return;
    Manifest manifest = ReadManifest();
    manifest[name] = iMark;
    std::string text;
    for (const auto& [file, mark] : manifest) {
        char head[64];
        std::snprintf(head, sizeof head, "%ju %016" PRIx64 " ", mark.size, mark.hash);
        text += head + file + "\n";
    }
    // The copy itself stands; a later copy would only write beside it.
    auto written = Files::CreateFolder(ExtrasCopies::ManifestFile().parent_path());
    if (written) written = Files::WriteText(ExtrasCopies::ManifestFile(), text);
    if (!written) platform::Log::Warning(written.ErrorMessage());
}

bool PlainName(const std::string& iName)
{
    return !iName.empty() && iName != "." && iName != ".." && iName.find('/') == std::string::npos;
}

TCopyResult Failed(std::string iWhy)
{
    platform::Log::Error(iWhy);
    return {TCopyOutcome::Failed, {}, std::move(iWhy)};
}

} // namespace

fs::path ExtrasCopies::Folder(std::string_view iSub)
{
    // extrasDir begins with its slash.
    return platform::Paths::DocumentsFolder() / fs::path(std::string(s_Const::extrasDir)).relative_path() / iSub;
}

fs::path ExtrasCopies::ManifestFile()
{
    return platform::Paths::DataFolder() / "extras-copies";
}

fs::path ExtrasCopies::BesideName(const fs::path& iTarget)
{
    const std::string stem = iTarget.stem().string();
    const std::string extension = iTarget.extension().string();
    std::error_code ec;
    for (int n = 2;; ++n) {
        fs::path candidate = iTarget.parent_path() / (stem + " (" + std::to_string(n) + ")" + extension);
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

TCopyResult ExtrasCopies::CopyOut(const fs::path& iSource, const fs::path& iFolder, const std::string& iName)
{
    std::error_code ec;
    // A folder (an empty name gives one) or a missing file is nothing to copy.
    if (!fs::is_regular_file(iSource, ec)) {
        platform::Log::Warning("nothing to copy at '" + iSource.string() + "'");
        return {TCopyOutcome::NoSource, {}, {}};
    }
    if (!PlainName(iName)) return Failed("cannot copy '" + iSource.string() + "' as '" + iName + "'");
    auto bytes = Files::ReadBytes(iSource);
    if (!bytes) return Failed(bytes.ErrorMessage());
    if (auto made = Files::CreateFolder(iFolder); !made) return Failed(made.ErrorMessage());

    const TCopyMark mark = Mark(*bytes);
    fs::path target = iFolder / iName;
    TCopyOutcome outcome = TCopyOutcome::Copied;
    if (fs::exists(fs::symlink_status(target, ec))) {
        bool replace = false;
        if (fs::is_regular_file(fs::symlink_status(target, ec))) {
            auto present = Files::ReadBytes(target);
            if (present && *present == *bytes) {
                Remember(target, mark);
                return {TCopyOutcome::Copied, target, {}};
            }
            // Replaced quietly only when it is still what the game wrote there.
            const Manifest manifest = ReadManifest();
            const auto known = manifest.find(target.string());
            replace = present && known != manifest.end() && known->second == Mark(*present);
        }
        if (!replace) {
            target = BesideName(target);
            outcome = TCopyOutcome::CopiedBeside;
        }
    }
    if (auto written = Files::Write(target, *bytes); !written) return Failed(written.ErrorMessage());
    Remember(target, mark);
    platform::Log::Info("copied '" + iSource.string() + "' to '" + target.string() + "'");
    return {outcome, target, {}};
}
