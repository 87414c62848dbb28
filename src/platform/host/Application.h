#pragma once

namespace platform {

// Ending the program from game code (the exit message, a second running copy): the host stops
// after the frame in which Quit was called.
class Application {
public:
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ResetQuit() { quitRequested_ = false; }

private:
    static inline bool quitRequested_ = false;
};

} // namespace platform
