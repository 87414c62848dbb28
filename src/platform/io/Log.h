#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// The game's diagnostic log: one line per event, to standard error and to
// $XDG_STATE_HOME/velmoria/velmoria.log. The file is opened on the first line written;
// when it cannot be opened the line still reaches standard error (or the sink).
class Log {
public:
    // Receives each line instead of standard error (tests capture the log this way).
    using Sink = std::function<void(LogLevel, std::string_view message)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // An empty sink restores standard error. Returns the sink that was set before.
    static Sink SetSink(Sink sink);
    // Turns the log file off (tests) or on again; turning it on reopens it lazily.
    static void SetFileEnabled(bool enabled);
    // Writes the file here instead of the state folder; an empty path restores the default.
    static void SetFilePath(std::filesystem::path path);
    // $XDG_STATE_HOME/velmoria/velmoria.log: where the log goes unless SetFilePath moved it.
    static std::filesystem::path DefaultFilePath();

    static std::string_view LevelName(LogLevel level);

    // Collects every line written while it lives, and keeps them away from standard error
    // and the file. Restores the previous sink and file setting when it goes.
    class Capture {
    public:
        struct Line {
            LogLevel level;
            std::string message;
        };

        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<Line>& Lines() const { return lines; }
        // True when some line of that level contains the text.
        bool Contains(std::string_view text, LogLevel level) const;
        bool Contains(std::string_view text) const;
        void Clear() { lines.clear(); }

    private:
        std::vector<Line> lines;
        Sink previous;
        bool previousFile;
    };

private:
    static bool FileEnabled();
};

} // namespace platform
