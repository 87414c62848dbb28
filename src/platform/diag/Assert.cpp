#include "platform/diag/Assert.h"

#include "platform/io/Log.h"

#include <atomic>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

bool FatalByDefault()
{
#ifdef VELMORIA_ASSERTS_FATAL
    return true;
#else
    const char* setting = std::getenv("VELMORIA_ASSERTS");
    return setting && std::string_view(setting) == "fatal";
#endif
}

// Read on first use: the environment is complete by then, and no static runs before it.
std::atomic<bool>& Fatal()
{
    static std::atomic<bool> fatal{FatalByDefault()};
    return fatal;
}

std::string Describe(const char* file, int line, const char* condition, std::string_view message)
{
    std::string text = "assertion failed: ";
    text += file;
    text += ':';
    text += std::to_string(line);
    text += ": ";
    text += condition;
    text += ": ";
    text += message;
    return text;
}

[[noreturn]] void Abort(const std::string& text)
{
    // A test's capture would swallow the line, and nobody reads it after the abort.
    Log::SetSink({});
    Log::Error(text);
    std::abort();
}

} // namespace

bool SetAssertsFatal(bool fatal)
{
    return Fatal().exchange(fatal);
}

bool AssertsFatal()
{
    return Fatal().load();
}

void AssertFailed(const char* file, int line, const char* condition, std::string_view message)
{
    std::string text = Describe(file, line, condition, message);
    if (AssertsFatal()) Abort(text);
    Log::Error(text);
}

void RequireFailed(const char* file, int line, const char* condition, std::string_view message)
{
    Abort(Describe(file, line, condition, message));
}

} // namespace platform
