#include "platform/host/Host.h"

#include "platform/host/Application.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace platform {

Host::Host(Runtime& runtime, Backend& backend) : runtime_(runtime), backend_(backend)
{
    Input::Reset();
    Application::ResetQuit();
}

void Host::RunFrame()
{
    const FrameTime clock = backend_.FrameSeconds();
    Time::BeginFrame(clock.seconds, clock.rested);
    events_.clear();
    backend_.PollInput(events_);
    Input::BeginFrame(events_);

    runtime_.StartComponents();
    // Components that update on demand and came before the one that handled this input see
    // what it did in the next frame.
    if (!events_.empty()) runtime_.RequestFrame();
    runtime_.UpdateComponents();
    runtime_.ResumeRoutines();
    runtime_.LateUpdateComponents();
    backend_.Draw(runtime_.activeScene());
    backend_.Present();
    runtime_.ResumeEndOfFrame();
    runtime_.FinishFrame();
}

std::int64_t Host::Run(std::optional<std::int64_t> maxFrames)
{
    const auto stopping = [this] { return backend_.QuitRequested() || Application::quitRequested(); };
    std::int64_t frames = 0;
    while (!maxFrames || frames < *maxFrames) {
        // Before the wait too: the frame that saw the window close may leave nothing to do.
        if (stopping()) break;
        backend_.WaitForFrame(runtime_.NextFrameDemand());
        if (stopping()) break;
        RunFrame();
        ++frames;
    }
    return frames;
}

} // namespace platform
