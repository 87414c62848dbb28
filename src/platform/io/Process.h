#pragma once

#include "platform/io/Result.h"

#include <string>
#include <vector>

namespace platform {

// Runs programs by argument vector: nothing passes through a shell, so no argument can
// change what is run.
class Process {
public:
    struct Outcome {
        int exitCode = 0;   // the program's exit status; 128 + signal when it was killed
        std::string output; // its standard output, when asked for
    };

    // Runs argv[0] (looked up in PATH) and waits for it. Standard input is /dev/null; standard
    // output is captured when captureOutput is set, else shared with the game.
    static Result<Outcome> Run(const std::vector<std::string>& argv, bool captureOutput);

    // Starts argv[0] without waiting for it; it is reaped in the background so no zombie stays.
    static Result<void> Start(const std::vector<std::string>& argv);

    // Opens a folder, file or web address with the desktop's handler (xdg-open), detached.
    static Result<void> OpenWithDesktop(const std::string& target);
    // The argument given to xdg-open for a target: a relative path that could be read as an
    // option gets "./" in front; absolute paths and addresses stay as they are.
    static std::string DesktopArgument(const std::string& target);

    // Shows a folder in the desktop's file browser: through the FileManager1 service of the
    // session bus (dbus-send), else with xdg-open. Detached: the asking and the fallback run
    // off the caller's thread, and a failure of both is logged.
    static Result<void> ShowFolder(const std::string& folder);
    // The file: address of an absolute path, every byte but letters, digits, "-._~" and "/"
    // percent-encoded, so no comma or quote can split or end it.
    static std::string FileUri(const std::string& path);
};

} // namespace platform
