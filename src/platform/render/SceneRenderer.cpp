/*
 * Draws a frame in two passes: Collect walks the scene and gives each renderer a sort key, then
 * Render sorts the keys and draws. A key is a run of levels, the enclosing sorting groups from the
 * outside in and the renderer last, stored in the shared levels_ array. While walking, path_ and
 * chain_ hold the ancestors and their groups, so each parent must be visited before its children.
 * OrderOf works out a shorter, two-part order for picking by climbing from one object.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/PointLight.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace platform {

namespace {

// The enabled sorting group on an object, if any.
const SortingGroup* GroupOn(const GameObject& object)
{
    const auto* g = object.GetComponent<SortingGroup>();
    return g && g->enabled() ? g : nullptr;
}

} // namespace

SceneRenderer::SceneRenderer()
{
    InstallDrawOrder();
}

void SceneRenderer::InstallDrawOrder()
{
    // A local static is initialised once, so the many constructors that call this set the resolver
    // a single time.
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
    // The outermost enclosing group and the one inside it; a group that sorts at the root
    // hides the ones around it.
    const SortingGroup* outer = nullptr;
    const SortingGroup* second = nullptr;
    // Climbing outwards, each group found pushes the previous one into second. With order 3 in a
    // group of 10 inside a group of 20, the result is {20, 10}.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const SortingGroup* g = GroupOn(t->gameObject())) {
            second = outer;
            outer = g;
            if (g->sortAtRoot()) break;
        }
    if (!outer) return {ownOrder, 0};
    return {outer->sortingOrder(), second ? second->sortingOrder() : ownOrder};
}

// Adds one object's renderers, lights and distortion sprites to the frame's lists.
void SceneRenderer::Collect(GameObject& object)
{
    const std::uint32_t place = place_;
    place_ += 64; // room for several renderers on one object, in component order
    const Transform* parent = object.transform().parent();
    // Drops finished branches until the parent is on top, cutting their groups off chain_. A root
    // has a null parent, so the whole path is dropped.
    while (!path_.empty() && path_.back().transform != parent) {
        chain_.resize(path_.back().kept);
        path_.pop_back();
    }
    // The groups around this object: its parent's, then its own (alone when it sorts at the root).
    Step step{&object.transform(), 0, 0, static_cast<std::uint32_t>(chain_.size())};
    if (!path_.empty()) {
        step.begin = path_.back().begin;
        step.end = path_.back().end;
    }
    if (const SortingGroup* g = GroupOn(object)) {
        if (g->sortAtRoot()) {
            step.begin = step.kept;
        } else if (step.end != step.kept) {
            // The parent's groups are not on top of the chain: copy them up.
            for (std::uint32_t i = step.begin; i < step.end; ++i) chain_.push_back(chain_[i]);
            step.begin = step.kept;
        }
        chain_.push_back({g->sortingOrder(), place});
        step.end = static_cast<std::uint32_t>(chain_.size());
    }
    // Pushed before the active check, so that children visited later find their parent on the
    // path.
    path_.push_back(step);

    if (!object.activeInHierarchy()) return;
    std::uint32_t slot = 0;
    for (const auto& component : object.components()) {
        ++slot;
        if (!component->enabled()) continue;
        // Lights and distortion sprites go to their own lists and take no part in the sort.
        if (const auto* light = dynamic_cast<const PointLight*>(component.get())) {
            lights_.push_back(light);
            continue;
        }
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        if (!renderer) continue;
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer); sprite && sprite->distortion()) {
            distortions_.push_back(sprite);
            continue;
        }
        const auto first = static_cast<std::uint32_t>(levels_.size());
        // The groups are copied into the key because chain_ changes as the walk goes on.
        levels_.insert(levels_.end(), chain_.begin() + step.begin, chain_.begin() + step.end);
        // Slots start at 1, leaving place itself to the object's own group, and stop at 63 to stay
        // below the next object's place.
        levels_.push_back({renderer->sortingOrder(), place + std::min<std::uint32_t>(slot, 63)});
        items_.push_back({first, static_cast<std::uint32_t>(levels_.size()) - first, renderer});
    }
}

void SceneRenderer::Render(const Scene& scene, Canvas& canvas)
{
    // Without a main camera the view is centred on the origin at the default size.
    const Camera* camera = Camera::main();
    const Vector3 eye = camera ? camera->transform().position() : Vector3{};
    canvas.Clear(camera ? camera->backgroundColor() : Color{0.05f, 0.06f, 0.09f, 1});
    const DrawContext context(canvas, Vector2{eye.x, eye.y},
                              camera ? camera->orthographicSize() : Camera::kDefaultSize);

    levels_.clear();
    items_.clear();
    chain_.clear();
    path_.clear();
    lights_.clear();
    distortions_.clear();
    place_ = 0;
    scene.Traverse([this](GameObject& object) { Collect(object); });
    // Levels compare by order, then place. A renderer of order 5 in a group of order 1 comes
    // before a lone renderer of order 2, since 1 against 2 decides first.
    std::sort(items_.begin(), items_.end(), [this](const Item& a, const Item& b) {
        return std::lexicographical_compare(levels_.begin() + a.first, levels_.begin() + a.first + a.count,
                                            levels_.begin() + b.first, levels_.begin() + b.first + b.count);
    });

    drawn_.clear();
    for (const Item& item : items_) {
        item.renderer->Draw(context);
        drawn_.push_back(item.renderer);
    }
    // Lights add to what is already on the canvas, so they must follow the renderers.
    for (const PointLight* light : lights_) light->Draw(context);
    if (distortion_ && !distortions_.empty()) distortion_(context, distortions_);
    canvas.EndFrame();
}

} // namespace platform
