#pragma once

#include "platform/render/Renderer.h"

namespace platform {

// A soft glow added over everything drawn, brightest at its object and gone at its range.
class PointLight : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    // Radius in world units.
    float range() const { return range_; }
    void SetRange(float range) { range_ = range; }

    void Draw(const DrawContext& context) const;

private:
    Color color_ = Color::white();
    float intensity_ = 1;
    float range_ = 1;
};

} // namespace platform
