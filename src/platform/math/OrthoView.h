#pragma once

#include "platform/math/Vector.h"

namespace platform {

// The game's 2D camera maths: an orthographic view whose height spans 2 * orthographicSize
// world units, centred on `center`. Screen pixels have their origin at the bottom-left corner.
// At the design size of 1920 x 1080 the default view shows 100 pixels per world unit.
struct OrthoView {
    static constexpr float kDesignWidth = 1920;
    static constexpr float kDesignHeight = 1080;
    static constexpr float kDefaultSize = 5.4f;

    Vector2 center{0, 0};
    float orthographicSize = kDefaultSize;

    float PixelsPerUnit(Vector2 screen) const { return screen.y / (2 * orthographicSize); }
    Vector2 ScreenToWorld(Vector2 pixels, Vector2 screen) const
    {
        return center + (pixels - screen * 0.5f) / PixelsPerUnit(screen);
    }
    Vector2 WorldToScreen(Vector2 world, Vector2 screen) const
    {
        return (world - center) * PixelsPerUnit(screen) + screen * 0.5f;
    }
};

} // namespace platform
