/*
 * Keeps a second copy from running by holding an exclusively locked file in held; Lock returns
 * true for "go on", which does not imply the lock was obtained.
 */
#include "startup/s_ForceOneInstance.h"

#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "startup/s_Common.h"

#include <string>

std::filesystem::path s_ForceOneInstance::LockPath()
{
    return platform::Paths::DataFolder() / kFileName;
}

bool s_ForceOneInstance::Lock()
{
    if (held) return true;
    auto locked = platform::ExclusiveFile::Lock(LockPath());
    // An error means locking could not be tried; success with nothing inside means another copy
    // has the file.
    if (!locked) {
        platform::Log::Warning("the single-instance guard is off: " + locked.ErrorMessage());
        return true;
    }
    if (*locked) {
        held = std::move(*locked);
        return true;
    }
    platform::Log::Warning("'" + LockPath().string() + "' is held by another running copy of the game");
    if (!s_Common::forceOneInstance) return true;
    platform::Log::Info(kQuitMessage);
    return false;
}

bool s_ForceOneInstance::Held()
{
    return held.has_value();
}

void s_ForceOneInstance::Release()
{
    held.reset();
}
