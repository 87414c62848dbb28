/*
 * Draws a light as a single additive quad with the canvas's soft spot as its texture, sized from
 * the range and tinted from the intensity.
 */
#include "platform/render/PointLight.h"

#include "platform/scene/GameObject.h"

#include <algorithm>

namespace platform {

void PointLight::Draw(const DrawContext& context) const
{
    if (intensity_ <= 0 || range_ <= 0) return;
    const Vector3 p = transform().position();
    // Only the position is taken, so the object's rotation and scale leave the glow unchanged.
    const Matrix4x4 at = Matrix4x4::TRS(p, Quaternion::identity(), Vector3::one());
    // Intensity 2 is a full-strength glow; above that it only widens a little.
    const Color tint{color_.r, color_.g, color_.b, std::clamp(intensity_ * 0.5f, 0.0f, 1.0f) * color_.a};
    // Intensity 1 keeps r at the range; 3 or more gives 1.5 times the range.
    const float r = range_ * std::clamp(intensity_ * 0.5f, 1.0f, 1.5f);
    context.canvas().DrawQuad(context.canvas().SoftSpot(), context.Project(at, {-r, -r}, {r, r}), UvRect{}, tint,
                              BlendMode::Additive);
}

} // namespace platform
