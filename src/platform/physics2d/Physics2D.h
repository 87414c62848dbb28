#pragma once

#include "platform/math/Vector.h"

#include <cstddef>
#include <vector>

namespace platform {

class BoxCollider2D;

// Picking against the hit areas that are live (enabled, on an active object).
class Physics2D {
public:
    // Every live collider under the world point, the one drawn on top first (DrawOrdering).
    static std::vector<BoxCollider2D*> OverlapPointAll(Vector2 point);
    // The same into a list the caller keeps, so a query per frame allocates nothing.
    static void OverlapPointAll(Vector2 point, std::vector<BoxCollider2D*>& hits);
    static std::size_t liveColliderCount();

private:
    friend class BoxCollider2D;
    static void Add(BoxCollider2D& collider);
    static void Remove(BoxCollider2D& collider);
};

} // namespace platform
