#pragma once

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/RecordType.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The byte level of writing a stream, shared by the graph writer and the direct record writer, so
// that both number objects and libraries and lay out class records the same way.
namespace platform::nrbf::detail {

using wire::RecordType;

class Output {
protected:
    void Byte(RecordType type) { out_.push_back(static_cast<std::uint8_t>(type)); }
    void Byte(std::uint8_t b) { out_.push_back(b); }

    template <class T>
    void Raw(T value)
    {
        const auto at = out_.size();
        out_.resize(at + sizeof(T));
        std::memcpy(out_.data() + at, &value, sizeof(T));
    }

    void Int32(std::int32_t value) { Raw(value); }
    void String(std::string_view text);
    // The header naming the root, whose id is the first one given out.
    void Header();
    // A library record before the first class that needs it; nothing for a system class.
    void Library(const std::string& name);
    // The metadata and the libraries a class record needs, then its record up to the values: the
    // full metadata the first time, a class-with-id record naming that first object after it.
    void ClassRecord(std::int32_t id, const ClassInfo& info, std::int32_t metadataId);
    void TypeDetail(const TypeInfo& type);

    std::vector<std::uint8_t> out_;
    std::int32_t counter_ = 0;
    std::unordered_map<std::string, std::int32_t> libraries_;
};

} // namespace platform::nrbf::detail
