#pragma once

#include "platform/io/ExclusiveFile.h"

#include <filesystem>
#include <optional>
#include <string_view>

// The single-instance guard: an exclusive lock on "foi.dan" in the persistent data folder,
// taken before the other start hooks and held for the whole run. The lock goes with the
// process however it ends, so a crashed copy never blocks the next start; only a lock held by
// another running copy makes this one quit. A file that cannot be made or opened at all (a
// read-only folder) is logged and the game runs unguarded.
class s_ForceOneInstance {
public:
    s_ForceOneInstance() = delete;

    static constexpr std::string_view kFileName = "foi.dan";
    static constexpr std::string_view kQuitMessage = "Velmoria. Force one application instance";

    // Takes the lock; false when another copy holds it and forceOneInstance says this copy
    // quits (the two log lines are written).
    static bool Lock();
    // Whether this process holds the lock.
    static bool Held();
    // Lets the lock go (the end of a test).
    static void Release();
    static std::filesystem::path LockPath();

private:
    static inline std::optional<platform::ExclusiveFile> held;
};
