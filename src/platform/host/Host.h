#pragma once

#include "platform/host/Backend.h"
#include "platform/scene/Runtime.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// The frame loop. One frame, in order:
//   clock (Time::BeginFrame), input (Backend::PollInput -> Input::BeginFrame),
//   Start of components not yet started, Update of every active enabled component in creation
//   order, routines waiting for the next frame or for time, LateUpdate, drawing (Backend::Draw,
//   Present), end-of-frame routines, deferred destruction and a pending scene change.
// Between frames Run lets the backend wait for what the runtime needs of the next one
// (Runtime::NextFrameDemand): a window sleeps at rest, scripted backends run every frame.
// A new host clears the input state and any earlier quit request.
class Host {
public:
    Host(Runtime& runtime, Backend& backend);

    void RunFrame();
    // Runs frames until the backend or Application::Quit asks to stop, or until `maxFrames`
    // have run. Returns the number of frames run.
    std::int64_t Run(std::optional<std::int64_t> maxFrames = std::nullopt);

private:
    Runtime& runtime_;
    Backend& backend_;
    std::vector<InputEvent> events_;
};

} // namespace platform
