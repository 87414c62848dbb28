// Any bytes at all: the reader either builds a graph or throws FormatError, and so does the
// mapping onto the profile and level records. A graph it accepts writes out as a stream that
// reads back and writes out again to the very same bytes. The direct codec takes no stream the
// graph path refuses, reads the same record from it and writes the same bytes for it; the level
// limits judge any level it reads.
#include "platform/nrbf/Direct.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Typed.h"
#include "platform/nrbf/Writer.h"
#include "profile/ProfileSchema.h"
#include "table/level/LevelLimits.h"
#include "table/level/LevelSchema.h"

#include <cstdlib>
#include <optional>

namespace {

using namespace platform::nrbf;

// The record the direct path reads, if it takes the bytes.
template <class T>
std::optional<T> Compare(std::span<const std::uint8_t> bytes, const std::optional<Graph>& graph)
{
    std::optional<T> direct;
    try {
        direct = DirectDecoder::Decode<T>(bytes);
    } catch (const FormatError&) {
        return direct;
    }
    if (!graph) std::abort();
    const T viaGraph = Decoder::Decode<T>(*graph); // throws, and so fails the run, if the graph path refuses
    // Bytes rather than records are compared, so that a NaN read on both paths counts as equal.
    if (DirectEncoder::Encode(*direct) != Write(Encoder::Encode(viaGraph))) std::abort();
    return direct;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<Graph> graph;
    try {
        graph = Read({data, size});
    } catch (const FormatError&) {
    }
    Compare<SaveData>({data, size}, graph);
    // A level the game would load passes or fails its limits with a reason, whatever it holds.
    if (const auto level = Compare<s_levelData>({data, size}, graph)) {
        if (const auto valid = LevelLimits::Check(*level); !valid && valid.ErrorMessage().empty()) std::abort();
    }
    if (!graph) return 0;
    const auto once = Write(*graph);
    const auto twice = Write(Read(once));
    if (once != twice) std::abort();
    return 0;
}
