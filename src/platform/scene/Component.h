#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class GameObject;
class Transform;

// Behaviour attached to a game object. The runtime calls, in this order over an object's life:
// Awake (once, when the object is first active), OnEnable (each time it becomes active and
// enabled), Start (once, before its first Update, in the frame after it was created), Update
// and LateUpdate (every frame while active and enabled), OnDisable, and OnDestroy (at the end of
// the frame in which it was destroyed, if it was ever awake).
// Components are created with GameObject::AddComponent and owned by their object.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    // Disabling calls OnDisable and stops Update; routines keep running.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine at once up to its first wait. An inactive object runs no routines: the
    // routine is dropped, the log says so and the handle reads not running.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    std::size_t slot_ = 0;          // place in the runtime's creation-order list
    std::size_t routineCount_ = 0;  // started routines still alive
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;     // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
};

} // namespace platform
