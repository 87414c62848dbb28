#pragma once

#include "platform/nrbf/Graph.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::nrbf {

// Bounds on what one stream may make the reader build. Input is outside data: these keep a
// hostile file from costing more than a real profile or level ever could, by orders of magnitude.
struct ReadLimits {
    std::size_t maxDepth = 32;         // records nested in place inside one another
    std::size_t maxObjects = 1u << 20; // records with an object id
    std::size_t maxValues = 1u << 22;  // member values and array elements, all together
};

// Reads a whole stream: the header, the records and the message end, with nothing after it.
// Resolves every reference and checks that it points at the kind of object its member declares.
// Throws FormatError naming the byte offset and what was expected.
Graph Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

} // namespace platform::nrbf
