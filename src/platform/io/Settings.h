#pragma once

#include "platform/io/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The stored settings: a small persistent store of ints, floats and strings by key, kept in
// <config folder>/settings.json. It is read on first use; Save writes it as one step (a
// temporary file flushed and renamed), so a crash leaves the old or the new store.
//
// A store that cannot be parsed reads as empty and the damage is logged; the damaged file is
// kept beside as settings.json.bad when the next Save replaces it. A value of the wrong type
// reads as the default, as a missing one does.
class Settings {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // Only finite values can be stored; others are refused with a warning in the log.
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store when something changed since it was read or saved. A failure is logged
    // and returned; the values stay in memory for the next attempt.
    static Result<void> Save();

    static std::filesystem::path File();
    // Forgets the values in memory (unsaved changes included); the file is read again on next
    // use. Tests use it after pointing the folders elsewhere.
    static void Reload();
};

} // namespace platform
