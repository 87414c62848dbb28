/*
 * Keeps one process-wide table of typed values in memory, guarded by a mutex and backed by a JSON
 * file. The first lookup or change loads the file through SettingsText; later ones touch only
 * memory and mark the table dirty. Nothing reaches the disk until Save is called, and Reload drops
 * the table so that the next use reads the file afresh.
 */
#include "platform/io/Settings.h"

#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/io/SettingsText.h"

#include <cmath>
#include <cstdio>
#include <mutex>

namespace platform {

namespace fs = std::filesystem;

namespace {

using Value = SettingsText::Value;

// The mutex guards all the other fields, so they are read and written only while it is held.
struct Store {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    bool damaged = false; // the file on disk is kept aside before it is replaced
    SettingsText::Values values;
};

// The function-local static is built on the first call, and the language makes that construction
// thread-safe.
Store& TheStore()
{
    static Store store;
    return store;
}

// The caller must hold store.mutex; locking it here again would deadlock, as std::mutex is not
// recursive.
void LoadLocked(Store& store)
{
    if (store.loaded) return;
    // Set before the file is tried, so a missing or unreadable file is not read and logged again
    // on every access. Only Reload clears it.
    store.loaded = true;
    store.dirty = false;
    store.damaged = false;
    store.values.clear();
    const fs::path file = Settings::File();
    if (!Files::FileExists(file)) return;
    Result<std::string> text = Files::ReadText(file);
    if (!text) {
        Log::Error("stored settings unreadable, using defaults: " + text.ErrorMessage());
        return;
    }
    SettingsText::Parsed parsed = SettingsText::Parse(*text);
    if (!parsed.refused.empty())
        Log::Error("stored settings damaged, using defaults: '" + file.string() + "': " + parsed.refused);
    for (const std::string& key : parsed.dropped)
        Log::Warning("stored settings: value of '" + key + "' is not an int, float or string; dropped");
    // Good entries survive bad neighbours: {"a": 1, "b": true} loads a = 1, drops b and marks the
    // store damaged, so Save will keep the original text.
    store.values = std::move(parsed.values);
    store.damaged = !parsed.refused.empty() || !parsed.dropped.empty();
}

template <class T>
T Get(std::string_view key, T defaultValue)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    LoadLocked(store);
    auto found = store.values.find(key);
    if (found == store.values.end()) return defaultValue;
    // The stored type must match exactly, with no conversion: an int 3 asked for as a float gives
    // the default.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return defaultValue;
}

void Set(std::string_view key, Value value)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    LoadLocked(store);
    // The map's transparent comparator lets a string_view be looked up directly; a std::string is
    // built only for a new key.
    auto found = store.values.find(key);
    if (found == store.values.end()) store.values.emplace(std::string(key), std::move(value));
    else
        found->second = std::move(value);
    store.dirty = true;
}

} // namespace

fs::path Settings::File()
{
    return Paths::ConfigFolder() / "settings.json";
}

int Settings::GetInt(std::string_view key, int defaultValue)
{
    return Get<int>(key, defaultValue);
}

float Settings::GetFloat(std::string_view key, float defaultValue)
{
    return Get<float>(key, defaultValue);
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue)
{
    return Get<std::string>(key, std::string(defaultValue));
}

void Settings::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Settings::SetFloat(std::string_view key, float value)
{
    // JSON has no form for NaN or infinity, so such a value could not be read back from the file.
    if (!std::isfinite(value)) {
        Log::Warning("stored settings: '" + std::string(key) + "' not set, the value is not a finite number");
        return;
    }
    Set(key, value);
}

void Settings::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

bool Settings::HasKey(std::string_view key)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    LoadLocked(store);
    return store.values.find(key) != store.values.end();
}

void Settings::DeleteKey(std::string_view key)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    LoadLocked(store);
    // Deleting an absent key leaves the dirty flag alone, so it causes no write.
    if (auto found = store.values.find(key); found != store.values.end()) {
        store.values.erase(found);
        store.dirty = true;
    }
}

void Settings::DeleteAll()
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    LoadLocked(store);
    // Tested before the clear, since afterwards the table is empty whatever it held.
    if (!store.values.empty()) store.dirty = true;
    store.values.clear();
}

Result<void> Settings::Save()
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    LoadLocked(store);
    // Without a change even a damaged file stays where it is, untouched.
    if (!store.dirty) return {};

    const fs::path file = File();
    auto fail = [](const std::string& message) -> Result<void> {
        Log::Error("stored settings not saved: " + message);
        return Error{message};
    };
    if (Result<void> folder = Files::CreateFolder(file.parent_path()); !folder) return fail(folder.ErrorMessage());
    // The damaged file is moved before the new one is written; if the move fails, Save stops here
    // and the original is not overwritten.
    if (store.damaged && Files::FileExists(file)) {
        fs::path aside = file;
        aside += ".bad";
        if (std::rename(file.c_str(), aside.c_str()) != 0)
            return fail("cannot keep the damaged store as '" + aside.string() + "'");
        Log::Warning("stored settings: the damaged store is kept as '" + aside.string() + "'");
    }
    // Cleared once the old file is aside, so a retry after a failed write does not repeat the
    // move.
    store.damaged = false;

    if (Result<void> written = Files::WriteText(file, SettingsText::Print(store.values)); !written)
        return fail(written.ErrorMessage());
    // Reached only after a successful write; on the failure paths the flag stays set and the next
    // Save tries again.
    store.dirty = false;
    return {};
}

void Settings::Reload()
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.loaded = false;
    store.values.clear();
    store.dirty = false;
    store.damaged = false;
}

} // namespace platform
