/*
 * Builds binary record streams by hand and lists broken ones, each paired with text its error must
 * contain. Stream appends bytes in call order and checks nothing, so a chain can stop or go wrong
 * at any point. Every method returns the same object to keep the chain going, and MalformedStreams
 * takes the bytes out at the end.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Hand-made streams, record by record.
struct Stream {
    std::vector<std::uint8_t> bytes;

    Stream& u8(int v)
    {
        // Keeps the low 8 bits, so 0xFF can be passed as an int.
        bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    Stream& i32(std::int32_t v)
    {
        // Low byte first: 1000 is 0x3E8 and goes out as E8 03 00 00. The unsigned cast keeps
        // negative values simple to shift: -1 gives four FF bytes.
        for (int i = 0; i < 4; ++i) u8((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    Stream& str(const std::string& s)
    {
        // The length takes one byte here, which is right only below 128 bytes. Longer lengths use
        // the high bit to say that another byte follows, as the "huge string" case does by hand.
        u8(static_cast<int>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // One type byte and four Int32 values make 17 bytes, which is why the unknown record after a
    // header is reported at byte 17.
    Stream& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    // The default id has to match the library id that classA writes last.
    Stream& library(std::int32_t id = 2) { return u8(12).i32(id).str("Game"); }
    // Class "A" with one member "m" of the given binary type (and primitive Int32 detail when needed).
    Stream& classA(std::int32_t id, int binaryType)
    {
        u8(5).i32(id).str("A").i32(1).str("m").u8(binaryType);
        // Only binary types 0 and 7 are followed by a primitive type byte here; a byte too many or
        // too few would shift everything after it.
        if (binaryType == 0 || binaryType == 7) u8(8);
        // The library id is fixed at 2, so declaring library 3 instead leaves it undefined.
        return i32(2);
    }
    Stream& end() { return u8(11); }
};

// Streams the readers must refuse, each with a part of the message that names the fault.
struct Malformed {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* error;
};

inline std::vector<Malformed> MalformedStreams()
{
    // The chain ends in a reference to a temporary, so it is copied into a variable before the
    // loop adds to it.
    Stream deep = Stream().header().library();
    // Each class has one member of class type, and the next turn's record is that member's value.
    // Forty turns nest 40 deep, past the limit of 32.
    for (int i = 1; i <= 40; ++i) deep.u8(5).i32(i).str("N").i32(1).str("n").u8(4).str("N").i32(2).i32(2);
    auto invalidUtf8 = Stream().header().u8(6).i32(1).u8(2).bytes;
    // 0xC3 opens a two-byte sequence and 0x28 cannot continue it. The string length of 2 is
    // correct, so only the encoding is wrong.
    invalidUtf8.insert(invalidUtf8.end(), {0xC3, 0x28, 11});
    // In the rectangular case 0x10000 x 0x10000 is 2^32, a product that wraps to 0 in 32 bits.
    return {
        {"empty input", {}, "at byte 0: the stream ends inside the stream header"},
        {"no header", Stream().u8(5).bytes, "expected the stream header"},
        {"another version", Stream().u8(0).i32(1).i32(-1).i32(2).i32(0).end().bytes, "version 1.0, found 2.0"},
        {"unknown record", Stream().header().u8(0x20).bytes,
         "at byte 17: expected an object record, found record type 32"},
        {"class without member types", Stream().header().u8(3).bytes, "found record type 3"},
        {"no message end", Stream().header().library().classA(1, 0).i32(7).bytes, "the stream ends inside a record"},
        {"truncated value", Stream().header().library().classA(1, 0).u8(7).bytes, "ends inside an Int32"},
        {"bytes after the end", Stream().header().library().classA(1, 0).i32(7).end().u8(0).bytes,
         "1 bytes follow the message end"},
        {"duplicate id", Stream().header().u8(6).i32(1).str("a").u8(6).i32(1).str("b").end().bytes,
         "object id 1 is defined twice"},
        {"duplicate library", Stream().header().library().library().bytes, "library id 2 is defined twice"},
        {"unknown library", Stream().header().library(3).classA(1, 0).i32(7).end().bytes,
         "library id 2 is not defined"},
        {"dangling reference", Stream().header().library().classA(1, 1).u8(9).i32(99).end().bytes,
         "reference to object id 99"},
        {"root not there", Stream().header(5).u8(6).i32(1).str("a").end().bytes, "the root id 5 names no object"},
        {"metadata never read", Stream().header().u8(1).i32(1).i32(3).end().bytes, "metadata id 3 names no class"},
        {"negative member count", Stream().header().library().u8(5).i32(1).str("A").i32(-1).bytes,
         "negative member count -1"},
        {"member count past the end", Stream().header().library().u8(5).i32(1).str("A").i32(1000).bytes,
         "member count 1000 is more than the stream holds"},
        {"unknown binary type", Stream().header().library().u8(5).i32(1).str("A").i32(1).str("m").u8(9).bytes,
         "unknown binary type 9"},
        {"unknown primitive", Stream().header().u8(15).i32(1).i32(1).u8(4).bytes, "unknown primitive type 4"},
        {"huge primitive array", Stream().header().u8(15).i32(1).i32(0x7FFFFFFF).u8(8).bytes,
         "array length 2147483647 is more than the stream holds"},
        {"huge string", Stream().header().u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F).bytes,
         "the stream ends inside a string"},
        {"invalid UTF-8", invalidUtf8, "is not valid UTF-8"},
        {"nulls past the array", Stream().header().u8(16).i32(1).i32(2).u8(13).u8(5).end().bytes,
         "a run of 5 nulls does not fit the array"},
        {"billions of nulls", Stream().header().u8(16).i32(1).i32(0x7FFFFFFF).u8(14).i32(0x7FFFFFFF).end().bytes,
         "values in the stream"},
        {"huge rectangular array",
         Stream().header().u8(7).i32(1).u8(2).i32(2).i32(0x10000).i32(0x10000).u8(2).end().bytes, "too large"},
        {"rank against shape", Stream().header().u8(7).i32(1).u8(0).i32(2).i32(1).i32(1).u8(0).u8(8).end().bytes,
         "array rank 2 does not fit its shape"},
        {"string where an Int32 array belongs",
         Stream().header().library().classA(1, 7).u8(6).i32(3).str("x").end().bytes,
         "expected primitive array, found a string"},
        {"reference of the wrong kind", Stream().header().library().classA(1, 1).u8(9).i32(1).end().bytes,
         "expected string, found a class"},
        {"boxed value in a typed member", Stream().header().library().classA(1, 1).u8(8).u8(8).i32(1).end().bytes,
         "found a boxed primitive"},
        {"nesting too deep", deep.bytes, "nested more than 32 deep"},
    };
}
