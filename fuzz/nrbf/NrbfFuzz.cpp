// Any bytes at all: the reader either builds a graph or throws FormatError, and so does the
// mapping onto the profile and level records. A graph it accepts writes out as a stream that
// reads back and writes out again to the very same bytes.
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Typed.h"
#include "platform/nrbf/Writer.h"
#include "profile/ProfileSchema.h"
#include "table/level/LevelSchema.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::nrbf;
    Graph graph;
    try {
        graph = Read({data, size});
    } catch (const FormatError&) {
        return 0;
    }
    try {
        Decoder::Decode<SaveData>(graph);
    } catch (const FormatError&) {
    }
    try {
        Decoder::Decode<s_levelData>(graph);
    } catch (const FormatError&) {
    }
    const auto once = Write(graph);
    const auto twice = Write(Read(once));
    if (once != twice) std::abort();
    return 0;
}
