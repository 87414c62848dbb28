/*
 * Tests the codec in its three steps: Read turns bytes into a graph of objects, Write turns a
 * graph back into bytes, and Decoder maps a graph onto a typed record. Bad input has to end in a
 * FormatError, and the tests search its text for the byte offset or the path of the member.
 * Streams come from fixtures or are put together here, and most faulty graphs are altered copies
 * of a good one, so that the error can be traced to the change.
 */
#include "Fixtures.h"
#include "Streams.h"

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Typed.h"
#include "platform/nrbf/Writer.h"
#include "profile/ProfileSchema.h"
#include "table/level/LevelFile.h"
#include "table/level/LevelSchema.h"
#include "velmoria-tool/json/GraphJson.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace platform::nrbf;

// Returns the error text, or "no error" when the read succeeds, so callers can compare either
// outcome as a string. An exception of another type passes through and fails the test.
std::string ReadError(const std::vector<std::uint8_t>& bytes, const ReadLimits& limits = {})
{
    try {
        Read(bytes, limits);
    } catch (const FormatError& e) {
        return e.what();
    }
    return "no error";
}

TEST(Reader, ReadsAHandMadeStream)
{
    const auto bytes = Stream().header().library().classA(1, 0).i32(7).end().bytes;
    const Graph graph = Read(bytes);
    // root is a position in graph.objects. std::get throws if the object there is not a class,
    // which fails the test as well.
    const auto& root = std::get<ClassObject>(graph.objects[graph.root].body);
    EXPECT_EQ(root.info->name, "A");
    EXPECT_EQ(root.info->library, "Game");
    EXPECT_EQ(std::get<std::int32_t>(root.values[0]), 7);
}

TEST(Reader, RefusesMalformedStreamsNamingTheOffset)
{
    for (const Malformed& m : MalformedStreams()) {
        const std::string error = ReadError(m.bytes);
        EXPECT_NE(error.find(m.error), std::string::npos) << m.what << ": " << error;
        // rfind with position 0 matches only at the very start, so the offset has to come first in
        // the message.
        EXPECT_EQ(error.rfind("at byte ", 0), 0u) << m.what << ": " << error;
    }
}

TEST(Reader, ObjectLimitHolds)
{
    Stream many = Stream().header();
    // Each pass adds one string object with an id of its own.
    for (int i = 1; i <= 10; ++i) many.u8(6).i32(i).str("s");
    many.end();
    ReadLimits limits;
    limits.maxObjects = 9;
    EXPECT_NE(ReadError(many.bytes, limits).find("more than 9 objects"), std::string::npos);
    // The limit itself is still allowed. Reading the same bytes without error also shows that the
    // failure above came from the limit and not from the stream.
    limits.maxObjects = 10;
    EXPECT_EQ(ReadError(many.bytes, limits), "no error");
}

TEST(Reader, EveryTruncationOfARealFileIsAnError)
{
    // Every cut of a level; for the longer profile, a cut in every few bytes reaches each kind
    // of record it has.
    for (const auto& [name, step] :
         {std::pair{"rich-level", std::size_t{1}}, std::pair{"rich-profile", std::size_t{7}}}) {
        const auto bytes = FixtureBytes(name);
        // The cuts start with the empty stream and stop short of the full length, which would be
        // valid. A partial graph must not be returned for any of them.
        for (std::size_t n = 0; n < bytes.size(); n += step) {
            const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_THROW(Read(part), FormatError) << name << " cut at " << n;
        }
    }
}

// Every kind of value and array the format has survives a write and a read.
TEST(Writer, EveryValueAndArrayKindRoundTrips)
{
    Graph graph;
    auto info = std::make_shared<ClassInfo>();
    info->name = "Everything";
    info->library = "Lib, Version=1.0.0.0";
    const auto add = [&](std::string name, TypeInfo type) {
        info->members.push_back({std::move(name), std::move(type)});
    };
    // The order of these members must match the order of the values given to root below, since the
    // two are paired by position. Char is third here, for example, and is checked as values[2] at
    // the end.
    for (auto p : {PrimitiveType::Boolean, PrimitiveType::Byte, PrimitiveType::Char, PrimitiveType::Decimal,
                   PrimitiveType::Double, PrimitiveType::Int16, PrimitiveType::Int32, PrimitiveType::Int64,
                   PrimitiveType::SByte, PrimitiveType::Single, PrimitiveType::TimeSpan, PrimitiveType::DateTime,
                   PrimitiveType::UInt16, PrimitiveType::UInt32, PrimitiveType::UInt64})
        add(Name(p), PrimitiveTypeInfo(p));
    add("text", {BinaryType::String, {}, {}, {}});
    add("sameText", {BinaryType::String, {}, {}, {}});
    add("objects", {BinaryType::ObjectArray, {}, {}, {}});
    add("strings", {BinaryType::StringArray, {}, {}, {}});
    add("grid", {BinaryType::SystemClass, {}, "System.Int32[,]", {}});
    add("offset", {BinaryType::SystemClass, {}, "System.Int16[*]", {}});
    add("self", {BinaryType::Class, {}, "Everything", "Lib, Version=1.0.0.0"});
    // The text of a decimal lives in this list, and the value Decimal{0} in root is its index.
    graph.decimals.push_back("-12.5");
    const Ref text = graph.Add(Object{0, false, StringObject{"ünïcode €"}});
    ArrayObject objects{ArrayShape::Single, {BinaryType::Object, {}, {}, {}}, {0}, {}, {}};
    objects.elements = {std::int32_t{5}, Null{}, text, 2.5};
    // After the four values above come 296 nulls, while one byte counts no further than 255.
    objects.elements.resize(300, Null{}); // a run longer than one count byte
    // lengths does not follow the elements by itself, so it is set to the new size here.
    objects.lengths = {300};
    ArrayObject strings{ArrayShape::Single, {BinaryType::String, {}, {}, {}}, {3}, {}, {text, Null{}, text}};
    // A rectangular array keeps its elements in one flat list: lengths 2 and 3 need 2 * 3 = 6 of
    // them.
    ArrayObject grid{ArrayShape::Rectangular, PrimitiveTypeInfo(), {2, 3}, {}, {}};
    for (std::int32_t i = 0; i < 6; ++i) grid.elements.push_back(i);
    // The lower bound is 5, so the two elements have the indices 5 and 6.
    ArrayObject offset{ArrayShape::SingleOffset,
                       PrimitiveTypeInfo(PrimitiveType::Int16),
                       {2},
                       {5},
                       {std::int16_t{-1}, std::int16_t{2}}};
    // The arrays are added before the root because its values need their references.
    const Ref objectsRef = graph.Add(Object{0, false, std::move(objects)});
    const Ref stringsRef = graph.Add(Object{0, false, std::move(strings)});
    const Ref gridRef = graph.Add(Object{0, false, std::move(grid)});
    const Ref offsetRef = graph.Add(Object{0, false, std::move(offset)});
    ClassObject root{info,
                     {true,
                      std::uint8_t{200},
                      Char{U'é'},
                      Decimal{0},
                      -0.125,
                      std::int16_t{-300},
                      std::int32_t{-70000},
                      std::int64_t{1} << 40,
                      std::int8_t{-5},
                      3.25f,
                      TimeSpan{-864000000000},
                      DateTime{0x48D1234567890ULL},
                      std::uint16_t{65535},
                      std::uint32_t{4000000000u},
                      std::uint64_t{1} << 63,
                      text,
                      text,
                      objectsRef,
                      stringsRef,
                      gridRef,
                      offsetRef,
                      Ref{0}}};
    // The root's own index is known only once Add has returned. The last member therefore starts
    // as Ref{0} and is pointed at the root on the next line.
    graph.root = graph.Add(Object{0, false, std::move(root)}).index;
    std::get<ClassObject>(graph.objects[graph.root].body).values.back() = Ref{graph.root}; // a cycle is fine here

    const auto first = Write(graph);
    const Graph read = Read(first);
    // Equal bytes show that the graph kept all that was written. A mistake shared by reader and
    // writer would go unnoticed here, so single values are checked below.
    EXPECT_EQ(Write(read), first);
    EXPECT_EQ(tool::GraphToJson(read), tool::GraphToJson(Read(Write(read))));

    const auto& back = std::get<ClassObject>(read.objects[read.root].body);
    EXPECT_EQ(std::get<Char>(back.values[2]).code, U'é');
    EXPECT_EQ(read.decimals.at(std::get<Decimal>(back.values[3]).text), "-12.5");
    EXPECT_EQ(std::get<std::uint64_t>(back.values[14]), std::uint64_t{1} << 63);
    // Equal indexes mean that both members refer to one object, not to two strings with the same
    // text.
    EXPECT_EQ(std::get<Ref>(back.values[15]).index, std::get<Ref>(back.values[16]).index); // one string object
    EXPECT_EQ(std::get<Ref>(back.values.back()).index, read.root);
    const auto& grid2 = std::get<ArrayObject>(read.objects[std::get<Ref>(back.values[19]).index].body);
    EXPECT_EQ(grid2.lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(std::get<std::int32_t>(grid2.elements[5]), 5);
    const auto& offset2 = std::get<ArrayObject>(read.objects[std::get<Ref>(back.values[20]).index].body);
    EXPECT_EQ(offset2.lowerBounds, (std::vector<std::int32_t>{5}));
    const auto& objects2 = std::get<ArrayObject>(read.objects[std::get<Ref>(back.values[17]).index].body);
    ASSERT_EQ(objects2.elements.size(), 300u);
    EXPECT_EQ(std::get<double>(objects2.elements[3]), 2.5);
    // The last element shows that the long run of nulls was read to its end.
    EXPECT_TRUE(std::holds_alternative<Null>(objects2.elements[299]));
}

TEST(Writer, RefusesValuesThatDoNotFitTheirType)
{
    Graph graph;
    auto info = std::make_shared<ClassInfo>(ClassInfo{"A", "L", {{"m", PrimitiveTypeInfo()}}});
    // A boolean stands where the member type asks for an Int32.
    graph.root = graph.Add(Object{0, false, ClassObject{info, {true}}}).index;
    EXPECT_THROW(Write(graph), FormatError);
    // Now the value is a reference to index 7, in a graph that has one object.
    std::get<ClassObject>(graph.objects[0].body).values[0] = Ref{7};
    EXPECT_THROW(Write(graph), FormatError);
}

// Decodes the graph as a level and keeps only the error text; the record itself is thrown away.
std::string DecodeError(const Graph& graph)
{
    try {
        Decoder::Decode<s_levelData>(graph);
    } catch (const FormatError& e) {
        return e.what();
    }
    return "no error";
}

// Follows a reference to its array and returns the array inside the graph, so that changes made
// through it alter the graph. The value must be a reference to an array, otherwise std::get
// throws.
ArrayObject& ArrayAt(Graph& graph, const Value& value)
{
    return std::get<ArrayObject>(graph.objects[std::get<Ref>(value).index].body);
}

// The typed mapping refuses what the records cannot hold, naming the member.
TEST(Decoder, RefusesGraphsThatDoNotFitTheRecord)
{
    const Graph level = Read(FixtureBytes("rich-level"));
    // Returns the cards member by reference, so it can be read or replaced in whichever copy is
    // passed in.
    const auto cardsOf = [](Graph& g) -> Value& { return std::get<ClassObject>(g.objects[g.root].body).values[2]; };

    // The unchanged level decodes, so the errors below come from the changes made to its copies.
    EXPECT_EQ(DecodeError(level), "no error");

    try {
        Decoder::Decode<SaveData>(level);
        // Reached only if decoding a level as a profile raised no error.
        ADD_FAILURE();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "root: expected class SaveData, found class s_levelData");
    }

    Graph cycle = level;
    // The second group becomes the cards array itself. A decoder that followed it without a check
    // would never come to an end.
    ArrayAt(cycle, cardsOf(cycle)).elements[1] = cardsOf(cycle);
    EXPECT_NE(DecodeError(cycle).find("cards[1]: object 4 contains itself"), std::string::npos) << DecodeError(cycle);

    Graph nullCard = level;
    // Copying the reference is enough, as it still leads to the same array in nullCard. The group
    // is cards[0], so clearing its third element gives the path cards[0][2].
    const Value firstGroup = ArrayAt(nullCard, cardsOf(nullCard)).elements[0];
    ArrayAt(nullCard, firstGroup).elements[2] = Null{};
    EXPECT_EQ(DecodeError(nullCard), "cards[0][2]: expected class s_cardData, found null");

    Graph renamed = level;
    auto& root = std::get<ClassObject>(renamed.objects[renamed.root].body);
    // Copies of a graph share their class info through a shared pointer. It is cloned before the
    // rename, because a change in place would rename the member in level and its other copies too.
    auto info = std::make_shared<ClassInfo>(*root.info);
    info->members[6].name = "level";
    root.info = info;
    EXPECT_EQ(DecodeError(renamed), "testLevel: the stream's s_levelData has no member testLevel");

    Graph wrongElement = level;
    ArrayAt(wrongElement, std::get<ClassObject>(wrongElement.objects[wrongElement.root].body).values[1]).elements[0] =
        true;
    EXPECT_EQ(DecodeError(wrongElement), "music[0]: expected Int32, found a primitive value");

    // Shared arrays are fine, but a few shared arrays must not multiply into millions of cards.
    Graph shared = level;
    ArrayObject& groups = ArrayAt(shared, cardsOf(shared));
    const Value group = groups.elements[0];
    // One group of 3000 cards, listed 3000 times, would decode to 9 million cards from two modest
    // arrays. Both lengths are changed along with the elements, so that the total is the only
    // thing wrong.
    ArrayAt(shared, group).elements.assign(3000, ArrayAt(shared, group).elements[0]);
    ArrayAt(shared, group).lengths = {3000};
    groups.elements.assign(3000, group);
    groups.lengths = {3000};
    EXPECT_NE(DecodeError(shared).find("more values than a record may"), std::string::npos) << DecodeError(shared);
}

} // namespace
