#pragma once

#include "platform/nrbf/Graph.h"

#include <nlohmann/json.hpp>

namespace tool {

// The generic object graph as JSON: the root's id and the objects in stream order. Value-type
// objects appear inside the object that holds them, strings as their text, and every other
// reference as {"$ref": id}, so shared objects and cycles print finitely.
nlohmann::ordered_json GraphToJson(const platform::nrbf::Graph& graph);

} // namespace tool
