#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/scene/Object.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class Scene;

// Place of a game object in its parent and in the world, and its place among its siblings.
// A transform owns its children; the scene owns the roots. World values are derived from the
// chain of parents each time they are read.
class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : gameObject_(owner) {}
    ~Transform() override;

    GameObject& gameObject() const { return gameObject_; }

    Transform* parent() const { return parent_; }
    // With worldPositionStays the object keeps its world position, rotation and (as far as a
    // chain of scales allows) its scale; otherwise its local values are kept. A null parent
    // makes it a root of its scene. Making an object its own ancestor is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const;
    // Place among the siblings (the scene's roots for a root); setting clamps to the range.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Child by name, or by a path of names "panel/buttons/ok"; null when there is none.
    Transform* Find(std::string_view path) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) { localPosition_ = value; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value) { localRotation_ = value.Normalized(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) { localScale_ = value; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the chain (exact while rotations and scales do not skew).
    Vector3 lossyScale() const;

    Matrix4x4 localMatrix() const { return Matrix4x4::TRS(localPosition_, localRotation_, localScale_); }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    void Translate(Vector3 world) { SetPosition(position() + world); }

    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

private:
    friend class GameObject;
    friend class Runtime;
    friend class Scene;

    // The list that owns this object: the parent's children or the scene's roots.
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    GameObject& gameObject_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::one();
};

} // namespace platform
