#pragma once

#include <functional>

namespace platform {

class GameObject;

// Where an object stands in the drawing order, so picking can put "the one drawn on top"
// first. Objects are drawn by group (the sorting group order), then order (the renderer's
// sorting order), then hierarchy order; higher or later is drawn above.
struct DrawOrder {
    int group = 0;
    int order = 0;
};

// The drawing room installs the resolver (sorting groups and renderers live there); until
// then every object is {0, 0} and only hierarchy order counts.
class DrawOrdering {
public:
    using Resolver = std::function<DrawOrder(const GameObject&)>;

    static void SetResolver(Resolver resolver);
    static DrawOrder Of(const GameObject& object);
    // Negative when a comes before b in hierarchy order, 0 for the same object, else positive.
    static int CompareHierarchy(const GameObject& a, const GameObject& b);
    // a is drawn above b: by group, then order, then hierarchy order.
    static bool DrawnAbove(const GameObject& a, DrawOrder aOrder, const GameObject& b, DrawOrder bOrder);
};

} // namespace platform
