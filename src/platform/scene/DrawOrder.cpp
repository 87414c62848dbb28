/*
 * Ranks game objects by which one is drawn on top. A replaceable function shared by the whole
 * process gives an object its group and order, and DrawnAbove falls back to hierarchy position
 * only when both are equal. That position comes from comparing the two paths down from the root.
 */
#include "platform/scene/DrawOrder.h"

#include "platform/scene/GameObject.h"

#include <vector>

namespace platform {

namespace {
DrawOrdering::Resolver& CurrentResolver()
{
    static DrawOrdering::Resolver resolver;
    return resolver;
}

// Root first.
std::vector<const Transform*> Chain(const GameObject& object)
{
    std::vector<const Transform*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent()) chain.push_back(t);
    return {chain.rbegin(), chain.rend()};
}
} // namespace

void DrawOrdering::SetResolver(Resolver resolver)
{
    CurrentResolver() = std::move(resolver);
}

DrawOrder DrawOrdering::Of(const GameObject& object)
{
    const auto& resolver = CurrentResolver();
    return resolver ? resolver(object) : DrawOrder{};
}

int DrawOrdering::CompareHierarchy(const GameObject& a, const GameObject& b)
{
    if (&a == &b) return 0;
    const auto ca = Chain(a);
    const auto cb = Chain(b);
    std::size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    // One is the ancestor of the other: the ancestor comes first.
    if (i == ca.size()) return -1;
    if (i == cb.size()) return 1;
    // The paths part at i, so sibling position decides there. For root/A/x against root/B, i is 1
    // and A is compared with B; x's own index plays no part.
    return ca[i]->GetSiblingIndex() < cb[i]->GetSiblingIndex() ? -1 : 1;
}

bool DrawOrdering::DrawnAbove(const GameObject& a, DrawOrder aOrder, const GameObject& b, DrawOrder bOrder)
{
    if (aOrder.group != bOrder.group) return aOrder.group > bOrder.group;
    if (aOrder.order != bOrder.order) return aOrder.order > bOrder.order;
    return CompareHierarchy(a, b) > 0;
}

} // namespace platform
