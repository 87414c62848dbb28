/*
 * Builds the object tree and keeps each object's activity in step with its ancestors. Create hands
 * a new object to its parent or to the active scene, Attach registers a component before
 * activating it, and SetActive sends a change down the subtree through RefreshActive. Component
 * callbacks can run during these steps and change the tree, so an object's own state is written
 * before they are called.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Runtime.h"

namespace platform {

GameObject::GameObject(std::string name) : name_(std::move(name))
{
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    Runtime& runtime = Runtime::Current();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    if (parent) {
        object->transform_.parent_ = parent;
        // Copied without RefreshActive: the new object has no components yet, so there are no
        // callbacks to fire.
        object->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        object->scene_ = runtime.active_.get();
        runtime.active_->roots_.push_back(std::move(owned));
    }
    return object;
}

Scene& GameObject::scene() const
{
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return *t->gameObject().scene_;
}

bool GameObject::destroyPending() const
{
    for (const Transform* t = &transform_; t; t = t->parent())
        if (t->gameObject().destroyMarked_) return true;
    return false;
}

void GameObject::SetActive(bool value)
{
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    const Transform* parent = transform_.parent();
    RefreshActive(parent ? parent->gameObject().activeInHierarchy_ : true);
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& added = *component;
    added.gameObject_ = this;
    components_.push_back(std::move(component));
    Runtime& runtime = Runtime::Current();
    runtime.Register(added);
    if (activeInHierarchy_) runtime.Activate(added);
}

void GameObject::RefreshActive(bool parentActive)
{
    const bool now = parentActive && activeSelf_;
    // A child switched off by its own activeSelf_ stays inactive when its parent is switched on,
    // so the walk ends here and nothing below it is visited.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Runtime& runtime = Runtime::Current();
    // By index: the callbacks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The reference survives growth of components_, since the vector holds pointers and not
        // the components themselves.
        Component& c = *components_[i];
        if (now) {
            runtime.Activate(c);
        } else {
            runtime.routines().StopAll(c);
            runtime.Deactivate(c);
        }
    }
    // The callbacks may have flipped this object again; the children follow what it is now.
    for (std::size_t i = 0; i < transform_.children_.size(); ++i)
        transform_.children_[i]->RefreshActive(activeInHierarchy_);
}

} // namespace platform
