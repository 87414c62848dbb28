/*
 * Keeps a list of pointers to registered colliders and finds those under a point. Add and Remove
 * keep each collider's stored index equal to its place in that list, which removal depends on. A
 * query tests the colliders one by one, notes the draw order of those hit, and sorts only these.
 */
#include "platform/physics2d/Physics2D.h"

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/scene/DrawOrder.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace platform {

namespace {
// Live colliders in no particular order; each knows its place for a constant-time removal.
std::vector<BoxCollider2D*>& Live()
{
    static std::vector<BoxCollider2D*> live;
    return live;
}

struct Hit {
    BoxCollider2D* collider;
    DrawOrder order;
};
} // namespace

void Physics2D::Add(BoxCollider2D& collider)
{
    collider.registryIndex_ = Live().size();
    Live().push_back(&collider);
}

void Physics2D::Remove(BoxCollider2D& collider)
{
    auto& live = Live();
    // The last collider fills the gap: removing index 1 of four moves the one at 3 to 1. Removing
    // the last itself just writes it over its own place.
    BoxCollider2D* last = live.back();
    live[collider.registryIndex_] = last;
    last->registryIndex_ = collider.registryIndex_;
    live.pop_back();
}

std::size_t Physics2D::liveColliderCount()
{
    return Live().size();
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 point)
{
    std::vector<BoxCollider2D*> hits;
    OverlapPointAll(point, hits);
    return hits;
}

void Physics2D::OverlapPointAll(Vector2 point, std::vector<BoxCollider2D*>& hits)
{
    hits.clear();
    // Kept between calls to reuse its memory, so two queries must not run at once.
    static std::vector<Hit> found;
    found.clear();
    for (BoxCollider2D* c : Live())
        if (c->OverlapPoint(point)) found.push_back({c, DrawOrdering::Of(c->gameObject())});
    std::stable_sort(found.begin(), found.end(), [](const Hit& a, const Hit& b) {
        return DrawOrdering::DrawnAbove(a.collider->gameObject(), a.order, b.collider->gameObject(), b.order);
    });
    for (const Hit& h : found) hits.push_back(h.collider);
}

} // namespace platform
