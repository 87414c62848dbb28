/*
 * Appends stream pieces to out_ in the layout the reading side expects. Objects and libraries draw
 * their ids from one counter_, so no two share a number. A class record sends out the libraries it
 * needs before its own type byte, and the later lookups in libraries_ depend on that order.
 */
#include "platform/nrbf/Output.h"

#include <bit>

namespace platform::nrbf::detail {

// The stream is little-endian, as is every machine the game runs on.
static_assert(std::endian::native == std::endian::little);

void Output::String(std::string_view text)
{
    auto length = static_cast<std::uint32_t>(text.size());
    // The loop body runs at least once, so an empty string still gets its length byte of 0. 300 is
    // written as AC 02.
    do {
        std::uint8_t b = length & 0x7F;
        length >>= 7;
        if (length) b |= 0x80;
        out_.push_back(b);
    } while (length);
    out_.insert(out_.end(), text.begin(), text.end());
}

void Output::Header()
{
    Byte(RecordType::SerializedStreamHeader);
    // On a fresh counter this names 1 as the root id, so a caller must give the root object that
    // id.
    Int32(++counter_);
    Int32(-1);
    Int32(1);
    Int32(0);
}

void Output::Library(const std::string& name)
{
    if (name.empty() || libraries_.contains(name)) return;
    const std::int32_t id = ++counter_;
    libraries_.emplace(name, id);
    Byte(RecordType::BinaryLibrary);
    Int32(id);
    String(name);
}

void Output::TypeDetail(const TypeInfo& type)
{
    switch (type.type) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(type.primitive)); break;
    case BinaryType::SystemClass: String(type.className); break;
    case BinaryType::Class: {
        const auto library = libraries_.find(type.library);
        // Reached when the library name is empty, since Library skips empty names and so gives
        // them no id.
        if (library == libraries_.end()) throw FormatError("class " + type.className + " without a library");
        String(type.className);
        Int32(library->second);
        break;
    }
    default: break;
    }
}

void Output::ClassRecord(std::int32_t id, const ClassInfo& info, std::int32_t metadataId)
{
    // Libraries must go out before the record's type byte: a library record cannot stand amid the
    // class metadata.
    Library(info.library);
    for (const MemberInfo& member : info.members)
        if (member.type.type == BinaryType::Class) Library(member.type.library);
    // 0 means that this class's metadata has not been written yet.
    if (metadataId) {
        Byte(RecordType::ClassWithId);
        Int32(id);
        Int32(metadataId);
        return;
    }
    Byte(info.IsSystem() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Int32(id);
    String(info.name);
    Int32(static_cast<std::int32_t>(info.members.size()));
    for (const MemberInfo& member : info.members) String(member.name);
    for (const MemberInfo& member : info.members) Byte(static_cast<std::uint8_t>(member.type.type));
    for (const MemberInfo& member : info.members) TypeDetail(member.type);
    // Dereferenced without a check because the Library call at the top has put this name in the
    // map.
    if (!info.IsSystem()) Int32(libraries_.find(info.library)->second);
}

} // namespace platform::nrbf::detail
