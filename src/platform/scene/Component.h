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
// A window only runs frames that have work. An active, enabled component whose Update or
// LateUpdate is overridden keeps the loop awake, unless it says KeepAwake(false): then they run
// only in frames that run anyway (input, routines, other awake work), which suits code that
// reacts to the pointer. Components that override neither cost nothing per frame.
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
    // True (the default): Update and LateUpdate need every frame while active and enabled.
    // False: they need no frames of their own; set it true again while something moves.
    void KeepAwake(bool value);

    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Not overridden, the first call tells the runtime there is nothing to do per frame, and
    // it is not called again.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    std::uint64_t serial_ = 0;   // creation order
    std::size_t updateSlot_ = 0; // places in the runtime's update lists
    std::size_t lateUpdateSlot_ = 0;
    std::size_t routineCount_ = 0; // started routines still alive
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    bool updates_ = true; // Update is overridden, as far as the runtime knows
    bool lateUpdates_ = true;
    bool keepAwake_ = true;
    bool startQueued_ = false;
};

} // namespace platform
