/*
 * Holds the program's binary records against those of a peer program run under Mono, in both
 * directions. The peer writes or reads a file and prints the record as JSON, and our side turns
 * its own records into JSON too, so the two are compared field by field without sharing any code.
 * The sample tests run for every peer sample, whose profile flag chooses between the profile and
 * level formats. A last test sends a level built in code through our writer and the peer's reader.
 */
#include "platform/io/Files.h"
#include "platform/io/Process.h"
#include "platform/io/TempFolder.h"
#include "platform/nrbf/Samples.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileSchema.h"
#include "table/level/LevelFile.h"
#include "table/level/LevelSchema.h"
#include "velmoria-tool/json/RecordJson.h"

#include <gtest/gtest.h>

namespace {

using tool::Json;

// Runs the peer and returns what it printed: the record as JSON.
Json Peer(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{VELMORIA_MONO, VELMORIA_PEER};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto outcome = platform::Process::Run(argv, true);
    // EXPECT lets the function go on, and ASSERT cannot be used where a value is returned. A
    // failed start therefore leaves by hand with a null record, before the outcome is
    // dereferenced.
    EXPECT_TRUE(outcome.Ok()) << outcome.ErrorMessage();
    if (!outcome.Ok()) return nullptr;
    EXPECT_EQ(outcome->exitCode, 0);
    return Json::parse(outcome->output);
}

// The first place where two records differ, for a readable failure.
std::string FirstDifference(const Json& a, const Json& b, const std::string& at = "")
{
    // Numbers are compared by value before the types are looked at, so 1 on one side and 1.0 on
    // the other do not count as a difference.
    if (a.is_number() && b.is_number()) return a == b ? "" : at + ": " + a.dump() + " vs " + b.dump();
    if (a.type() != b.type() || (!a.is_structured() && a != b)) return at + ": " + a.dump() + " vs " + b.dump();
    if (a.is_array()) {
        if (a.size() != b.size())
            return at + ": " + std::to_string(a.size()) + " vs " + std::to_string(b.size()) + " elements";
        // Goes depth first and builds the path on the way, such as ".cards[0][1].z", so the
        // deepest differing value is named and not its container.
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto d = FirstDifference(a[i], b[i], at + "[" + std::to_string(i) + "]"); !d.empty()) return d;
    } else if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key())) return at + "." + it.key() + ": missing";
            if (auto d = FirstDifference(it.value(), b[it.key()], at + "." + it.key()); !d.empty()) return d;
        }
        // Each member of a was found equal in b, so another size means that b has members a lacks.
        if (a.size() != b.size()) return at + ": other members";
    }
    return "";
}

class Interop : public testing::TestWithParam<Sample> {
protected:
    TempFolder folder;

    Json OurJson(const std::vector<std::uint8_t>& bytes) const
    {
        // The flag must fit the sample, as the two file types have readers of their own.
        return GetParam().profile ? tool::ToJson(ProfileFile::Read(bytes)) : tool::ToJson(LevelFile::Read(bytes));
    }

    std::vector<std::uint8_t> OurStream(const Json& json) const
    {
        return GetParam().profile ? ProfileFile::Write(tool::FromJson<SaveData>(json))
                                  : LevelFile::Write(tool::FromJson<s_levelData>(json));
    }
};

// Mono writes, we read: every field as Mono had it.
TEST_P(Interop, WeReadWhatMonoWrites)
{
    const auto file = folder.path() / "mono.bin";
    // One "write" call both creates the file and prints the record, so it has to come before the
    // file is read.
    const Json mono = Peer({"write", GetParam().name, file.string()});
    const auto bytes = platform::Files::ReadBytes(file);
    ASSERT_TRUE(bytes.Ok()) << bytes.ErrorMessage();
    const Json ours = OurJson(*bytes);
    EXPECT_EQ(FirstDifference(mono, ours), "");
    // The whole comparison stands beside FirstDifference, which is there to name the place and is
    // looser about numbers.
    EXPECT_EQ(mono, ours);
}

// We write, Mono reads: every field as we had it, and our stream is byte for byte Mono's own.
TEST_P(Interop, MonoReadsWhatWeWrite)
{
    const auto monoFile = folder.path() / "mono.bin";
    const Json record = Peer({"write", GetParam().name, monoFile.string()});
    const auto ourFile = folder.path() / "ours.bin";
    // Our stream is made from the printed record, not from Mono's bytes, so the byte comparison at
    // the end tests our writer without help from our reader.
    const auto stream = OurStream(record);
    ASSERT_TRUE(platform::Files::Write(ourFile, stream).Ok());

    const Json back = Peer({"read", GetParam().profile ? "profile" : "level", ourFile.string()});
    EXPECT_EQ(FirstDifference(record, back), "");
    EXPECT_EQ(record, back);
    EXPECT_EQ(stream, *platform::Files::ReadBytes(monoFile));
}

// The name function gives each sample's test a name of its own in the output.
INSTANTIATE_TEST_SUITE_P(Samples, Interop, PeerSamples(), SampleTestName);

// A record made here, not by the peer, also reads back in Mono as it was made.
TEST(InteropMade, MonoReadsALevelBuiltInCode)
{
    s_levelData level;
    level.music = std::vector<std::int32_t>{1};
    s_cardData card;
    card.kind = TCardKind::Key;
    card.status = TCardStatus::DeckOpened;
    // These fractions are exact in binary, so a change on the way cannot be put down to rounding.
    card.position.Assign({1.5f, -2.25f, 0.125f});
    // An empty list is not an absent one, and the round trip has to keep them apart.
    card.blockLinksIndexes = std::vector<std::int32_t>{};
    // One group holds the same card twice and the second group is absent, which covers repeated
    // values and a null inside a list.
    level.cards = {{std::vector<s_cardData>{card, card}, std::nullopt}};
    level.mists.enabled = true;
    level.mists.mists = {{TSavedMist{std::nullopt, std::vector<TSavedMistLinkCard>{{0, 1}}, {}, {0.5f, 1, 0}}}};
    level.deckFixedCards = std::vector<TCardInfo>{
        TCardInfo(3, 12, TCardKind::Default, true, 1, 2, 3, 4, TArmor{true, false, true, false}, true, false, 5, 6)};
    TempFolder folder;
    const auto file = folder.path() / "made.bytes";
    ASSERT_TRUE(platform::Files::Write(file, LevelFile::Write(level)).Ok());
    const Json back = Peer({"read", "level", file.string()});
    EXPECT_EQ(FirstDifference(tool::ToJson(level), back), "");
}

} // namespace
