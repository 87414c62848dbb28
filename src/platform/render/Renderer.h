#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Component.h"

#include <array>

namespace platform {

// What a renderer needs to draw one frame: the canvas and the camera's projection.
class DrawContext {
public:
    DrawContext(Canvas& canvas, Vector2 cameraPosition, float orthographicSize);

    Canvas& canvas() const { return canvas_; }
    // Canvas pixels per world unit (100 on a 1080-pixel-high canvas at size 5.4).
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Raster pixels per design pixel: the scale art and text are rasterised at.
    float rasterScale() const { return pixelsPerUnit_ / 100.0f; }
    // World point to canvas pixels (y down). Depth does not matter to an orthographic view.
    Vector2 ToCanvas(Vector3 world) const;
    // The four local corners of a rectangle through a world matrix onto the canvas.
    std::array<Vector2, 4> Project(const Matrix4x4& world, Vector2 localMin, Vector2 localMax) const;

private:
    Canvas& canvas_;
    Vector2 camera_;
    Vector2 half_;
    float pixelsPerUnit_;
};

// How much a world matrix enlarges a picture in its plane: the longer of its x and y axes.
float DrawScale(const Matrix4x4& world);

// Base of every component that draws: colour with alpha and a sorting order inside its
// sorting group. The scene renderer sorts them by group, order and hierarchy order.
class Renderer : public Component {
public:
    Renderer();

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    virtual void Draw(const DrawContext& context) = 0;

private:
    Color color_ = Color::white();
    int sortingOrder_ = 0;
};

} // namespace platform
