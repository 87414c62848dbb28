#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// How a copy out of the game's files ended.
enum class TCopyOutcome {
    // Written (or already there, byte for byte) under its own name.
    Copied,
    // The file of that name was changed by the player since the game copied it (or was never
    // the game's): it is kept, and the new copy is written beside it under a free name.
    CopiedBeside,
    // The game's own file is missing or no regular file: nothing happens.
    NoSource,
    // The folder could not be made or the file not written (a full disk, no right to write).
    Failed,
};

struct TCopyResult {
    TCopyOutcome outcome = TCopyOutcome::NoSource;
    // Where the copy went.
    std::filesystem::path written;
    // Why it failed, for the log.
    std::string error;
};

// Copies the soundtrack and wallpapers out into the player's documents folder. What the game
// wrote is remembered (size and hash per file, in the game's data folder), so copying again
// replaces an earlier copy the player left alone, and never one they changed.
class ExtrasCopies {
public:
    ExtrasCopies() = delete;

    // <documents>/Velmoria/<iSub>.
    static std::filesystem::path Folder(std::string_view iSub);
    // <data folder>/extras-copies: one line per file the game copied out.
    static std::filesystem::path ManifestFile();

    // Copies the regular file iSource into iFolder (made when missing) as iName, a plain
    // file name.
    static TCopyResult CopyOut(const std::filesystem::path& iSource, const std::filesystem::path& iFolder,
                               const std::string& iName);
    // The first free "name (n).ext" beside iTarget, from n = 2.
    static std::filesystem::path BesideName(const std::filesystem::path& iTarget);
};
