/*
 * Keeps the object tree and derives world placement from it. Each object is owned by exactly one
 * list, its parent's children or its scene's roots, and Siblings picks that list for the methods
 * that move or reorder it. Only local values are stored: world getters recurse up the parents, and
 * world setters convert back through the parent's inverse.
 */
#include "platform/scene/Transform.h"

#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// A parent scale of zero or nearly so leaves the value as it is instead of producing an infinity.
float SafeDivide(float value, float by)
{
    return std::fabs(by) > 1e-12f ? value / by : value;
}
} // namespace

Transform::~Transform() = default;

std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() const
{
    return parent_ ? parent_->children_ : gameObject_.scene_->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == parent_) return;
    // IsChildOf counts the transform itself, so this also refuses an object as its own parent.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("cannot put '" + gameObject_.name() + "' below itself");
        return;
    }
    // The world values and the scene must be read before relinking, as they depend on the old
    // parent chain.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Scene& scene = gameObject_.scene();

    auto& from = Siblings();
    const auto it = std::find_if(from.begin(), from.end(), [this](const auto& o) { return o.get() == &gameObject_; });
    // Holds the object alive between leaving the old list and joining the new one.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);

    parent_ = parent;
    if (parent) {
        // Only roots carry a scene pointer.
        gameObject_.scene_ = nullptr;
        parent->children_.push_back(std::move(self));
    } else {
        gameObject_.scene_ = &scene;
        scene.roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3.
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    // Comes last, when links and placement are final, because the new parent may change whether
    // the object is active.
    gameObject_.RefreshActive(parent ? parent->gameObject_.activeInHierarchy() : true);
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root()
{
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(std::size_t index) const
{
    return index < children_.size() ? &children_[index]->transform() : nullptr;
}

int Transform::GetSiblingIndex() const
{
    const auto& list = Siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &gameObject_) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index)
{
    auto& list = Siblings();
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    // Shifts only the range between both places. In [A, B, C, D], moving A to 2 gives [B, C, A,
    // D]; moving D to 1 gives [A, D, B, C].
    if (from < to) std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    else if (to < from)
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const auto& list = at->children_;
        const auto it = std::find_if(list.begin(), list.end(), [name](const auto& o) { return o->name() == name; });
        if (it == list.end()) return nullptr;
        at = &(*it)->transform();
    }
    // An empty path never leaves this transform and gives null.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

Vector3 Transform::position() const
{
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world)
{
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(world) : world;
}

Quaternion Transform::rotation() const
{
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world)
{
    // Solves world = parent * local for local, so the inverse goes on the left; normalizing keeps
    // rounding errors from building up.
    localRotation_ = (parent_ ? parent_->rotation().Inverse() * world : world).Normalized();
}

Vector3 Transform::lossyScale() const
{
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const
{
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

} // namespace platform
