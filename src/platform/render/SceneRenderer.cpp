#include "platform/render/SceneRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/PointLight.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace platform {

namespace {

// One step of a renderer's sort key: an enclosing sorting group, or the renderer itself.
struct Level {
    int order;
    std::uint32_t place; // hierarchy place, unique, so equal levels mean the same group

    auto operator<=>(const Level&) const = default;
};

struct Item {
    std::vector<Level> key;
    Renderer* renderer;
};

// Enclosing enabled sorting groups of an object, the outermost first; a group that sorts at the
// root hides the ones around it.
std::vector<const SortingGroup*> Groups(const GameObject& object)
{
    std::vector<const SortingGroup*> groups;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const auto* g = t->gameObject().GetComponent<SortingGroup>(); g && g->enabled()) {
            groups.push_back(g);
            if (g->sortAtRoot()) break;
        }
    std::reverse(groups.begin(), groups.end());
    return groups;
}

} // namespace

SceneRenderer::SceneRenderer()
{
    InstallDrawOrder();
}

void SceneRenderer::InstallDrawOrder()
{
    static const bool installed = [] {
        DrawOrdering::SetResolver(&SceneRenderer::OrderOf);
        return true;
    }();
    (void)installed;
}

DrawOrder SceneRenderer::OrderOf(const GameObject& object)
{
    const Renderer* own = object.GetComponent<Renderer>();
    const int ownOrder = own ? own->sortingOrder() : 0;
    const auto groups = Groups(object);
    if (groups.empty())
        return {ownOrder, 0};
    return {groups.front()->sortingOrder(), groups.size() > 1 ? groups[1]->sortingOrder() : ownOrder};
}

void SceneRenderer::Render(const Scene& scene, Canvas& canvas)
{
    const Camera* camera = Camera::main();
    const Vector3 eye = camera ? camera->transform().position() : Vector3{};
    canvas.Clear(camera ? camera->backgroundColor() : Color{0.05f, 0.06f, 0.09f, 1});
    const DrawContext context(canvas, Vector2{eye.x, eye.y}, camera ? camera->orthographicSize() : Camera::kDefaultSize);

    std::unordered_map<const GameObject*, std::uint32_t> places;
    std::vector<Item> items;
    std::vector<const PointLight*> lights;
    std::vector<SpriteRenderer*> distortions;
    std::uint32_t place = 0;
    scene.Traverse([&](GameObject& object) {
        places[&object] = place;
        place += 64; // room for several renderers on one object, in component order
        if (!object.activeInHierarchy())
            return;
        std::uint32_t slot = 0;
        for (const auto& component : object.components()) {
            ++slot;
            if (!component->enabled())
                continue;
            if (const auto* light = dynamic_cast<const PointLight*>(component.get())) {
                lights.push_back(light);
                continue;
            }
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (!renderer)
                continue;
            if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer); sprite && sprite->distortion()) {
                distortions.push_back(sprite);
                continue;
            }
            Item item{{}, renderer};
            for (const SortingGroup* g : Groups(object))
                item.key.push_back({g->sortingOrder(), places[&g->gameObject()]});
            item.key.push_back({renderer->sortingOrder(), places[&object] + std::min<std::uint32_t>(slot, 63)});
            items.push_back(std::move(item));
        }
    });
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });

    drawn_.clear();
    for (const Item& item : items) {
        item.renderer->Draw(context);
        drawn_.push_back(item.renderer);
    }
    for (const PointLight* light : lights)
        light->Draw(context);
    if (distortion_ && !distortions.empty())
        distortion_(context, distortions);
    canvas.EndFrame();
}

} // namespace platform
