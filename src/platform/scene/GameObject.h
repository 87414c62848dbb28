#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Scene;

// A node of the scene: name, tag, activation, a transform and components. Objects are created
// with Create (owned by their parent, or by the active scene as roots) and go away with
// Destroy at the end of the frame; everything else holds Ref<GameObject>.
class GameObject : public Object {
public:
    // Needs a live Runtime. While a template or scene is being built, Awake of the new
    // components waits until the whole tree is there.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Calls Awake/OnEnable or OnDisable below this object as their activity changes;
    // deactivation stops the routines of every component below.
    void SetActive(bool value);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // The scene whose hierarchy holds this object.
    Scene& scene() const;
    // Destroy has been called on this object or an ancestor; it goes at the end of the frame.
    bool destroyPending() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : components_)
            if (auto* match = ComponentCast<T>(c.get())) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* match = ComponentCast<T>(c.get())) found.push_back(match);
        return found;
    }
    // This object first, then its descendants depth first; inactive objects are skipped unless
    // includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* here = GetComponent<T>()) return here;
        for (const auto& child : transform_.children())
            if (auto* below = child->GetComponentInChildren<T>(includeInactive)) return below;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // Whether a component of type T here or below satisfies pred; stops at the first that does.
    template <class T, class Pred>
    bool AnyInChildren(Pred pred, bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy_) return false;
        for (const auto& c : components_)
            if (auto* match = ComponentCast<T>(c.get()); match && pred(*match)) return true;
        for (const auto& child : transform_.children())
            if (child->AnyInChildren<T>(pred, includeInactive)) return true;
        return false;
    }
    // This object first, then its ancestors; inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            const GameObject& o = t->gameObject();
            if (!includeInactive && !o.activeInHierarchy_) continue;
            if (auto* match = o.GetComponent<T>()) return match;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Runtime;
    friend class Scene;
    friend class Transform;
    friend class Component;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    // Brings activeInHierarchy of this subtree up to date under a parent of the given activity,
    // firing the callbacks of the change.
    void RefreshActive(bool parentActive);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        AnyInChildren<T>(
            [&](T& match) {
            found.push_back(&match);
            return false;
            },
            includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyMarked_ = false;
    Scene* scene_ = nullptr; // set on roots only
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const
{
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

} // namespace platform
