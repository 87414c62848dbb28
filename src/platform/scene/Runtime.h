#pragma once

#include <utility>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/scene/FrameDemand.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The live scene world: the active scene, every component in creation order, the routines,
// the destruction queue and the scene registry. One runtime exists at a time (Current()); the
// host drives its phases in frame order:
//   StartComponents, UpdateComponents, ResumeRoutines, LateUpdateComponents, (drawing),
//   ResumeEndOfFrame, FinishFrame (deferred destruction, then a pending scene change).
// Components are deleted only in FinishFrame, so raw pointers stay valid within a frame.
// Each phase walks only what it concerns: the components waiting for their Start (active and
// enabled ones), and those whose Update or LateUpdate is overridden, in creation order.
// Between frames, top-level code (set-up, tests) destroys and changes scene at once; the same
// requests made from inside a callback or routine wait for the start of the next frame, so
// nothing is deleted under a running callback.
class Runtime {
public:
    // A background load reports progress over this many frames before the switch.
    static constexpr int kBackgroundLoadFrames = 4;

    // Starts with an empty active scene named "" and resets the clock.
    Runtime();
    // Destroys every object with its OnDisable/OnDestroy callbacks.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Throws std::logic_error when there is no runtime: scene objects need one.
    static Runtime& Current();

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Switches at the end of this frame (at once between frames). An unknown name is logged
    // and changes nothing; the result says whether the scene is known.
    bool LoadScene(std::string_view name);
    // Null (and logged) for an unknown name. A later load request replaces an earlier one
    // that has not finished; the earlier one then never reports done.
    std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name);
    Scene& activeScene() { return *active_; }
    const std::string& activeSceneName() const { return active_->name(); }
    // The root of this object (and so the object) moves into each new scene instead of going;
    // kept trees come first among the new scene's roots.
    void KeepAcrossScenes(GameObject& object);

    // Marks for destruction at the end of the frame (at once between frames, with the same
    // callbacks). Null is ignored, as is a second call.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // A fresh object tree from the template under `parent` (a root of the active scene when
    // null), keeping the template's local placement. Awake runs when the tree is complete.
    // An empty template is logged and gives null.
    GameObject* Instantiate(const Template& from, Transform* parent = nullptr);
    // The same, placed at this world position and rotation.
    GameObject* Instantiate(const Template& from, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

    void StartComponents();
    void UpdateComponents();
    void ResumeRoutines();
    void LateUpdateComponents();
    void ResumeEndOfFrame();
    void FinishFrame();
    bool inFrame() const { return inFrame_; }

    // Between frames: whether the next frame has work, or when a timed routine falls due.
    // Besides awake components and waiting routines, a frame in which a routine ran or that
    // had input (RequestFrame) is followed by one more, so Updates that ran before a change in
    // that frame see it; and so is a frame with work after the drawing (end-of-frame
    // routines, destruction, a scene change), so the picture catches up.
    FrameDemand NextFrameDemand() const;
    // The next frame runs even if nothing else asks for it.
    void RequestFrame() { frameRequested_ = true; }

    RoutineScheduler& routines() { return routines_; }
    std::size_t componentCount() const { return componentCount_; }

private:
    friend class GameObject;
    friend class Component;
    friend class RoutineScheduler;

    // Components in creation order with one of the per-frame callbacks; a removed one reads
    // null until Compact, so walks by index stay valid.
    class FrameList {
    public:
        explicit FrameList(std::size_t Component::*slot) : slot_(slot) {}
        std::size_t size() const { return items_.size(); }
        Component* operator[](std::size_t i) const { return items_[i]; }
        void Add(Component& c);
        void Remove(Component& c);
        void Compact();

    private:
        std::size_t Component::*slot_;
        std::vector<Component*> items_;
        std::size_t holes_ = 0;
    };

    // Held while game code runs from inside the runtime (callbacks, builders, routines).
    class Busy {
    public:
        explicit Busy(Runtime& runtime) : runtime_(runtime) { ++runtime_.busy_; }
        ~Busy() { --runtime_.busy_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Runtime& runtime_;
    };
    bool AtOnce() const { return !inFrame_ && busy_ == 0; }

    // While a template or scene is built, Awake and OnEnable wait for the whole tree.
    GameObject* Build(const Template& from, Transform* parent, const std::pair<Vector3, Quaternion>* pose);
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    void Register(Component& component);
    // Awake and OnEnable for a component that has just become active and enabled.
    void Activate(Component& component);
    void Deactivate(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void Unregister(Component& component);
    void FlushDestroyQueue();
    void SwitchScene(const std::string& name);

    std::unique_ptr<Scene> active_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    FrameList updaters_{&Component::updateSlot_};
    FrameList lateUpdaters_{&Component::lateUpdateSlot_};
    std::size_t componentCount_ = 0;
    std::uint64_t serials_ = 0;
    std::vector<Component*> awaitingStart_; // enabled since made or last checked, not started
    std::vector<Component*> awaitingAwake_; // added while building
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<Ref<GameObject>> kept_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> pendingLoad_;
    RoutineScheduler routines_;
    int buildDepth_ = 0;
    int busy_ = 0;
    bool inFrame_ = false;
    bool frameRequested_ = true; // nothing has been drawn yet
    bool keptAwake_ = false;     // an awake component ran its Update or LateUpdate this frame
};

// The calls game code makes most, on the current runtime.
inline void Destroy(GameObject* object)
{
    Runtime::Current().Destroy(object);
}
inline void Destroy(Component* component)
{
    Runtime::Current().Destroy(component);
}
inline GameObject* Instantiate(const Template& from, Transform* parent = nullptr)
{
    return Runtime::Current().Instantiate(from, parent);
}
inline GameObject* Instantiate(const Template& from, Vector3 position, Quaternion rotation, Transform* parent = nullptr)
{
    return Runtime::Current().Instantiate(from, position, rotation, parent);
}

} // namespace platform
