#pragma once

#include "platform/scene/Routine.h"

#include <cstdint>

namespace platform {

class Component;

// The scheduler's record of one started routine and what it waits for. `leaf` is the innermost
// routine of the chain (the one that awaited), which is what resumes.
struct RoutineTask {
    enum class Wait { Running, NextFrame, EndOfFrame, Scaled, Real, Finished };

    Routine root;
    std::coroutine_handle<> leaf;
    Component* owner = nullptr;
    Wait wait = Wait::Running;
    double until = 0;
    std::int64_t frame = 0;
    bool stopped = false;
    bool running = false;
};

} // namespace platform
