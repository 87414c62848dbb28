/*
 * Maps world space to canvas pixels for everything that draws: DrawContext fixes the camera and
 * scale for a frame, and Project carries a rectangle's corners through a world matrix and then
 * ToCanvas.
 */
#include "platform/render/Renderer.h"

#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

namespace platform {

float DrawScale(const Matrix4x4& m)
{
    auto length = [&](int col) {
        return std::sqrt(m.at(0, col) * m.at(0, col) + m.at(1, col) * m.at(1, col) + m.at(2, col) * m.at(2, col));
    };
    return std::max(length(0), length(1));
}

Renderer::Renderer()
{
    SceneRenderer::InstallDrawOrder();
}

// A size that is not positive falls back to 5.4, which also avoids dividing by zero.
DrawContext::DrawContext(Canvas& canvas, Vector2 cameraPosition, float orthographicSize)
    : canvas_(canvas),
      camera_(cameraPosition), half_{static_cast<float>(canvas.Width()) / 2, static_cast<float>(canvas.Height()) / 2},
      pixelsPerUnit_(static_cast<float>(canvas.Height()) / (2 * (orthographicSize > 0 ? orthographicSize : 5.4f)))
{
}

Vector2 DrawContext::ToCanvas(Vector3 world) const
{
    // At 100 pixels per unit, a point one unit above the camera lands 100 pixels above the canvas
    // centre.
    return {half_.x + (world.x - camera_.x) * pixelsPerUnit_, half_.y - (world.y - camera_.y) * pixelsPerUnit_};
}

// Corners run top-left, top-right, bottom-right, bottom-left.
std::array<Vector2, 4> DrawContext::Project(const Matrix4x4& world, Vector2 localMin, Vector2 localMax) const
{
    return {ToCanvas(world.MultiplyPoint({localMin.x, localMax.y, 0})),
            ToCanvas(world.MultiplyPoint({localMax.x, localMax.y, 0})),
            ToCanvas(world.MultiplyPoint({localMax.x, localMin.y, 0})),
            ToCanvas(world.MultiplyPoint({localMin.x, localMin.y, 0}))};
}

} // namespace platform
