/*
 * Decodes the small pieces that stream records are built from: counts, strings, chars, type codes,
 * class metadata and the header. Each read starts at pos_ and moves it forward, so calls must
 * follow the order of the fields in the stream. Library records fill libraries_, and later class
 * records look their library ids up there, so a library has to be read before the first class that
 * names it. Bad input leaves through Fail as a FormatError, with no attempt to resume.
 */
#include "platform/nrbf/Input.h"

#include <bit>

namespace platform::nrbf::detail {

// The stream is little-endian, as is every machine the game runs on.
static_assert(std::endian::native == std::endian::little);

// Callers divide the bytes left by this to cap an array length before allocating: with 100 bytes
// left, an Int32 array can have at most 25 elements. The result must not exceed the real encoded
// size, or valid arrays would be refused, and must not be 0, as it is a divisor.
std::size_t MinimumSize(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 1; // bytes, booleans, and the variable-length char and decimal
    }
}

// Decodes each sequence to its code point rather than just matching bit patterns, since overlong
// forms, surrogates and codes past 0x10FFFF show up only in the decoded number. Empty text is
// valid.
bool ValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        char32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else
            return false;
        // i + extra is the index of the sequence's last byte, so this refuses a sequence cut off
        // by the end of the text before the loop reads past it.
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        // The lowest code that needs this many continuation bytes. C0 80 decodes to 0, which is
        // below 0x80, so it is refused as overlong. Lead bytes F5 to F7 pass the mask above but
        // fail here: F5 80 80 80 gives 0x140000.
        static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Takes the raw byte, so a value that is no known record type simply gives false. References,
// nulls, libraries and boxed primitives are not objects and give false too.
bool IsObjectRecord(std::uint8_t type)
{
    switch (static_cast<RecordType>(type)) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: return true;
    default: return false;
    }
}

// Compares kinds, not class names, so a mismatch between two classes goes unnoticed here. The
// offset is used just for the error message.
void CheckKind(const TypeInfo& declared, const Shape& shape, std::size_t at)
{
    const bool array = shape.kind == Shape::Array;
    bool fits = true;
    switch (declared.type) {
    case BinaryType::String: fits = shape.kind == Shape::String; break;
    case BinaryType::PrimitiveArray:
        // Stricter than the two array cases below: the rank must be one and the primitive must
        // match, so an Int32 array does not fit where Int64 elements are declared. For string and
        // object arrays the rank is not looked at.
        fits = array && shape.singleDimension && shape.element == BinaryType::Primitive &&
               shape.primitive == declared.primitive;
        break;
    case BinaryType::StringArray: fits = array && shape.element == BinaryType::String; break;
    case BinaryType::ObjectArray: fits = array && shape.element == BinaryType::Object; break;
    case BinaryType::SystemClass:
    // An array passes as well; a string is the one kind ruled out.
    case BinaryType::Class: fits = shape.kind != Shape::String; break;
    // A declared Object takes any kind.
    default: break;
    }
    if (!fits)
        Input::Fail(at, std::string("expected ") + Name(declared.type) +
                            (declared.className.empty() ? "" : " " + declared.className) + ", found " +
                            (array                         ? "an array"
                             : shape.kind == Shape::String ? "a string"
                                                           : "a class"));
}

void Input::Fail(std::size_t offset, const std::string& what)
{
    throw FormatError("at byte " + std::to_string(offset) + ": " + what);
}

// Must be the first read, because the error offsets are fixed: the type byte is at 0, the root id
// at 1, the header id at 5, the major version at 9 and the minor at 13. The header id is read to
// step past it and its value is ignored.
std::int32_t Input::ReadHeader()
{
    if (ReadByte("the stream header") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
        Fail(0, "expected the stream header (record type 0)");
    const std::int32_t rootId = ReadInt32("the root id");
    ReadInt32("the header id");
    const std::int32_t major = ReadInt32("the major version");
    const std::int32_t minor = ReadInt32("the minor version");
    if (major != 1 || minor != 0)
        Fail(9, "expected format version 1.0, found " + std::to_string(major) + "." + std::to_string(minor));
    return rootId;
}

// The bound divides the bytes left instead of multiplying the count, so a huge count cannot
// overflow. With 10 bytes left after the count and bytesEach 2, 5 passes and 6 fails. A bytesEach
// of 0 turns the bound off, for lengths that a run of nulls can cover in a few bytes; such callers
// need a limit of their own.
std::size_t Input::ReadCount(const char* what, std::size_t bytesEach)
{
    const std::size_t at = pos_;
    const std::int32_t n = ReadInt32(what);
    if (n < 0) Fail(at, std::string("negative ") + what + " " + std::to_string(n));
    if (bytesEach && static_cast<std::size_t>(n) > Left() / bytesEach)
        Fail(at, std::string(what) + " " + std::to_string(n) + " is more than the stream holds");
    return static_cast<std::size_t>(n);
}

std::string Input::ReadString(const char* what)
{
    const std::size_t at = pos_;
    std::uint32_t length = 0;
    // The length comes in groups of seven bits, lowest first, with the top bit set while more
    // follow: AC 02 is 0x2C + (2 << 7) = 300. A fifth byte is shifted by 28; a sixth is refused.
    for (int shift = 0;; shift += 7) {
        if (shift > 28) Fail(at, std::string("bad length prefix of ") + what);
        const std::uint8_t b = ReadByte(what);
        length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    if (length > 0x7FFFFFFF) Fail(at, std::string("bad length prefix of ") + what);
    // Checked before the string is built, so a false length cannot cause a large allocation.
    Need(length, what);
    std::string text(reinterpret_cast<const char*>(in_.data() + pos_), length);
    if (!ValidUtf8(text)) Fail(pos_, std::string(what) + " is not valid UTF-8");
    // Moved after the UTF-8 check, so that a failure names the first byte of the text.
    pos_ += length;
    return text;
}

void Input::ReadLibrary(bool again)
{
    const std::size_t at = pos_;
    const std::int32_t id = ReadInt32("a library id");
    std::string name = ReadString("a library name");
    // emplace leaves an existing entry alone, so with `again` set the name read first stays and
    // the new one is dropped.
    if (!libraries_.emplace(id, std::move(name)).second && !again)
        Fail(at, "library id " + std::to_string(id) + " is defined twice");
}

PrimitiveType Input::ReadPrimitiveType()
{
    const std::size_t at = pos_;
    const std::uint8_t code = ReadByte("a primitive type");
    // 4 is the gap in PrimitiveType. Refusing it before the cast means that switches over the
    // result see named values only.
    if (code < 1 || code > 16 || code == 4) Fail(at, "unknown primitive type " + std::to_string(code));
    return static_cast<PrimitiveType>(code);
}

BinaryType Input::ReadBinaryType()
{
    const std::size_t at = pos_;
    const std::uint8_t code = ReadByte("a binary type");
    if (code > 7) Fail(at, "unknown binary type " + std::to_string(code));
    return static_cast<BinaryType>(code);
}

// The string is read even when its name is not wanted, since pos_ must move past it. The library
// id of a Class must already be in libraries_, whether or not names are kept.
TypeInfo Input::ReadTypeDetail(BinaryType type, bool names)
{
    TypeInfo info;
    info.type = type;
    switch (type) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: info.primitive = ReadPrimitiveType(); return info;
    case BinaryType::SystemClass:
        info.className = ReadString("a class name");
        if (!names) info.className.clear();
        return info;
    case BinaryType::Class: {
        info.className = ReadString("a class name");
        if (!names) info.className.clear();
        const std::size_t at = pos_;
        const std::int32_t library = ReadInt32("a library id");
        const auto found = libraries_.find(library);
        if (found == libraries_.end()) Fail(at, "library id " + std::to_string(library) + " is not defined");
        if (names) info.library = found->second;
        return info;
    }
    default: return info;
    }
}

std::shared_ptr<const ClassInfo> Input::ReadClassInfo(bool system)
{
    auto info = std::make_shared<ClassInfo>();
    info->name = ReadString("a class name");
    // Each member takes at least two bytes, a name's length prefix and a type byte, which bounds
    // the resize below.
    const std::size_t count = ReadCount("member count", 2);
    info->members.resize(count);
    for (auto& member : info->members) member.name = ReadString("a member name");
    // The stream lists all names, then all type bytes, then all type details, so the type bytes
    // are held here until their details come up.
    std::vector<BinaryType> types(count);
    for (auto& type : types) type = ReadBinaryType();
    for (std::size_t i = 0; i < count; ++i) info->members[i].type = ReadTypeDetail(types[i]);
    if (!system) {
        const std::size_t libraryAt = pos_;
        const std::int32_t library = ReadInt32("a library id");
        const auto found = libraries_.find(library);
        if (found == libraries_.end()) Fail(libraryAt, "library id " + std::to_string(library) + " is not defined");
        info->library = found->second;
        // IsSystem() tells a system class by its empty library, so an empty name here would turn
        // this class into one.
        if (info->library.empty()) Fail(libraryAt, "empty library name for class " + info->name);
    }
    return info;
}

// A char has no length prefix; its first byte tells how many follow. E2 82 AC has two more bytes
// and decodes from 0x02 through 0x82 to 0x20AC.
Char Input::ReadChar()
{
    const std::size_t at = pos_;
    const std::uint8_t first = ReadByte("a char");
    // The final 3 also catches bytes that cannot start a sequence, such as 0x80. ValidUtf8 refuses
    // those below, unless Need has already failed for lack of bytes.
    const std::size_t extra = first < 0x80 ? 0 : (first & 0xE0) == 0xC0 ? 1 : (first & 0xF0) == 0xE0 ? 2 : 3;
    Need(extra, "a char");
    const std::string_view bytes(reinterpret_cast<const char*>(in_.data() + at), extra + 1);
    if (!ValidUtf8(bytes)) Fail(at, "a char is not valid UTF-8");
    pos_ += extra;
    static constexpr std::uint8_t masks[] = {0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = first & masks[extra];
    for (std::size_t k = 1; k <= extra; ++k) code = (code << 6) | (in_[at + k] & 0x3F);
    return Char{code};
}

void Input::ExpectEnd() const
{
    if (pos_ != in_.size()) Fail(pos_, std::to_string(in_.size() - pos_) + " bytes follow the message end");
}

} // namespace platform::nrbf::detail
