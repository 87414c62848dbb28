#include "Fixtures.h"
#include "Samples.h"
#include "Streams.h"

#include "platform/nrbf/Direct.h"
#include "platform/nrbf/Writer.h"
#include "profile/ProfileSchema.h"
#include "table/level/LevelSchema.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::nrbf;

template <class T>
std::string DirectError(const std::vector<std::uint8_t>& bytes)
{
    try {
        DirectDecoder::Decode<T>(bytes);
    } catch (const FormatError& e) {
        return e.what();
    }
    return "no error";
}

class DirectSample : public testing::TestWithParam<Sample> {};

template <class T>
void ExpectBothPathsAgree(const std::vector<std::uint8_t>& bytes)
{
    const T direct = DirectDecoder::Decode<T>(bytes);
    EXPECT_EQ(direct, Decoder::Decode<T>(Read(bytes)));
    EXPECT_EQ(DirectEncoder::Encode(direct), Write(Encoder::Encode(direct)));
    EXPECT_EQ(DirectEncoder::Encode(direct), bytes);
}

// The same record from the bytes as through the graph, and the same bytes back.
TEST_P(DirectSample, AgreesWithTheGraphPath)
{
    const auto bytes = FixtureBytes(GetParam().name);
    ASSERT_FALSE(bytes.empty());
    if (GetParam().profile) ExpectBothPathsAgree<SaveData>(bytes);
    else
        ExpectBothPathsAgree<s_levelData>(bytes);
}

INSTANTIATE_TEST_SUITE_P(MonoWritten, DirectSample, PeerSamples(), SampleTestName);

// Objects before the references to them, one array shared by two records, a member the record
// does not know, and the root last: all read as the graph path reads them.
TEST(DirectDecoder, ReadsObjectsInAnyOrder)
{
    const std::string library = "Game";
    Stream s = Stream().header(1).library(2);
    s.u8(15).i32(5).i32(3).u8(1).u8(1).u8(0).u8(7); // bool[] {true, false, true}: any byte but 0 is true
    s.u8(7).i32(3).u8(0).i32(1).i32(2).u8(4).str("TMatchedCards").i32(2);
    s.u8(5).i32(-4).str("TMatchedCards").i32(2).str("extra").str("cards").u8(1).u8(7).u8(1).i32(2);
    s.u8(6).i32(8).str("unknown").u8(9).i32(5);
    s.u8(1).i32(-6).i32(-4).u8(10).u8(9).i32(5);
    s.u8(5).i32(1).str("TMatchedGroups").i32(1).str("groups").u8(4).str("TMatchedCards[]").i32(2).i32(2).u8(9).i32(3);
    s.end();
    const TMatchedGroups direct = DirectDecoder::Decode<TMatchedGroups>(s.bytes);
    EXPECT_EQ(direct, Decoder::Decode<TMatchedGroups>(Read(s.bytes)));
    ASSERT_TRUE(direct.groups && direct.groups->size() == 2);
    EXPECT_EQ((*direct.groups)[1].cards, (std::vector<bool>{true, false, true}));
}

Graph RichLevel()
{
    return Read(FixtureBytes("rich-level"));
}

Value& CardsOf(Graph& g)
{
    return std::get<ClassObject>(g.objects[g.root].body).values[2];
}

ArrayObject& ArrayAt(Graph& graph, const Value& value)
{
    return std::get<ArrayObject>(graph.objects[std::get<Ref>(value).index].body);
}

// Streams the graph reader takes but no level can come from, refused at the offset of the fault.
TEST(DirectDecoder, RefusesStreamsThatDoNotFitTheRecord)
{
    Graph cycle = RichLevel();
    ArrayAt(cycle, CardsOf(cycle)).elements[1] = CardsOf(cycle);

    Graph nullCard = RichLevel();
    ArrayAt(nullCard, ArrayAt(nullCard, CardsOf(nullCard)).elements[0]).elements[2] = Null{};

    Graph renamed = RichLevel();
    auto& root = std::get<ClassObject>(renamed.objects[renamed.root].body);
    auto info = std::make_shared<ClassInfo>(*root.info);
    info->members[6].name = "level";
    root.info = info;

    // A few shared arrays must not multiply into millions of cards read again and again.
    Graph shared = RichLevel();
    ArrayObject& groups = ArrayAt(shared, CardsOf(shared));
    const Value group = groups.elements[0];
    ArrayAt(shared, group).elements.assign(3000, ArrayAt(shared, group).elements[0]);
    ArrayAt(shared, group).lengths = {3000};
    groups.elements.assign(3000, group);
    groups.lengths = {3000};

    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"a card array inside itself", Write(cycle), "contains itself"},
        {"a null card", Write(nullCard), "expected class s_cardData, found null"},
        {"a member missing", Write(renamed), "the stream's s_levelData has no member testLevel"},
        {"shared arrays", Write(shared), "values in the stream"},
        {"another record", FixtureBytes("rich-profile"), "expected class s_levelData, found class SaveData"},
    };
    for (const auto& c : cases) {
        const std::string error = DirectError<s_levelData>(c.bytes);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.rfind("at byte ", 0), 0u) << c.what << ": " << error;
    }

    // An array claiming millions of elements, one run of nulls for them all, fails
    // before anything is made for them.
    const auto huge = Stream()
                          .header()
                          .library()
                          .u8(5)
                          .i32(1)
                          .str("TMatchedGroups")
                          .i32(1)
                          .str("groups")
                          .u8(4)
                          .str("TMatchedCards[]")
                          .i32(2)
                          .i32(2)
                          .u8(7)
                          .i32(3)
                          .u8(0)
                          .i32(1)
                          .i32(0x300000)
                          .u8(4)
                          .str("TMatchedCards")
                          .i32(2)
                          .u8(14)
                          .i32(0x300000)
                          .end()
                          .bytes;
    EXPECT_EQ(DirectError<TMatchedGroups>(huge), "at byte 83: array of 3145728 elements is more than the stream holds");
}

// What the stream reader refuses, the direct one refuses too, naming the offset.
TEST(DirectDecoder, RefusesMalformedAndTruncatedStreams)
{
    for (const Malformed& m : MalformedStreams())
        EXPECT_EQ(DirectError<SaveData>(m.bytes).rfind("at byte ", 0), 0u)
            << m.what << ": " << DirectError<SaveData>(m.bytes);
    for (const auto& [name, step] :
         {std::pair{"rich-level", std::size_t{1}}, std::pair{"rich-profile", std::size_t{7}}}) {
        const auto bytes = FixtureBytes(name);
        for (std::size_t n = 0; n < bytes.size(); n += step) {
            const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_EQ(DirectError<SaveData>(part).rfind("at byte ", 0), 0u) << name << " cut at " << n;
            EXPECT_EQ(DirectError<s_levelData>(part).rfind("at byte ", 0), 0u) << name << " cut at " << n;
        }
    }
}

} // namespace
