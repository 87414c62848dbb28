#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace platform {

struct RoutineTask;

// A multi-frame action written as a C++20 coroutine. A routine does nothing until it is started
// on a component (`component.StartRoutine(Fade())`) or awaited by another routine; it then runs
// at once up to its first wait. It belongs to that component and stops for good (its frame is
// destroyed, it never resumes) when the component is destroyed or its object is deactivated.
//
//     Routine Fade(Sprite& s) {
//         for (float t = 0; t < 1; t += Time::deltaTime()) { s.alpha = t; co_await NextFrame{}; }
//         co_await Seconds{0.5f};      // scaled time: waits forever while the time scale is 0
//         co_await Blink(s);           // runs Blink inside this routine, goes on when it ends
//     }
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    // Runs the awaited routine as part of the caller; its error passes on to the caller.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const
        {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    ChildAwaiter operator co_await() const noexcept { return {handle_}; }
    Handle handle() const { return handle_; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset()
    {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

// Resumes in the next frame, after every Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after drawing (at the end of the next one when awaited
// while the end of this frame is already being handled).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes once this much scaled time (Time::time) has passed, no sooner than the next frame.
struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// Like Seconds, on the unscaled clock: runs on while the game is paused.
struct RealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// A started routine, to stop it or to ask whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
    bool running() const;
    const std::weak_ptr<RoutineTask>& task() const { return task_; }

private:
    std::weak_ptr<RoutineTask> task_;
};

} // namespace platform
