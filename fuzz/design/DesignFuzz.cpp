// Any text as a level design: the reader and the compiler either refuse it with a DesignError
// or make a level that the table's own checks accept and that reads back from its file as the
// same bytes.
#include "level-compiler/compiler/DesignReader.h"
#include "level-compiler/compiler/LevelCompiler.h"
#include "table/level/LevelFile.h"
#include "table/level/LevelLimits.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    s_levelData level;
    try {
        level = levels::LevelCompiler::Compile(
            levels::DesignReader::Read({reinterpret_cast<const char*>(data), size}, "fuzz.level"));
    } catch (const levels::DesignError&) {
        return 0;
    }
    if (!LevelLimits::Check(level)) std::abort();
    const auto bytes = LevelFile::Write(level);
    if (LevelFile::Write(LevelFile::Read(bytes)) != bytes) std::abort();
    return 0;
}
