/*
 * Runs the command line tool as a child process on fixture files and checks its exit codes, its
 * output and the files it writes. RunTool gives the output for judging dumps, while RunToolSaying
 * adds the error text for checking refusals. Where the exact reason for bad input matters, the
 * tests also call the same command directly and read the CommandError it throws. Files made along
 * the way live in the fixture's temporary folder, and the write tests feed a dump back in to
 * compare the result with its source.
 */
#include "platform/io/Files.h"
#include "platform/io/Process.h"
#include "platform/io/TempFolder.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "velmoria-tool/commands/FileCommands.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

const fs::path kFixtures = VELMORIA_FIXTURES;

platform::Process::Outcome RunTool(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{VELMORIA_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    auto outcome = platform::Process::Run(argv, true);
    EXPECT_TRUE(outcome.Ok()) << outcome.ErrorMessage();
    // A tool that could not be started has already failed the check above; the -1 lets the caller
    // carry on to its own comparisons without reading a result that is not there.
    return outcome.Ok() ? *outcome : platform::Process::Outcome{-1, {}};
}

// The same with standard error after standard output, as one text.
platform::Process::Outcome RunToolSaying(const std::vector<std::string>& args)
{
    // With sh -c, the first argument after the script becomes $0 and the rest become "$@", so the
    // tool's path and its arguments arrive unsplit even if they hold spaces. The exec replaces the
    // shell, which makes the exit code the tool's own, and the empty input keeps a command from
    // waiting on a terminal.
    std::vector<std::string> argv{"sh", "-c", "exec \"$0\" \"$@\" 2>&1 </dev/null", VELMORIA_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    auto outcome = platform::Process::Run(argv, true);
    EXPECT_TRUE(outcome.Ok()) << outcome.ErrorMessage();
    return outcome.Ok() ? *outcome : platform::Process::Outcome{-1, {}};
}

std::vector<std::uint8_t> Bytes(const fs::path& file)
{
    // The result is dereferenced unchecked, so the file has to exist and be readable.
    return *platform::Files::ReadBytes(file);
}

void Save(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    // A gtest ASSERT returns from the function it stands in, which must therefore be void. A
    // failed write ends Save and marks the test as failed, but the calling test goes on.
    ASSERT_TRUE(platform::Files::Write(file, bytes).Ok());
}
void Save(const fs::path& file, const std::string& text)
{
    ASSERT_TRUE(platform::Files::WriteText(file, text).Ok());
}

class Tool : public testing::Test {
protected:
    // gtest builds a new fixture object for each test, so the tests can reuse file names without
    // meeting one another's files.
    TempFolder folder;
    fs::path At(const char* name) const { return folder.path() / name; }

    // A level file whose card groups hold their own array: a stream can say it, no record can.
    fs::path CyclicLevel() const
    {
        // The third value of the root object is a reference to the array of card groups. Putting
        // that same reference into the array's first element makes the array its own member. Both
        // root and Ref::index are positions in graph.objects, not the ids in the stream; this
        // array has id 4, which the tests below look for.
        auto graph = platform::nrbf::Read(Bytes(kFixtures / "rich-level.bin"));
        auto& cards = std::get<platform::nrbf::ClassObject>(graph.objects[graph.root].body).values[2];
        std::get<platform::nrbf::ArrayObject>(graph.objects[std::get<platform::nrbf::Ref>(cards).index].body)
            .elements[0] = cards;
        const fs::path file = At("cyclic.bytes");
        Save(file, platform::nrbf::Write(graph));
        return file;
    }
};

TEST_F(Tool, HelpListsEveryCommand)
{
    const auto help = RunTool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"nrbf-dump", "profile-dump", "level-dump", "profile-write", "level-write"})
        EXPECT_NE(help.output.find(command), std::string::npos) << command;
    // No command, a command without its file and an unknown command all give 2, while asking for
    // help counts as success.
    EXPECT_EQ(RunTool({}).exitCode, 2);
    EXPECT_EQ(RunTool({"level-dump"}).exitCode, 2);
    EXPECT_EQ(RunTool({"level-read", "x"}).exitCode, 2);
}

// Every command line it cannot carry out: exit code 2 and one line saying why, nothing else.
TEST_F(Tool, RefusesBadCommandLinesInOneLine)
{
    // These bytes are neither a stream nor JSON, so one file serves both the dump and the write
    // cases. They also hold a line break, which would split the message in two if it were quoted
    // raw.
    Save(At("junk.bin"), std::string("\x01\x02not a stream\n{"));
    // A good profile, so that the profile-write cases below can fail on their output argument
    // alone.
    Save(At("profile.json"), RunTool({"profile-dump", (kFixtures / "rich-profile.bin").string()}).output);
    const std::string folderPath = folder.path().string();
    const std::string missing = At("missing").string();
    const std::string junk = At("junk.bin").string();
    const std::string profile = At("profile.json").string();
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // Each reason is a part of the message, just long enough to tell the cause. The long numbers
    // test overflow as well as range: 99999999999999999999 does not fit 64 bits, so it must be
    // refused rather than wrapped into a level number, and 99999999999 is past the 2147483647 that
    // --games allows.
    const std::vector<Case> cases{
        {{}, "A subcommand is required"},
        {{"bogus"}, "unknown command 'bogus' (nrbf-dump, profile-dump"},
        {{"--bogus"}, "A subcommand is required"},
        {{"level-dump"}, "FILE is required"},
        {{"level-dump", junk, junk}, "not expected: " + junk},
        {{"level-dump", folderPath}, "Is a directory"},
        {{"nrbf-dump", missing}, "No such file"},
        {{"profile-dump", junk}, "at byte 0"},
        {{"profile-write", profile}, "OUT is required"},
        {{"profile-write", profile, folderPath}, "Is a directory"},
        {{"profile-write", profile, missing + "/profile.sav"}, "No such file"},
        {{"level-write", junk, At("out.bytes").string()}, "parse error"},
        {{"level-write", folderPath, At("out.bytes").string()}, "Is a directory"},
        {{"soak", "--levels", "0"}, "--levels: Value 0 not in range"},
        {{"soak", "--levels", "x"}, "--levels"},
        {{"autoplay"}, "--level is required"},
        {{"autoplay", "--level"}, "--level"},
        {{"autoplay", "--level", "-1"}, "not in range 0 to 279"},
        {{"autoplay", "--level", "99999999999999999999"}, "not in range 0 to 279"},
        {{"autoplay", "--level", "ten"}, "--level"},
        {{"autoplay", "--level", "0", "--games", "0"}, "--games: Value 0 not in range 1 to 2147483647"},
        {{"autoplay", "--level", "0", "--games", "99999999999"}, "--games"},
        {{"autoplay", "--level", "0", "--seed", "-1"}, "--seed: expected a whole number 0 to 18446744073709551615"},
        {{"autoplay", "--level", "0", "--data-dir", folderPath}, "no level file Locations/Location_0/0"},
        {{"sim", "--seed", "99999999999999999999999"}, "--seed: expected a whole number"},
        {{"sim", "--seed", "1e3"}, "--seed: expected a whole number"},
        {{"sim", "--data-dir"}, "--data-dir"},
        {{"sim", "--data-dir", missing}, "Directory does not exist"},
        {{"sim", "--data-dir", junk}, "--data-dir"},
        {{"sim", "script.txt"}, "not expected: script.txt"},
    };
    for (const Case& c : cases) {
        std::string line = "velmoria-tool";
        for (const std::string& arg : c.args) line += " " + arg;
        const auto outcome = RunToolSaying(c.args);
        EXPECT_EQ(outcome.exitCode, 2) << line;
        // Searching backwards from position 0 can match at the very start alone, so this asks
        // whether the text begins with the tool's name.
        EXPECT_EQ(outcome.output.rfind("velmoria-tool: ", 0), 0u) << line << ": " << outcome.output;
        // The first line break must also be the last character, which means exactly one line.
        // Empty output would pass this check, since size() - 1 then wraps round to npos, but it
        // fails the one above.
        EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1) << line << ": " << outcome.output;
        EXPECT_NE(outcome.output.find(c.reason), std::string::npos) << line << ": " << outcome.output;
    }
    // Two of the cases name this file as their output, and neither may have created it.
    EXPECT_FALSE(fs::exists(At("out.bytes")));
}

// Bad input of any kind: exit code 2, nothing on standard output, a message naming the file and
// the problem.
TEST_F(Tool, RefusesBadInputWithExitCode2)
{
    auto level = Bytes(kFixtures / "rich-level.bin");
    // Cuts the stream off after 1000 bytes, part way through its records.
    Save(At("truncated.bytes"), std::vector<std::uint8_t>(level.begin(), level.begin() + 1000));
    {
        std::ofstream(At("huge.bytes"));
    }
    // resize_file needs a file that exists, hence the empty one made just before. It then grows to
    // one byte over the limit of 67108864 without the test having to hold or write that much.
    fs::resize_file(At("huge.bytes"), tool::kMaxInputBytes + 1);
    const fs::path cyclic = CyclicLevel();

    struct Case {
        std::string command;
        fs::path file;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"level-dump", At("truncated.bytes"), "the stream ends inside"},
        {"level-dump", At("huge.bytes"), "more than the 67108864 a file may have"},
        {"level-dump", cyclic, "object id 4 contains itself"},
        {"level-dump", At("missing.bytes"), "No such file"},
        {"profile-dump", kFixtures / "rich-level.bin", "at byte 93: expected class SaveData, found class s_levelData"},
        {"nrbf-dump", At("truncated.bytes"), "the stream ends inside"},
    };
    for (const Case& c : cases) {
        const auto outcome = RunTool({c.command, c.file.string()});
        EXPECT_EQ(outcome.exitCode, 2) << c.command << " " << c.file;
        EXPECT_EQ(outcome.output, "") << c.command << " " << c.file;
        // The child process shows the exit code and the empty standard output, but RunTool does
        // not return the error text. Calling the command in this process gives the message itself.
        try {
            std::ostringstream out;
            if (c.command == "level-dump") tool::LevelDump(c.file, out);
            else if (c.command == "profile-dump")
                tool::ProfileDump(c.file, out);
            else
                tool::NrbfDump(c.file, out);
            // Reached when the command returns normally, which for these files is a failure.
            ADD_FAILURE() << c.command << " accepted " << c.file;
        } catch (const tool::CommandError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(c.file.string() + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

TEST_F(Tool, GraphDumpShowsEveryFieldAndCyclesFinitely)
{
    const auto dump = RunTool({"nrbf-dump", (kFixtures / "rich-profile.bin").string()});
    ASSERT_EQ(dump.exitCode, 0);
    const Json graph = Json::parse(dump.output);
    const Json& root = graph["objects"][0];
    EXPECT_EQ(root["class"], "SaveData");
    EXPECT_EQ(root["members"]["playerName"], "Игрок Ö");
    EXPECT_EQ(root["members"].size(), 11u);
    const int dataId = root["members"]["data"]["$ref"];
    for (const Json& object : graph["objects"]) {
        // The data member holds just a reference, so the array it means is looked up among the
        // objects by its id.
        if (object["id"] != dataId) continue;
        const Json& normal = object["elements"][0];
        EXPECT_EQ(normal["class"], "TDifficultyData");
        EXPECT_EQ(normal["members"].size(), 27u);
        // -12.75 has an exact binary form, so comparing with == is sound here.
        EXPECT_EQ(normal["members"]["scroll"], -12.75);
    }

    const auto cyclic = RunTool({"nrbf-dump", CyclicLevel().string()});
    EXPECT_EQ(cyclic.exitCode, 0);
    // The array's element that points back at the array is written as a reference to id 4 instead
    // of being expanded again, which is what lets the dump end.
    EXPECT_NE(cyclic.output.find("\"$ref\": 4"), std::string::npos);
}

TEST_F(Tool, WritesFromTheDumpAndFromPartialJson)
{
    const auto dump = RunTool({"profile-dump", (kFixtures / "rich-profile.bin").string()});
    ASSERT_EQ(dump.exitCode, 0);
    Save(At("profile.json"), dump.output);
    EXPECT_EQ(RunTool({"profile-write", At("profile.json").string(), At("profile.sav").string()}).exitCode, 0);
    // Compared byte for byte, so a value lost or changed on the way through JSON would show up
    // here.
    EXPECT_EQ(Bytes(At("profile.sav")), Bytes(kFixtures / "rich-profile.bin"));

    // Members left out keep their construction values, inside array elements too.
    Save(At("level.json"), std::string(R"({"testLevel": 5, "cards": [[{"kind": 3}]], "deckFixedCards": null})"));
    // An ASSERT, because the next line parses a dump of the file written here.
    ASSERT_EQ(RunTool({"level-write", At("level.json").string(), At("level.bytes").string()}).exitCode, 0);
    const Json level = Json::parse(RunTool({"level-dump", At("level.bytes").string()}).output);
    // The JSON above does not mention cardsCount, so 52 comes from the record's construction. In
    // the same way the card given with just its kind still has a scale.
    EXPECT_EQ(level["cardsCount"], 52);
    EXPECT_EQ(level["testLevel"], 5);
    EXPECT_EQ(level["cards"][0][0]["kind"], 3);
    EXPECT_EQ(level["cards"][0][0]["scale"]["x"], 0.0);
    EXPECT_TRUE(level["music"].is_null());
}

// A JSON that does not fit the record leaves the output file as it was.
TEST_F(Tool, BadJsonLeavesTheOutputAlone)
{
    const std::vector<std::uint8_t> before{1, 2, 3};
    // Each problem starts with the path to the bad value, counting array elements from 0, so
    // data[1].scroll is in the second entry. The two large numbers are good JSON but do not fit
    // their members: 3000000000 is above the 2147483647 of a signed 32-bit integer, and 1e300 is
    // above a float's largest value of about 3.4e38.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"playerName": "x", "nickname": "y"})", "nickname: unknown member"},
        {R"({"data": [{"levels": [1, true]}]})", "data[0].levels[1]: expected an integer"},
        {R"({"backKind": 3000000000})", "backKind: integer out of range"},
        {R"({"tutorial": 1})", "tutorial: expected true or false"},
        {R"({"data": [{}, {"scroll": 1e300}]})", "data[1].scroll: number out of range for a float"},
        {R"({"playerName": )", "parse error"},
        {R"([])", "the record: expected an object"},
    };
    for (const auto& [json, problem] : cases) {
        Save(At("bad.json"), json);
        // Written afresh for each case, so that one case's damage cannot carry over into the next.
        Save(At("out.sav"), before);
        EXPECT_EQ(RunTool({"profile-write", At("bad.json").string(), At("out.sav").string()}).exitCode, 2) << json;
        // Compared before the direct call below, so this judges the child process alone.
        EXPECT_EQ(Bytes(At("out.sav")), before) << json;
        try {
            tool::ProfileWrite(At("bad.json"), At("out.sav"));
            ADD_FAILURE() << json;
        } catch (const tool::CommandError& e) {
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(fs::exists(At("never.sav")));
    // bad.json still holds the last case, an empty array, which is no object for a level either. A
    // refused write must not create an output file that was not there before.
    EXPECT_EQ(RunTool({"level-write", At("bad.json").string(), At("never.sav").string()}).exitCode, 2);
    EXPECT_FALSE(fs::exists(At("never.sav")));
}

} // namespace
