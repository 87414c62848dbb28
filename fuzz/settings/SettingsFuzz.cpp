// Any text as the stored settings file: the reader keeps what it can and never throws, and what
// it kept writes out as a text that reads back to the very same values.
#include "platform/io/SettingsText.h"

#include <cstdlib>

using platform::SettingsText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SettingsText::Parsed parsed = SettingsText::Parse({reinterpret_cast<const char*>(data), size});
    if (!parsed.refused.empty() && !parsed.values.empty()) std::abort();
    const SettingsText::Parsed again = SettingsText::Parse(SettingsText::Print(parsed.values));
    if (!again.refused.empty() || !again.dropped.empty() || again.values != parsed.values) std::abort();
    return 0;
}
