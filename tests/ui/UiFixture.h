#pragma once

#include "platform/host/HeadlessBackend.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"
#include "platform/math/OrthoView.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"

#include <gtest/gtest.h>

#include <cstdint>

// The real frame loop at 60 frames a second with scripted pointer, keys and wheel, for the
// interface's tests. Every helper runs one frame with its event unless it says otherwise.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override { platform::Statics::ResetAll(); }

    // The pointer onto a world point in the next frame that runs.
    void Move(platform::Vector2 world)
    {
        const platform::Vector2 design{platform::OrthoView::kDesignWidth, platform::OrthoView::kDesignHeight};
        backend.At(frame + 1, platform::InputEvent::PointerMoved(platform::OrthoView{}.WorldToScreen(world, design)));
    }
    void At(platform::Vector2 world, platform::InputEvent event)
    {
        Move(world);
        backend.At(frame + 1, event);
        Frames(1);
    }
    void Down(platform::Vector2 world) { At(world, platform::InputEvent::ButtonDown(platform::MouseButton::Primary)); }
    void Up(platform::Vector2 world) { At(world, platform::InputEvent::ButtonUp(platform::MouseButton::Primary)); }
    // Down and up over two frames.
    void Click(platform::Vector2 world)
    {
        Down(world);
        Up(world);
    }
    // A key pressed in one frame and released in the next; with Shift held, if asked.
    void Key(platform::Key key, bool shift = false)
    {
        if (shift) backend.At(frame + 1, platform::InputEvent::KeyDown(platform::Key::LeftShift));
        backend.At(frame + 1, platform::InputEvent::KeyDown(key));
        backend.At(frame + 2, platform::InputEvent::KeyUp(key));
        if (shift) backend.At(frame + 2, platform::InputEvent::KeyUp(platform::Key::LeftShift));
        Frames(2);
    }
    void Wheel(float y)
    {
        backend.At(frame + 1, platform::InputEvent::Wheel({0, y}));
        Frames(1);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            host.RunFrame();
            ++frame;
        }
    }

    platform::Runtime runtime;
    platform::HeadlessBackend backend;
    platform::Host host{runtime, backend};
    // Frames run so far.
    std::int64_t frame = 0;
};
