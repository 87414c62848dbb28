/*
 * Moves profiles between disk and memory and keeps the settings shared by all of them. Loading
 * goes from a path through reading, parsing and mending to a SaveData that the caller gets back;
 * only when that fails is a default profile made current here. Saving goes the other way, from the
 * profile held by s_Player to the file it names. The path in lastProfile links the parts: it picks
 * the profile to load next and also the statistics file in use. Paths are checked against the save
 * folder before a listed profile is loaded or a file deleted.
 */
#include "profile/s_SaveData.h"

#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/scene/Statics.h"
#include "profile/ProfileCheck.h"
#include "profile/ProfileFile.h"
#include "profile/s_Player.h"
#include "profile/s_Statistics.h"
#include "startup/s_Common.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>
#include <limits>
#include <utility>

namespace fs = std::filesystem;

std::vector<TProfile> s_SaveData::profiles;
float s_SaveData::loadedVersion = 0;
bool s_SaveData::fullscreen = true;
bool s_SaveData::cursor = false;
float s_SaveData::music = 0.65f;
float s_SaveData::sfx = 0.9f;
float s_SaveData::ambience = 0.9f;
std::string s_SaveData::lastProfile;
bool s_SaveData::startAtMap = false;
bool s_SaveData::fastAnimations = false;
bool s_SaveData::largeMarks = false;
bool s_SaveData::fourColour = false;
bool s_SaveData::capDrawing = true;

namespace {
// Repeats the initial values given above for the reset callback, so a changed default has to be
// changed in both places.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        s_SaveData::profiles.clear();
        s_SaveData::loadedVersion = 0;
        s_SaveData::fullscreen = true;
        s_SaveData::cursor = false;
        s_SaveData::music = 0.65f;
        s_SaveData::sfx = 0.9f;
        s_SaveData::ambience = 0.9f;
        s_SaveData::lastProfile.clear();
        s_SaveData::startAtMap = false;
        s_SaveData::fastAnimations = false;
        s_SaveData::largeMarks = false;
        s_SaveData::fourColour = false;
        s_SaveData::capDrawing = true;
    });
    return true;
}();

constexpr std::string_view kFirstProfile = "profile.sav";
constexpr std::string_view kExtension = ".sav";

bool GetBool(std::string_view iKey, bool iDefault)
{
    // Flags are stored as integers, and any number but 0 reads as true.
    return platform::Settings::GetInt(iKey, iDefault ? 1 : 0) != 0;
}

void SetBool(std::string_view iKey, bool iValue)
{
    platform::Settings::SetInt(iKey, iValue ? 1 : 0);
}

// A stored volume, whatever was written there, is a level the mixer can take.
float GetVolume(std::string_view iKey, float iDefault)
{
    const float value = platform::Settings::GetFloat(iKey, iDefault);
    // The finite test comes first because clamping does not remove a NaN. A stored 1.7 becomes 1,
    // -0.2 becomes 0, and a NaN or infinity gives the default.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : iDefault;
}

// Where a profile file stands in the order profiles are made: the first profile is 1, each
// "profile-N.sav" N; files the game did not name come after, by name.
std::pair<long long, std::string> MadeOrder(const fs::path& iFile)
{
    const std::string name = iFile.filename().string();
    if (name == kFirstProfile) return {1, name};
    constexpr std::string_view kNumbered = "profile-";
    const std::string stem = iFile.stem().string();
    // At least one and at most nine digits are accepted, so stoll has a number to read and cannot
    // overflow. "profile-12.sav" gives 12, while "profile-x.sav" falls through to the end of the
    // order.
    if (stem.starts_with(kNumbered) && stem.size() > kNumbered.size() && stem.size() <= kNumbered.size() + 9 &&
        std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(kNumbered.size()), stem.end(),
                    [](char c) { return c >= '0' && c <= '9'; }))
        return {std::stoll(stem.substr(kNumbered.size())), name};
    return {std::numeric_limits<long long>::max(), name};
}

// UTC, so names sort in time order whatever the zone.
std::string DateTimeNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    // Fills the caller's own struct, where plain gmtime would use a shared buffer.
    gmtime_r(&now, &parts);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &parts);
    return std::string(text.data(), length);
}
} // namespace

fs::path s_SaveData::SaveFolder()
{
    return platform::Paths::DataFolder() / "Saves";
}

fs::path s_SaveData::FirstProfilePath()
{
    return SaveFolder() / kFirstProfile;
}

bool s_SaveData::EnsureFolder()
{
    auto made = platform::Files::CreateFolder(SaveFolder());
    if (!made) platform::Log::Error("the save folder cannot be made: " + made.ErrorMessage());
    return made.Ok();
}

bool s_SaveData::IsSaveFile(const fs::path& iPath)
{
    // A comparison of the path as written, without a look at the disk: a file in a subfolder
    // fails, and a matching path passes whether or not the file exists.
    return iPath.parent_path() == SaveFolder() && iPath.extension() == kExtension && iPath.filename() != kExtension;
}

fs::path s_SaveData::CurrentProfilePath()
{
    // A profile without a file name gives an empty path, which fails the test and so falls back to
    // the first profile's file.
    const fs::path file = s_Player::saveData.fileName.value_or(std::string());
    return IsSaveFile(file) ? file : FirstProfilePath();
}

fs::path s_SaveData::NewProfilePath()
{
    if (!platform::Files::FileExists(FirstProfilePath())) return FirstProfilePath();
    // Takes the lowest free number, so gaps are filled: with profile.sav, profile-2.sav and
    // profile-4.sav present the answer is profile-3.sav. The name is not reserved; it stays free
    // until something is written there.
    for (int number = 2;; ++number) {
        fs::path path = SaveFolder() / ("profile-" + std::to_string(number) + std::string(kExtension));
        if (!platform::Files::FileExists(path)) return path;
    }
}

platform::Result<SaveData> s_SaveData::Read(const fs::path& iPath)
{
    auto bytes = platform::Files::ReadBytes(iPath);
    if (!bytes) return platform::Error{bytes.ErrorMessage()};
    SaveData profile;
    // Parsing reports trouble by throwing; turning that into an Error lets callers handle a
    // missing, malformed or unmendable file in one way.
    try {
        profile = ProfileFile::Read(*bytes);
    } catch (const std::exception& failure) {
        return platform::Error{failure.what()};
    }
    if (auto mended = ProfileCheck::Mend(profile); !mended) return platform::Error{mended.ErrorMessage()};
    // The path it was read from replaces whatever name the profile had, so a copied or renamed
    // file is saved back to itself.
    profile.fileName = iPath.string();
    return profile;
}

platform::Result<void> s_SaveData::Write(const SaveData& iProfile, const fs::path& iPath)
{
    auto written = platform::Files::Write(iPath, ProfileFile::Write(iProfile));
    if (!written)
        platform::Log::Error("the profile cannot be saved, the file keeps what it held: " + written.ErrorMessage());
    return written;
}

// Copies the file's bytes to a new name and leaves the original where it is. True means the copy
// exists and the original may be overwritten; on false the caller must not write there.
bool s_SaveData::KeepDamaged(const fs::path& iPath, const std::string& iReason)
{
    platform::Log::Error("error loading ''" + iPath.string() + "'' " + iReason);
    auto bytes = platform::Files::ReadBytes(iPath);
    fs::path kept = iPath.string() + ".damaged-" + DateTimeNow();
    // Two copies within one second would share a name, so a number is added until one is free:
    // "-2", then "-3".
    for (int again = 2; platform::Files::FileExists(kept); ++again)
        kept = iPath.string() + ".damaged-" + DateTimeNow() + "-" + std::to_string(again);
    auto copied = bytes ? platform::Files::Write(kept, *bytes)
                        : platform::Result<void>(platform::Error{bytes.ErrorMessage()});
    if (!copied) {
        platform::Log::Error("the unreadable profile cannot be kept aside, so it stays in place: " +
                             copied.ErrorMessage());
        return false;
    }
    platform::Log::Warning("the unreadable profile is kept as " + kept.string());
    return true;
}

SaveData& s_SaveData::CreateProfileAt(const fs::path& iPath)
{
    // The profile becomes current before anything is written, so play can go on even when the disk
    // refuses it.
    SaveData& made = s_Player::New("Player", iPath.string());
    lastProfile = iPath.string();
    SaveLastProfileName();
    // The result can be dropped because Write has already logged a failure.
    static_cast<void>(Write(made, iPath));
    return made;
}

std::optional<SaveData> s_SaveData::Load(const fs::path& iPath)
{
    // Without a folder nothing can be stored, so the default profile exists in memory only.
    if (!EnsureFolder()) {
        s_Player::New("Player", iPath.string());
        return std::nullopt;
    }
    if (!platform::Files::FileExists(iPath)) {
        CreateProfileAt(iPath);
        return std::nullopt;
    }
    auto read = Read(iPath);
    if (read) return std::move(*read);
    // The default profile is written over the damaged file only once a copy is kept. Otherwise it
    // lives in memory alone and the file stays untouched.
    if (KeepDamaged(iPath, read.ErrorMessage())) CreateProfileAt(iPath);
    else
        s_Player::New("Player", iPath.string());
    return std::nullopt;
}

std::optional<SaveData> s_SaveData::LoadProfileData(bool /*doCheck*/)
{
    LoadLastProfileName();
    return Load(lastProfile);
}

std::optional<SaveData> s_SaveData::LoadProfileData(int iIndex)
{
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= profiles.size()) return std::nullopt;
    const fs::path file = profiles[static_cast<std::size_t>(iIndex)].file;
    // Refused before Load, which would otherwise put a default profile in place of a missing file;
    // here the current profile stays as it is.
    if (!IsSaveFile(file)) return std::nullopt;
    return Load(file);
}

platform::Result<void> s_SaveData::SaveCurrentProfile()
{
    const fs::path path = CurrentProfilePath();
    // Stores the path actually used, so a profile that fell back to the first file names it from
    // now on.
    s_Player::saveData.fileName = path.string();
    // Called directly rather than through EnsureFolder, whose bool would lose the reason the
    // caller gets back.
    if (auto made = platform::Files::CreateFolder(SaveFolder()); !made) {
        platform::Log::Error("the profile cannot be saved: " + made.ErrorMessage());
        return made;
    }
    // Set before the write, so the profile is remembered as the last one even if writing fails. It
    // also switches s_Statistics to this profile's figures.
    lastProfile = path.string();
    SaveLastProfileName();
    return Write(s_Player::saveData, path);
}

SaveData& s_SaveData::CreateNewProfile()
{
    EnsureFolder();
    return CreateProfileAt(NewProfilePath());
}

void s_SaveData::DeleteProfile()
{
    EnsureFolder();
    DeleteFile(CurrentProfilePath().string());
}

void s_SaveData::DeleteFile(const std::string& iPath)
{
    if (!IsSaveFile(iPath)) {
        platform::Log::Warning("not a profile of the save folder, so not deleted: " + iPath);
        return;
    }
    if (auto deleted = platform::Files::Delete(iPath); !deleted) platform::Log::Error(deleted.ErrorMessage());
    // The profile's statistics go with it, so a new profile in its place starts from zero.
    if (const fs::path stats = s_Statistics::FileFor(iPath); platform::Files::FileExists(stats))
        if (auto deleted = platform::Files::Delete(stats); !deleted) platform::Log::Error(deleted.ErrorMessage());
    // Drops the cached figures too; left in memory, they would be written back by the next booked
    // level.
    s_Statistics::Reload();
}

void s_SaveData::LoadProfilesList()
{
    profiles.clear();
    if (!EnsureFolder()) return;
    auto files = platform::Files::List(SaveFolder(), "*.sav");
    if (!files) {
        platform::Log::Error(files.ErrorMessage());
        return;
    }
    // The order they were made in: profile.sav, profile-2.sav, ..., profile-10.sav, then any other.
    std::ranges::sort(*files, {}, [](const fs::path& file) { return MadeOrder(file); });
    for (const fs::path& file : *files) {
        // An unreadable file is kept and mended only when it is chosen; the list just skips it.
        auto read = Read(file);
        // Only the path and name are kept from each profile. One without a name is listed with an
        // empty one.
        if (read) profiles.emplace_back(file.string(), read->playerName.value_or(std::string()));
        else
            platform::Log::Warning("error loading ''" + file.string() + "'' " + read.ErrorMessage());
    }
}

bool s_SaveData::CanCreateOneMoreProfile()
{
    // Counts the list in memory, which creating or deleting a profile does not update, so
    // LoadProfilesList has to run first.
    return profiles.size() < static_cast<std::size_t>(max);
}

bool s_SaveData::SearchInProfileList(std::string_view value)
{
    return std::ranges::any_of(profiles, [value](const TProfile& entry) { return entry.name == value; });
}

std::string s_SaveData::GetDefaultPlayerName(const std::string& iWord)
{
    if (!SearchInProfileList(iWord)) return iWord;
    // With "Player" and "Player 1" taken the answer is "Player 2". The list is finite, so a free
    // number is always found.
    for (int number = 1;; ++number) {
        std::string name = iWord + " " + std::to_string(number);
        if (!SearchInProfileList(name)) return name;
    }
}

void s_SaveData::SaveLastProfileName()
{
    platform::Settings::SetString("lastProfile", lastProfile);
    static_cast<void>(platform::Settings::Save());
}

void s_SaveData::LoadLastProfileName()
{
    const fs::path stored = platform::Settings::GetString("lastProfile");
    // The file may have been deleted since its path was stored, so both its place and its
    // existence are checked.
    const bool usable = IsSaveFile(stored) && platform::Files::FileExists(stored);
    lastProfile = (usable ? stored : FirstProfilePath()).string();
}

void s_SaveData::LoadCommonData()
{
    // Holds the version code stored by an earlier save, or 0 when there is none. SaveCommonData
    // overwrites the stored one, so loading has to come first.
    loadedVersion = platform::Settings::GetFloat("versionCode", 0);
    fullscreen = GetBool("fullscreen", true);
    cursor = GetBool("cursor", false);
    music = GetVolume("music", 0.6f);
    sfx = GetVolume("sfx", 0.9f);
    startAtMap = GetBool("startatmap", false);
    fastAnimations = GetBool("fastanimations", false);
    largeMarks = GetBool("largemarks", false);
    fourColour = GetBool("fourcolour", false);
    capDrawing = GetBool("capdrawing", true);
    ambience = GetVolume("ambience", 0.75f);
    s_Common::rated = GetBool("rated", false);
    LoadLastProfileName();
}

// The keys must match those in LoadCommonData letter for letter, or a setting quietly returns to
// its default.
void s_SaveData::SaveCommonData()
{
    platform::Settings::SetString("version", s_Common::version);
    platform::Settings::SetFloat("versionCode", s_Common::versionCode);
    SetBool("fullscreen", fullscreen);
    SetBool("cursor", cursor);
    platform::Settings::SetFloat("music", music);
    platform::Settings::SetFloat("sfx", sfx);
    platform::Settings::SetFloat("ambience", ambience);
    SetBool("startatmap", startAtMap);
    SetBool("fastanimations", fastAnimations);
    SetBool("largemarks", largeMarks);
    SetBool("fourcolour", fourColour);
    SetBool("capdrawing", capDrawing);
    SetBool("rated", s_Common::rated);
    static_cast<void>(platform::Settings::Save());
}
