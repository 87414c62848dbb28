#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/scene/DrawOrder.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class GameObject;
class PointLight;
class Scene;
class SpriteRenderer;
class Transform;

// Draws a scene through its main camera: every enabled renderer of an active object, by
// sorting group (a group is one layer at its order, nested groups inside their parent),
// then sorting order, then hierarchy order; then the point lights; then the screen
// distortion hook, which has the distortion sprites and is off unless set.
class SceneRenderer {
public:
    using DistortionHook = std::function<void(const DrawContext&, const std::vector<SpriteRenderer*>&)>;

    SceneRenderer();

    void SetDistortionHook(DistortionHook hook) { distortion_ = std::move(hook); }
    void Render(const Scene& scene, Canvas& canvas);
    // The renderers in the order the last frame drew them.
    const std::vector<Renderer*>& drawn() const { return drawn_; }

    // The object's place in drawing order as picking sees it: its outermost sorting group's
    // order (its own renderer's order when in none) and its renderer's order in that group.
    static DrawOrder OrderOf(const GameObject& object);
    // Gives picking the draw order of objects (DrawOrdering), once. Every renderer and
    // sorting group does this when made, so headless runs pick as drawn runs do.
    static void InstallDrawOrder();

private:
    // One step of a renderer's sort key: an enclosing sorting group, or the renderer itself.
    struct Level {
        int order;
        std::uint32_t place; // hierarchy place, unique, so equal levels mean the same group
        auto operator<=>(const Level&) const = default;
    };
    // A renderer and its key, levels_[first, first + count).
    struct Item {
        std::uint32_t first, count;
        Renderer* renderer;
    };
    // An object on the path from the root to the one being visited, and the sorting groups
    // around its children: chain_[begin, end); chain_ above `kept` is its own.
    struct Step {
        const Transform* transform;
        std::uint32_t begin, end, kept;
    };

    void Collect(GameObject& object);

    DistortionHook distortion_;
    std::vector<Renderer*> drawn_;
    // Reused every frame, so a frame in steady state allocates nothing.
    std::vector<Level> levels_;
    std::vector<Item> items_;
    std::vector<Level> chain_;
    std::vector<Step> path_;
    std::vector<const PointLight*> lights_;
    std::vector<SpriteRenderer*> distortions_;
    std::uint32_t place_ = 0;
};

} // namespace platform
