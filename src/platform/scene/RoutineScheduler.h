#pragma once

#include "platform/scene/FrameDemand.h"
#include "platform/scene/RoutineTask.h"

#include <memory>
#include <vector>

namespace platform {

class Component;

// Every started routine, resumed by the runtime in its two routine phases of the frame.
// Stopping never destroys a routine's frame while that routine is executing: the frame goes
// as soon as control is back in the scheduler.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& routine);
    void StopAll(const Component& owner);
    // Routines waiting for the next frame or for time. Both say whether any routine ran.
    bool ResumeFrameWaits();
    bool ResumeEndOfFrame();
    std::size_t runningCount() const;
    // Between frames: a frame at once for routines waiting for one, else the wake of the first
    // timed wait (scaled waits never fall due while the time scale is 0).
    FrameDemand Demand() const;

private:
    void Resume(RoutineTask& task);
    void Stop(RoutineTask& task);
    static void End(RoutineTask& task);
    // Drops the records of routines that finished or were stopped.
    void Sweep();

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

} // namespace platform
