#pragma once

#include "platform/nrbf/Graph.h"

#include <cstdint>
#include <vector>

namespace platform::nrbf {

// Writes the graph as a stream, object by object in the order the platform's own formatter
// uses: the root first, then every referenced object in the order it was first met; value-type
// objects and first uses of strings in place, one library record before the first class that
// needs it, full class metadata once per class and class-with-id records after that, and runs
// of nulls folded as it folds them. Throws FormatError when a value does not fit its declared type.
std::vector<std::uint8_t> Write(const Graph& graph);

} // namespace platform::nrbf
