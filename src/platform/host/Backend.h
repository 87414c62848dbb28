#pragma once

#include "platform/input/InputEvent.h"

#include <vector>

namespace platform {

class Scene;

// What the frame loop needs from the outside world: the window backend (SDL events, drawing,
// the swap) or the headless one (a script, no drawing). Host::RunFrame calls, per frame:
//   FrameSeconds, PollInput    at the start, before anything else runs;
//   Draw, Present              after late work, before end-of-frame routines;
//   QuitRequested              between frames, to stop the loop.
class Backend {
public:
    virtual ~Backend() = default;

    // Real seconds this frame stands for: measured by a window, fixed when headless.
    virtual double FrameSeconds() = 0;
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
