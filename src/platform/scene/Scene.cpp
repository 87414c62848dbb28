/*
 * Resolves a path by matching its first name against the scene's roots and passing the rest to
 * Transform::Find.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

namespace platform {

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const auto it = std::find_if(roots_.begin(), roots_.end(),
                                 [rootName](const auto& o) { return o->name() == rootName; });
    if (it == roots_.end()) return nullptr;
    if (slash == std::string_view::npos) return it->get();
    // "Canvas/" leaves an empty rest, for which Transform::Find returns null.
    Transform* below = (*it)->transform().Find(path.substr(slash + 1));
    return below ? &below->gameObject() : nullptr;
}

} // namespace platform
