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
};

} // namespace platform
