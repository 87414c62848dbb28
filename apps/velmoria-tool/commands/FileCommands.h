#pragma once

#include <filesystem>
#include <ostream>
#include <stdexcept>

// The file commands of velmoria-tool: dumps of binary streams as JSON, and JSON back to streams.
namespace tool {

// A command that could not be carried out; the message names the file and the problem.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Files bigger than this are refused before they are read: a profile or level is a few
// tens of kilobytes.
inline constexpr std::uintmax_t kMaxInputBytes = 64u << 20;

void NrbfDump(const std::filesystem::path& file, std::ostream& out);
void ProfileDump(const std::filesystem::path& file, std::ostream& out);
void LevelDump(const std::filesystem::path& file, std::ostream& out);
// Writes OUT only when everything succeeded, and then as one atomic replacement.
void ProfileWrite(const std::filesystem::path& json, const std::filesystem::path& out);
void LevelWrite(const std::filesystem::path& json, const std::filesystem::path& out);

} // namespace tool
