#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// The object graph of a binary remoting stream: what the reader builds and the writer takes.
// Objects live in one table and refer to each other by index, so shared objects and cycles
// need no ownership tricks.
namespace platform::nrbf {

// Every problem with a stream or a graph: bad input, a graph the writer cannot express, or a
// record that does not fit the type asked for. The message names the byte offset when there is one.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class ArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// The declared type of a member or of an array's elements.
struct TypeInfo {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32; // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string library;                            // Class

    bool operator==(const TypeInfo&) const = default;
};

inline TypeInfo PrimitiveTypeInfo(PrimitiveType primitive = PrimitiveType::Int32)
{
    return TypeInfo{BinaryType::Primitive, primitive, {}, {}};
}

struct MemberInfo {
    std::string name;
    TypeInfo type;

    bool operator==(const MemberInfo&) const = default;
};

// A class's metadata, shared by every object of that class.
struct ClassInfo {
    std::string name;
    std::string library; // empty for a system class
    std::vector<MemberInfo> members;

    bool IsSystem() const { return library.empty(); }
    bool operator==(const ClassInfo&) const = default;
};

struct Null {};
struct Char {
    char32_t code;
};
struct TimeSpan {
    std::int64_t ticks;
};
struct DateTime {
    std::uint64_t raw;
}; // ticks and kind bits, as stored
struct Decimal {
    std::uint32_t text;
}; // index into Graph::decimals
struct Ref {
    std::uint32_t index;
}; // index into Graph::objects

using Value =
    std::variant<Null, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                 std::int64_t, std::uint64_t, float, double, Char, TimeSpan, DateTime, Decimal, Ref>;

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values; // one per member of info, in order
};

struct StringObject {
    std::string text; // UTF-8
};

struct ArrayObject {
    ArrayShape shape = ArrayShape::Single;
    TypeInfo element;
    std::vector<std::int32_t> lengths;     // one per dimension
    std::vector<std::int32_t> lowerBounds; // empty, or one per dimension for the offset shapes
    std::vector<Value> elements;           // row-major
};

struct Object {
    std::int32_t id = 0; // the id the stream gave it (0 for objects built in memory)
    // Written in place where it is used, as value types are; otherwise referred to by id.
    bool inPlace = false;
    std::variant<ClassObject, StringObject, ArrayObject> body;
};

struct Graph {
    std::vector<Object> objects;
    std::vector<std::string> decimals;
    std::uint32_t root = 0;

    Ref Add(Object object)
    {
        objects.push_back(std::move(object));
        return Ref{static_cast<std::uint32_t>(objects.size() - 1)};
    }
};

const char* Name(PrimitiveType type);
const char* Name(BinaryType type);

} // namespace platform::nrbf
