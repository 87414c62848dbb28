#pragma once

#include "platform/input/InputEvent.h"
#include "platform/scene/FrameDemand.h"

#include <vector>

namespace platform {

class Scene;

// Real seconds a frame stands for, and the rest before it: time the loop slept because the
// runtime had nothing to do (see Time::BeginFrame).
struct FrameTime {
    double seconds = 0;
    double rested = 0;
};

// What the frame loop needs from the outside world: the window backend (SDL events, drawing,
// the swap) or the headless one (a script, no drawing). Host::RunFrame calls, per frame:
//   FrameSeconds, PollInput    at the start, before anything else runs;
//   Draw, Present              after late work, before end-of-frame routines;
// and Host::Run, between frames:
//   WaitForFrame               with what the runtime needs of the next frame;
//   QuitRequested              to stop the loop.
class Backend {
public:
    virtual ~Backend() = default;

    // Measured by a window, fixed when headless.
    virtual FrameTime FrameSeconds() = 0;
    // Returns when the next frame should begin: a window caps the frame rate and sleeps until
    // input or the demand; scripted backends return at once and so run every frame.
    virtual void WaitForFrame(const FrameDemand&) {}
    // Appends this frame's input events in the order they happened.
    virtual void PollInput(std::vector<InputEvent>& events) = 0;
    // Draws the active scene.
    virtual void Draw(Scene& scene) = 0;
    // Shows what was drawn.
    virtual void Present() = 0;
    // The player closed the window (or the script has ended).
    virtual bool QuitRequested() const = 0;
};

} // namespace platform
