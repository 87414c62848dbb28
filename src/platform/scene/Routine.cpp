/*
 * Turns co_await into entries the scheduler can act on. Frame and time waits record in the
 * RoutineTask which coroutine to resume and when, then control returns to the scheduler. Nested
 * routines transfer control directly between coroutine handles, with one task serving the whole
 * chain.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/RoutineTask.h"
#include "platform/time/Time.h"

namespace platform {

namespace {
void Park(Routine::Handle waiting, RoutineTask::Wait wait, double until)
{
    RoutineTask& task = *waiting.promise().task;
    // If Outer awaits Inner and Inner awaits NextFrame, leaf is Inner; Outer goes on later through
    // Inner's continuation.
    task.leaf = waiting;
    task.wait = wait;
    task.until = until;
    task.frame = Time::frameCount();
}
} // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle done) noexcept
{
    auto& promise = done.promise();
    if (promise.continuation) return promise.continuation;
    // A root routine has no continuation: control returns to the resume() call, and the frame
    // stays suspended so its error can still be read.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept
{
    child.promise().task = parent.promise().task;
    child.promise().continuation = parent;
    return child;
}

void NextFrame::await_suspend(Routine::Handle waiting) const noexcept
{
    Park(waiting, RoutineTask::Wait::NextFrame, 0);
}

void EndOfFrame::await_suspend(Routine::Handle waiting) const noexcept
{
    Park(waiting, RoutineTask::Wait::EndOfFrame, 0);
}

void Seconds::await_suspend(Routine::Handle waiting) const noexcept
{
    Park(waiting, RoutineTask::Wait::Scaled, Time::time() + seconds);
}

void RealSeconds::await_suspend(Routine::Handle waiting) const noexcept
{
    Park(waiting, RoutineTask::Wait::Real, Time::unscaledTime() + seconds);
}

bool RoutineHandle::running() const
{
    const auto task = task_.lock();
    return task && !task->stopped && task->wait != RoutineTask::Wait::Finished;
}

} // namespace platform
