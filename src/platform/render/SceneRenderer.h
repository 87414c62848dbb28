#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/scene/DrawOrder.h"

#include <functional>
#include <vector>

namespace platform {

class GameObject;
class Scene;
class SpriteRenderer;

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
    DistortionHook distortion_;
    std::vector<Renderer*> drawn_;
};

} // namespace platform
