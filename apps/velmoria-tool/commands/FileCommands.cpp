/*
 * Carries out the file commands in two directions. A dump reads the whole input, decodes it and
 * prints the result as JSON; a write parses JSON into a record, encodes the record to a stream in
 * memory and then hands that to the output file. Problems with the files or their content leave
 * through Fail as a CommandError naming the file concerned.
 */
#include "velmoria-tool/commands/FileCommands.h"

#include "platform/io/Files.h"
#include "platform/nrbf/Reader.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileSchema.h"
#include "table/level/LevelFile.h"
#include "table/level/LevelSchema.h"
#include "velmoria-tool/json/GraphJson.h"
#include "velmoria-tool/json/RecordJson.h"

#include <system_error>

namespace tool {

namespace {

// Being noreturn lets callers such as Decode end a catch block with it and give no value back.
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& problem)
{
    throw CommandError(file.string() + ": " + problem);
}

std::vector<std::uint8_t> ReadInput(const std::filesystem::path& file)
{
    std::error_code error;
    // The error_code overload reports a missing file as a value, so it too goes through Fail
    // instead of escaping as a filesystem_error.
    const auto size = std::filesystem::file_size(file, error);
    if (error) Fail(file, error.message());
    // The limit itself is allowed: 67108864 bytes pass, one more is refused.
    if (size > kMaxInputBytes)
        Fail(file, "the file has " + std::to_string(size) + " bytes, more than the " + std::to_string(kMaxInputBytes) +
                       " a file may have");
    auto bytes = platform::Files::ReadBytes(file);
    if (!bytes) Fail(file, bytes.ErrorMessage());
    return std::move(*bytes);
}

template <class Read>
auto Decode(const std::filesystem::path& file, Read read)
{
    const auto bytes = ReadInput(file);
    try {
        // The result must not point into bytes, which is destroyed on return.
        return read(bytes);
    } catch (const platform::nrbf::FormatError& e) {
        Fail(file, e.what());
    }
}

void Print(std::ostream& out, const Json& json)
{
    // The replace handler prints invalid UTF-8 as the replacement character, where the default
    // handler would throw.
    out << json.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

template <class Record, class Encode>
void WriteFromJson(const std::filesystem::path& jsonFile, const std::filesystem::path& out, Encode encode)
{
    const auto bytes = ReadInput(jsonFile);
    std::vector<std::uint8_t> stream;
    try {
        const Json json = Json::parse(bytes.begin(), bytes.end());
        stream = encode(FromJson<Record>(json));
    } catch (const Json::exception& e) {
        Fail(jsonFile, e.what());
    } catch (const JsonError& e) {
        Fail(jsonFile, e.what());
    } catch (const platform::nrbf::FormatError& e) {
        Fail(jsonFile, e.what());
    }
    // Encoding has finished by now, so malformed JSON or a bad record leaves OUT untouched.
    const auto written = platform::Files::Write(out, stream);
    if (!written) Fail(out, written.ErrorMessage());
}

} // namespace

void NrbfDump(const std::filesystem::path& file, std::ostream& out)
{
    // The decoded graph is a temporary that lives until Print returns, long enough for GraphToJson
    // to work on it by reference.
    Print(out, GraphToJson(Decode(file, [](const auto& bytes) { return platform::nrbf::Read(bytes); })));
}

void ProfileDump(const std::filesystem::path& file, std::ostream& out)
{
    Print(out, ToJson(Decode(file, [](const auto& bytes) { return ProfileFile::Read(bytes); })));
}

void LevelDump(const std::filesystem::path& file, std::ostream& out)
{
    Print(out, ToJson(Decode(file, [](const auto& bytes) { return LevelFile::Read(bytes); })));
}

void ProfileWrite(const std::filesystem::path& json, const std::filesystem::path& out)
{
    WriteFromJson<SaveData>(json, out, [](const SaveData& profile) { return ProfileFile::Write(profile); });
}

void LevelWrite(const std::filesystem::path& json, const std::filesystem::path& out)
{
    WriteFromJson<s_levelData>(json, out, [](const s_levelData& level) { return LevelFile::Write(level); });
}

} // namespace tool
