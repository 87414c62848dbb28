// Any line as a sim command: it is read as a request or refused with a SimError naming the
// usage or the word at fault, never anything else.
#include "velmoria-tool/sim/SimRequest.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const tool::SimRequest request = tool::SimRequest::Parse({reinterpret_cast<const char*>(data), size});
        // A file is one word of the line.
        if (request.file.find_first_of(" \t\r") != std::string::npos) std::abort();
    } catch (const tool::SimError& error) {
        if (*error.what() == '\0') std::abort();
    }
    return 0;
}
