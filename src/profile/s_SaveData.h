#pragma once

#include "platform/io/Result.h"
#include "profile/SaveData.h"
#include "profile/TProfile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The profile files and the common settings. Profiles live in <data folder>/Saves, one file
// each: "profile.sav" is the first profile's, every further one gets a numbered name the game
// makes ("profile-2.sav", ...), never one from what the player typed. Every write replaces the
// file as one step, so a crash or a full disk leaves the old file whole. A file that cannot be
// read, or holds a profile the game cannot mend, is kept beside as
// "<name>.damaged-<date-time>" and its place taken by a new default profile.
//
// The common settings (screen, pointer, volumes, start at the map, the rate prompt's answer)
// belong to the installation and live in the stored settings.
class s_SaveData {
public:
    s_SaveData() = delete;

    // The most profiles the list may hold.
    static constexpr int max = 15;
    static std::vector<TProfile> profiles;

    static float loadedVersion;
    static bool fullscreen;
    static bool cursor;
    // Volumes, 0..1.
    static float music;
    static float sfx;
    static float ambience;
    // The file of the profile last written or chosen.
    static std::string lastProfile;
    static bool startAtMap;
    // Table flights and the deal's delays run twice as fast.
    static bool fastAnimations;
    // Readability: taller corner marks, and clubs and diamonds in colours of their own.
    static bool largeMarks;
    static bool fourColour;
    // A screen wider than 1920 pixels is drawn at 1920 and scaled up (on unless the options say no).
    static bool capDrawing;

    static std::filesystem::path SaveFolder();
    // <data folder>/Saves/profile.sav.
    static std::filesystem::path FirstProfilePath();

    // Reads the chosen profile (lastProfile, else the first profile's file); the result does
    // not become current by itself. When the file is missing or unreadable a new default
    // profile takes its place, becomes current, and nothing comes back: the caller keeps the
    // current profile. doCheck has no effect.
    static std::optional<SaveData> LoadProfileData(bool doCheck);
    // The same for the profile of that list entry; nothing for an index outside the list.
    static std::optional<SaveData> LoadProfileData(int iIndex);
    // Writes the current profile to its own file (the first profile's when it names none of
    // the save folder) and remembers that file as the last profile. A failure is logged and
    // leaves the old file as it was.
    static platform::Result<void> SaveCurrentProfile();
    // A default profile named "Player" in a new file of its own, made current and written.
    static SaveData& CreateNewProfile();
    // Deletes the current profile's file; the profile stays current in memory.
    static void DeleteProfile();
    // Deletes a profile file of the save folder; anything else is refused with a warning.
    static void DeleteFile(const std::string& iPath);

    // Lists every readable "*.sav" of the save folder with the name it holds, in the order the
    // profiles were made (the first, then by number; files the game did not name last).
    static void LoadProfilesList();
    static bool CanCreateOneMoreProfile();
    static bool SearchInProfileList(std::string_view value);
    // iWord (the localised "player") if no profile is named so, else the first free
    // "iWord 1", "iWord 2", ...
    static std::string GetDefaultPlayerName(const std::string& iWord);

    static void SaveLastProfileName();
    // The stored last profile when it names a file of the save folder that is there, else the
    // first profile's file.
    static void LoadLastProfileName();

    static void LoadCommonData();
    static void SaveCommonData();

private:
    static std::optional<SaveData> Load(const std::filesystem::path& iPath);
    static platform::Result<SaveData> Read(const std::filesystem::path& iPath);
    static SaveData& CreateProfileAt(const std::filesystem::path& iPath);
    static bool KeepDamaged(const std::filesystem::path& iPath, const std::string& iReason);
    static platform::Result<void> Write(const SaveData& iProfile, const std::filesystem::path& iPath);
    // The path when it is a "*.sav" directly in the save folder.
    static bool IsSaveFile(const std::filesystem::path& iPath);
    static std::filesystem::path CurrentProfilePath();
    static std::filesystem::path NewProfilePath();
    static bool EnsureFolder();
};
