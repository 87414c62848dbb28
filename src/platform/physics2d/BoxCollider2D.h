#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <array>
#include <cstddef>

namespace platform {

// A rectangular hit area in the object's local plane: centred at `offset`, `size` across,
// turned with the object's rotation about z and stretched by its scale. It takes part in
// picking while it is enabled and its object is active.
class BoxCollider2D final : public Component {
public:
    Vector2 offset{0, 0};
    Vector2 size{1, 1};

    bool OverlapPoint(Vector2 world) const;
    // Corners in world units: bottom-left, bottom-right, top-right, top-left.
    std::array<Vector2, 4> WorldCorners() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    std::size_t registryIndex_ = 0;
};

} // namespace platform
