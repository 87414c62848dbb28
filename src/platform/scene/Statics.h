#pragma once

#include <functional>

namespace platform {

// The game's static state (flags, the current profile, `instance` fields) registers a reset
// here, and ResetAll returns all of it to its start values: one call between tests, or when
// the host starts a fresh run. Register from code that is linked anyway (the class's own
// functions), since a static library drops files nothing refers to.
class Statics {
public:
    static void Register(std::function<void()> reset);
    // Runs every reset in the order they were registered.
    static void ResetAll();
};

} // namespace platform
