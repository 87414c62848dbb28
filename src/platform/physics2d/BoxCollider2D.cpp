/*
 * Tests points against a turned and scaled rectangle and works out its corners. Both read
 * position, angle and scale afresh from the transform, so nothing here goes stale when the object
 * moves. Enabling and disabling put the box into and take it out of the list Physics2D searches.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include "platform/physics2d/Physics2D.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {
struct Placement {
    Vector2 position;
    float cos, sin;
    Vector2 scale;
};

Placement PlacementOf(const Transform& t)
{
    const Vector3 p = t.position();
    const float radians = t.rotation().eulerAngles().z * std::numbers::pi_v<float> / 180.0f;
    const Vector3 s = t.lossyScale();
    return {{p.x, p.y}, std::cos(radians), std::sin(radians), {s.x, s.y}};
}
} // namespace

bool BoxCollider2D::OverlapPoint(Vector2 world) const
{
    const Placement at = PlacementOf(transform());
    // A box scaled to zero on either axis covers no area, and the divisions below would be by
    // zero.
    if (at.scale.x == 0 || at.scale.y == 0) return false;
    const Vector2 d = world - at.position;
    // Into the local plane: turn back, then undo the scale.
    const Vector2 local{(d.x * at.cos + d.y * at.sin) / at.scale.x, (-d.x * at.sin + d.y * at.cos) / at.scale.y};
    const Vector2 fromCentre = local - offset;
    // Edges count as inside: with offset 0 and size 2, a local x of 1 hits and 1.01 misses.
    return std::fabs(fromCentre.x) <= size.x * 0.5f && std::fabs(fromCentre.y) <= size.y * 0.5f;
}

std::array<Vector2, 4> BoxCollider2D::WorldCorners() const
{
    const Placement at = PlacementOf(transform());
    const Vector2 half = size * 0.5f;
    const std::array<Vector2, 4> local{offset + Vector2{-half.x, -half.y}, offset + Vector2{half.x, -half.y},
                                       offset + Vector2{half.x, half.y}, offset + Vector2{-half.x, half.y}};
    std::array<Vector2, 4> world;
    for (std::size_t i = 0; i < 4; ++i) {
        // Scale first, then turn, the reverse of OverlapPoint. With scale (3, 1) and a quarter
        // turn, local (1, 1) becomes (3, 1), then (-1, 3) from the position.
        const Vector2 s{local[i].x * at.scale.x, local[i].y * at.scale.y};
        world[i] = at.position + Vector2{s.x * at.cos - s.y * at.sin, s.x * at.sin + s.y * at.cos};
    }
    return world;
}

void BoxCollider2D::OnEnable()
{
    Physics2D::Add(*this);
}

void BoxCollider2D::OnDisable()
{
    Physics2D::Remove(*this);
}

} // namespace platform
