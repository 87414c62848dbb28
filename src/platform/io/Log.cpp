/*
 * Formats each event as one line and hands it to the sink, or to standard error when there is
 * none, and then appends it to the log file if that can be opened. All settings and the open file
 * live in one LogState behind one mutex, which Write holds from start to end, so lines of
 * different threads do not mix. Changing the file settings only closes the file; the next Write
 * opens it again. Capture is built from the same public setters.
 */
#include "platform/io/Log.h"

#include "platform/io/Paths.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace platform {

namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    bool fileEnabled = true;
    // Set by the first attempt to open, successful or not, so that a file that cannot be opened is
    // not tried again for each line. CloseFile clears it.
    bool fileTried = false;
    std::filesystem::path filePath;
    std::FILE* file = nullptr;

    ~LogState() { CloseFile(); }

    void CloseFile()
    {
        if (file) std::fclose(file);
        file = nullptr;
        fileTried = false;
    }

    // Opened on first use so that a game that never logs never creates the folder.
    std::FILE* OpenFile()
    {
        if (!fileEnabled) return nullptr;
        if (fileTried) return file;
        fileTried = true;
        std::filesystem::path path = filePath.empty() ? Log::DefaultFilePath() : filePath;
        std::error_code ec;
        // A failure here is ignored, since fopen then fails as well and returns null.
        std::filesystem::create_directories(path.parent_path(), ec);
        // Append mode keeps the lines of earlier runs; "e" closes the file in programs the game
        // starts.
        file = std::fopen(path.c_str(), "ae");
        return file;
    }
};

LogState& State()
{
    static LogState state;
    return state;
}

// One event is one line, whatever the message holds.
std::string OneLine(std::string_view message)
{
    std::string line;
    line.reserve(message.size());
    for (char c : message) {
        // A line break becomes a backslash and a letter, so "a", newline, "b" is written as the
        // four characters a\nb.
        if (c == '\n') line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    return line;
}

std::string TimeStamp()
{
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // The reentrant form fills our own tm instead of a buffer shared by the process.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace

std::string_view Log::LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Info(std::string_view message)
{
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message)
{
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message)
{
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::string line = OneLine(message);
    if (state.sink) {
        // Runs with the mutex held, so a sink must not call Log itself: the mutex is not
        // recursive.
        state.sink(level, line);
    } else {
        // data() may serve as a C string only because LevelName returns views of whole literals.
        std::fprintf(stderr, "velmoria %s: %s\n", LevelName(level).data(), line.c_str());
    }
    if (std::FILE* file = state.OpenFile()) {
        std::fprintf(file, "%s %s: %s\n", TimeStamp().c_str(), LevelName(level).data(), line.c_str());
        // Hands the line to the system at once, so it survives a crash of the game right after.
        std::fflush(file);
    }
}

Log::Sink Log::SetSink(Sink sink)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The old sink moves into the parameter and is returned from there, so the caller can put it
    // back later.
    std::swap(state.sink, sink);
    return sink;
}

void Log::SetFileEnabled(bool enabled)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Setting the same value again leaves an open file alone.
    if (state.fileEnabled == enabled) return;
    state.fileEnabled = enabled;
    state.CloseFile();
}

void Log::SetFilePath(std::filesystem::path path)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.filePath = std::move(path);
    state.CloseFile();
}

std::filesystem::path Log::DefaultFilePath()
{
    return Paths::StateFolder() / "velmoria.log";
}

bool Log::FileEnabled()
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.fileEnabled;
}

// Reads the file setting before switching it off, so the destructor can restore it. The sink holds
// this object's address, and nested captures must end in reverse order because each restores the
// sink it found.
Log::Capture::Capture() : previousFile(FileEnabled())
{
    previous = SetSink([this](LogLevel level, std::string_view message) {
        lines.push_back({level, std::string(message)});
    });
    SetFileEnabled(false);
}

Log::Capture::~Capture()
{
    SetSink(std::move(previous));
    SetFileEnabled(previousFile);
}

bool Log::Capture::Contains(std::string_view text, LogLevel level) const
{
    for (const Line& line : lines)
        if (line.level == level && line.message.find(text) != std::string::npos) return true;
    return false;
}

bool Log::Capture::Contains(std::string_view text) const
{
    for (const Line& line : lines)
        if (line.message.find(text) != std::string::npos) return true;
    return false;
}

} // namespace platform
