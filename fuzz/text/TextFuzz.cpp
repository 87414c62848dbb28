// Any pair of documents as a language's texts and their parameters: the loader either refuses
// them whole or loads what it can, and never throws. The input is the text document, a NUL,
// then the parameter document.
#include "platform/io/Log.h"
#include "ui/text/s_TextData.h"

#include <cstdint>
#include <string_view>

// The loader logs every section it passes over; millions of inputs would fill the disk.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::Log::SetFileEnabled(false);
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view text = input.substr(0, split);
    const std::string_view params = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    static_cast<void>(s_TextData::LoadTextsFrom(text, params));
    return 0;
}
