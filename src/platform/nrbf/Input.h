#pragma once

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/RecordType.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

// The byte level of reading a stream, shared by the graph reader and the direct record reader:
// every read is checked against the bytes left and every failure names the byte offset.
namespace platform::nrbf::detail {

using wire::RecordType;

// Bytes the smallest value of a primitive type takes.
std::size_t MinimumSize(PrimitiveType type);
bool ValidUtf8(std::string_view s);
bool IsObjectRecord(std::uint8_t type);

// What a reference check needs to know of an object: its kind and, for an array, its rank and elements.
struct Shape {
    enum Kind : std::uint8_t { Class, String, Array } kind = Class;
    bool singleDimension = false;
    BinaryType element = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;
};

// Throws when an object of this shape cannot stand where a value of the declared type belongs.
void CheckKind(const TypeInfo& declared, const Shape& shape, std::size_t at);

class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    [[noreturn]] static void Fail(std::size_t offset, const std::string& what);

protected:
    std::size_t Left() const { return in_.size() - pos_; }

    void Need(std::size_t count, const char* what)
    {
        if (Left() < count) Fail(pos_, std::string("the stream ends inside ") + what);
    }

    std::uint8_t ReadByte(const char* what)
    {
        Need(1, what);
        return in_[pos_++];
    }

    template <class T>
    T ReadRaw(const char* what)
    {
        Need(sizeof(T), what);
        T value;
        std::memcpy(&value, in_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }

    std::int32_t ReadInt32(const char* what) { return ReadRaw<std::int32_t>(what); }

    // The root id of the stream header, after checking the header's record type and version.
    std::int32_t ReadHeader();
    // A count or length: never negative, and never more than what the rest of the stream could hold.
    std::size_t ReadCount(const char* what, std::size_t bytesEach);
    std::string ReadString(const char* what);
    // A library record after its type byte. Read again (`again`), its id is already known.
    void ReadLibrary(bool again = false);
    PrimitiveType ReadPrimitiveType();
    BinaryType ReadBinaryType();
    // The extra part of a type that its binary type calls for. Without `names`, a class's name and
    // library are checked but not kept.
    TypeInfo ReadTypeDetail(BinaryType type, bool names = true);
    // A class record's metadata after its object id.
    std::shared_ptr<const ClassInfo> ReadClassInfo(bool system);
    Char ReadChar();
    // Fails unless the stream ends right here.
    void ExpectEnd() const;

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    std::unordered_map<std::int32_t, std::string> libraries_;
};

} // namespace platform::nrbf::detail
