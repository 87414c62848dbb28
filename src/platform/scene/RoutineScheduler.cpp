/*
 * Starts, resumes and ends routines held in a list of shared tasks. Start runs a routine to its
 * first wait; later ResumeFrameWaits and ResumeEndOfFrame resume the tasks whose wait is over, and
 * Demand reports how soon the next frame is needed. An ended task is only marked Finished and
 * stays in the list until Sweep runs after a pass, so indices hold while routines start or stop
 * one another.
 */
#include "platform/scene/RoutineScheduler.h"

#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <exception>

namespace platform {

namespace {
using Wait = RoutineTask::Wait;

} // namespace

// The stopped routine's frame goes here, unless it is executing right now.
void RoutineScheduler::End(RoutineTask& task)
{
    // End can run twice for a task stopped from inside its own routine; clearing the owner makes
    // the count drop only once.
    if (task.owner) {
        --task.owner->routineCount_;
        task.owner = nullptr;
    }
    task.wait = Wait::Finished;
    // A coroutine must not be destroyed while it executes. Resume calls End again after control
    // comes back, and the frame goes then.
    if (!task.running) {
        // Moved out first: the frame's destructors may start or stop other routines.
        Routine frame = std::move(task.root);
    }
}

namespace {
std::string Describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}
} // namespace

RoutineScheduler::~RoutineScheduler()
{
    // The list is moved out first, so frame destructors don't meet tasks_ while it is being
    // cleared. With no owner set, End leaves the components' counts alone.
    auto tasks = std::move(tasks_);
    for (auto& task : tasks) task->owner = nullptr;
    tasks.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine)
{
    if (!routine) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("routine not started: object '" + owner.gameObject().name() + "' is inactive");
        return {};
    }
    auto task = std::make_shared<RoutineTask>();
    task->root = std::move(routine);
    task->leaf = task->root.handle();
    task->owner = &owner;
    // Needed before Resume, because the first wait finds its task through the promise.
    task->root.handle().promise().task = task.get();
    ++owner.routineCount_;
    tasks_.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::Resume(RoutineTask& task)
{
    const Runtime::Busy busy(Runtime::Current());
    task.wait = Wait::Running;
    task.running = true;
    task.leaf.resume();
    task.running = false;
    const auto root = task.root.handle();
    // A nested routine's error reaches the root by being rethrown in each awaiting routine, so one
    // caught on the way is not logged. Errors of a stopped routine are dropped.
    if (root && root.done() && root.promise().error && !task.stopped) {
        const std::string where = task.owner ? task.owner->gameObject().name() : std::string();
        Log::Error("routine on '" + where + "' stopped: " + Describe(root.promise().error));
    }
    if (task.stopped || (root && root.done())) End(task);
}

void RoutineScheduler::Stop(RoutineTask& task)
{
    if (task.stopped) return;
    // Set before End, so a frame destructor that stops this same task again returns at once.
    task.stopped = true;
    End(task);
}

void RoutineScheduler::Stop(const RoutineHandle& routine)
{
    if (const auto task = routine.task().lock()) Stop(*task);
}

void RoutineScheduler::StopAll(const Component& owner)
{
    // The count spares components without routines a scan of the list, and ends the loop below as
    // soon as the last one is stopped.
    if (owner.routineCount_ == 0) return;
    // By index: a dying frame may start routines of its own.
    for (std::size_t i = 0; i < tasks_.size() && owner.routineCount_ > 0; ++i)
        if (tasks_[i]->owner == &owner) Stop(*tasks_[i]);
}

bool RoutineScheduler::ResumeFrameWaits()
{
    const std::int64_t frame = Time::frameCount();
    const double scaled = Time::time();
    const double real = Time::unscaledTime();
    // Routines started during this pass have already run up to their first wait.
    const std::size_t count = tasks_.size();
    bool ran = false;
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        // A task parked in frame 7 is not resumed before frame 8, even with a wait of zero
        // seconds.
        if (task.stopped || task.frame >= frame) continue;
        const bool due = (task.wait == Wait::NextFrame) || (task.wait == Wait::Scaled && scaled >= task.until) ||
                         (task.wait == Wait::Real && real >= task.until);
        if (!due) continue;
        Resume(task);
        ran = true;
    }
    Sweep();
    return ran;
}

bool RoutineScheduler::ResumeEndOfFrame()
{
    // A routine that waits for the end of the frame again while this pass runs sits past
    // `count` or behind the cursor, so it resumes at the end of the next frame.
    const std::size_t count = tasks_.size();
    bool ran = false;
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.stopped || task.wait != Wait::EndOfFrame) continue;
        Resume(task);
        ran = true;
    }
    Sweep();
    return ran;
}

FrameDemand RoutineScheduler::Demand() const
{
    FrameDemand demand;
    const double scale = Time::timeScale();
    for (const auto& task : tasks_) {
        if (task->stopped) continue;
        switch (task->wait) {
        case Wait::NextFrame:
        case Wait::EndOfFrame: demand.now = true; return demand;
        case Wait::Scaled:
            // Converts scaled time to real time: 1 scaled second left at scale 0.5 is 2 real
            // seconds. At scale 0 the wait cannot come due, so it asks for no wake-up, and the
            // division by zero is avoided.
            if (scale > 0) demand.wakeIn = std::min(demand.wakeIn, (task->until - Time::time()) / scale);
            break;
        case Wait::Real: demand.wakeIn = std::min(demand.wakeIn, task->until - Time::unscaledTime()); break;
        case Wait::Running:
        case Wait::Finished: break;
        }
    }
    return demand;
}

std::size_t RoutineScheduler::runningCount() const
{
    return static_cast<std::size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [](const auto& task) { return !task->stopped && task->wait != Wait::Finished; }));
}

void RoutineScheduler::Sweep()
{
    // A task stopped by its own code is Finished while still executing, so it has to stay until
    // Resume has returned from it.
    std::erase_if(tasks_, [](const auto& task) { return task->wait == Wait::Finished && !task->running; });
}

} // namespace platform
