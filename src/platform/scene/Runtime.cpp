/*
 * Runs the frame phases and everything that creates, wakes and destroys scene objects. A component
 * is registered, gets Awake and OnEnable through Activate, then waits in a queue for the next
 * StartComponents, and is updated only after its Start. Destroy and load requests made while
 * inFrame_ is set or busy_ is above zero are parked, and FlushDestroyQueue and SwitchScene carry
 * them out at the start or end of a frame. Building raises buildDepth_, which holds back Awake
 * until the outermost build ends.
 */
#include "platform/scene/Runtime.h"

#include "platform/io/Log.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {
Runtime* current = nullptr;

// Builds stay open while a builder runs, even if it throws.
class BuildGuard {
public:
    // The end call comes as a member pointer because EndBuild is private: access is checked where
    // Runtime's own methods name it, not here.
    explicit BuildGuard(Runtime& runtime, void (Runtime::*end)()) : runtime_(runtime), end_(end) {}
    ~BuildGuard() { (runtime_.*end_)(); }
    BuildGuard(const BuildGuard&) = delete;
    BuildGuard& operator=(const BuildGuard&) = delete;

private:
    Runtime& runtime_;
    void (Runtime::*end_)();
};

// Lists the object itself first and parents before their children, so teardown callbacks reach a
// parent before what lies below it.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& into)
{
    into.push_back(&object);
    for (const auto& child : object.transform().children()) CollectSubtree(*child, into);
}
} // namespace

Runtime::Runtime() : active_(std::make_unique<Scene>(""))
{
    // A throwing constructor skips the destructor, so `current` still names the first runtime
    // afterwards.
    if (current) throw std::logic_error("only one Runtime may exist at a time");
    current = this;
    Time::Reset();
}

Runtime::~Runtime()
{
    inFrame_ = true; // destroy requests made by the callbacks below wait for the flush
    while (!active_->roots_.empty()) DestroyNow(*active_->roots_.front());
    FlushDestroyQueue();
    // Cleared last, since the callbacks above may still call Current().
    current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!current) throw std::logic_error("no Runtime: scene objects need one");
    return *current;
}

void Runtime::RegisterScene(std::string name, SceneBuilder builder)
{
    builders_[std::move(name)] = std::move(builder);
}

bool Runtime::HasScene(std::string_view name) const
{
    return builders_.find(name) != builders_.end();
}

bool Runtime::LoadScene(std::string_view name)
{
    if (!HasScene(name)) {
        Log::Error("scene '" + std::string(name) + "' is not registered");
        return false;
    }
    // The newest request wins: a background load in progress is dropped here, just as
    // LoadSceneAsync clears a pending direct switch.
    pendingLoad_.reset();
    if (AtOnce()) {
        SwitchScene(std::string(name));
        return true;
    }
    pendingScene_ = name;
    return true;
}

std::shared_ptr<const SceneLoad> Runtime::LoadSceneAsync(std::string_view name)
{
    if (!HasScene(name)) {
        Log::Error("scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    pendingScene_.clear();
    pendingLoad_ = std::make_shared<SceneLoad>(std::string(name));
    return pendingLoad_;
}

void Runtime::KeepAcrossScenes(GameObject& object)
{
    // Records the root as it is now. Putting that root under another object later takes it out of
    // the scene's root list, and SwitchScene then no longer finds it to keep.
    kept_.emplace_back(&object.transform().root().gameObject());
}

void Runtime::Destroy(GameObject* object)
{
    if (!object || object->destroyPending()) return;
    if (AtOnce()) {
        DestroyNow(*object);
        return;
    }
    object->destroyMarked_ = true;
    destroyObjects_.emplace_back(object);
}

void Runtime::Destroy(Component* component)
{
    if (!component || component->destroying_) return;
    if (AtOnce()) {
        DestroyNow(*component);
        return;
    }
    component->destroying_ = true;
    destroyComponents_.emplace_back(component);
}

GameObject* Runtime::Instantiate(const Template& from, Transform* parent)
{
    return Build(from, parent, nullptr);
}

GameObject* Runtime::Instantiate(const Template& from, Vector3 position, Quaternion rotation, Transform* parent)
{
    const std::pair<Vector3, Quaternion> pose{position, rotation};
    return Build(from, parent, &pose);
}

GameObject* Runtime::Build(const Template& from, Transform* parent, const std::pair<Vector3, Quaternion>* pose)
{
    if (!from) {
        Log::Error("cannot instantiate an empty template");
        return nullptr;
    }
    // Declared before the guard and so released after it: the Awake calls made by EndBuild still
    // count as busy, and their destroy requests are queued.
    const Busy busy(*this);
    BeginBuild();
    // Awake runs when the guard ends the build, so the tree is placed before anything wakes.
    BuildGuard guard(*this, &Runtime::EndBuild);
    GameObject* root = GameObject::Create(from.name(), parent);
    from.Build(*root);
    if (pose) {
        root->transform().SetPosition(pose->first);
        root->transform().SetRotation(pose->second);
    }
    return root;
}

void Runtime::EndBuild()
{
    // Builds nest. A scene builder that instantiates a template takes the depth from 1 to 2 and
    // back to 1, which returns here; only the drop to 0 wakes anything.
    if (--buildDepth_ > 0) return;
    // Taken out of the member first, because an Awake may instantiate more objects and refill it
    // during the loop.
    const auto waiting = std::move(awaitingAwake_);
    awaitingAwake_.clear();
    for (Component* c : waiting)
        if (c->gameObject_->activeInHierarchy_) Activate(*c);
}

void Runtime::FrameList::Add(Component& c)
{
    // Remembering the index in the component lets Remove find it without a search.
    c.*slot_ = items_.size();
    items_.push_back(&c);
}

void Runtime::FrameList::Remove(Component& c)
{
    // Tolerates a component that was removed before, even with an outdated slot. From [A, B, C],
    // removing B and compacting gives [A, C]; B still holds slot 1, which is now C's, so removing
    // B again does nothing.
    const std::size_t at = c.*slot_;
    if (at >= items_.size() || items_[at] != &c) return;
    items_[at] = nullptr;
    ++holes_;
}

void Runtime::FrameList::Compact()
{
    if (holes_ == 0) return;
    std::erase(items_, nullptr);
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->*slot_ = i;
    holes_ = 0;
}

void Runtime::Register(Component& component)
{
    // Serials only grow, which gives StartComponents its creation order.
    component.serial_ = serials_++;
    ++componentCount_;
    // Every component is taken to have per-frame work until its first call says otherwise.
    updaters_.Add(component);
    lateUpdaters_.Add(component);
}

void Runtime::Activate(Component& c)
{
    if (buildDepth_ > 0) {
        awaitingAwake_.push_back(&c);
        return;
    }
    const Busy busy(*this);
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Checked after Awake, which may itself have disabled, deactivated or destroyed the component.
    if (c.enabled_ && !c.enableCalled_ && !c.destroying_ && c.gameObject_->activeInHierarchy_) {
        // Set before the callback, so a nested Activate does not call OnEnable twice.
        c.enableCalled_ = true;
        c.OnEnable();
        // The queued flag keeps a component that is switched off and on again before its Start
        // from being listed twice.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            awaitingStart_.push_back(&c);
        }
        // A component that has already started is not queued above, so it has to ask for its next
        // frame here.
        if (c.keepAwake_ && (c.updates_ || c.lateUpdates_)) frameRequested_ = true;
    }
}

void Runtime::Deactivate(Component& c)
{
    // Pairs the callbacks: OnDisable runs only after an OnEnable, and once for each.
    if (!c.enableCalled_) return;
    const Busy busy(*this);
    c.enableCalled_ = false;
    c.OnDisable();
}

void Runtime::Unregister(Component& c)
{
    routines_.StopAll(c);
    updaters_.Remove(c);
    lateUpdaters_.Remove(c);
    --componentCount_;
    if (c.startQueued_) std::erase(awaitingStart_, &c);
    std::erase(awaitingAwake_, &c);
}

void Runtime::DestroyNow(Component& c)
{
    const Busy busy(*this);
    // Set before any callback, so a repeated Destroy is ignored and Activate will not enable the
    // component again.
    c.destroying_ = true;
    routines_.StopAll(c);
    Deactivate(c);
    if (c.awoken_) c.OnDestroy();
    Unregister(c);
    auto& list = c.gameObject_->components_;
    const auto it = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
    // Ownership leaves the list before the erase, so the destructor runs at the end of this
    // method, when the list no longer contains the component.
    const std::unique_ptr<Component> gone = std::move(*it);
    list.erase(it);
}

void Runtime::DestroyNow(GameObject& object)
{
    const Busy busy(*this);
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) o->destroyMarked_ = true;
    // The whole tree gets OnDisable before the first OnDestroy. The walk is by index because a
    // callback may add components to the object being visited.
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            c.destroying_ = true;
            routines_.StopAll(c);
            Deactivate(c);
        }
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            if (o->components_[i]->awoken_) o->components_[i]->OnDestroy();
    // Again, as the callbacks may have added to the tree: what they added and enabled gets
    // its OnDisable too, so no registry keeps a pointer to it.
    subtree.clear();
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            c.destroying_ = true;
            Deactivate(c);
        }
    // Every object is unregistered and severed before any is deleted; releasing the root below
    // then deletes the tree, as each transform owns its children.
    for (GameObject* o : subtree) {
        for (const auto& c : o->components_) {
            Unregister(*c);
            c->Sever();
        }
        o->transform_.Sever();
        o->Sever();
    }
    auto& list = object.transform_.Siblings();
    const auto it = std::find_if(list.begin(), list.end(), [&object](const auto& p) { return p.get() == &object; });
    const std::unique_ptr<GameObject> gone = std::move(*it);
    list.erase(it);
}

void Runtime::StartComponents()
{
    // Reset before the flush and switch, because SwitchScene sets frameRequested_ again and that
    // request must survive for the following frame.
    frameRequested_ = false;
    keptAwake_ = false;
    // What callbacks asked for between frames.
    FlushDestroyQueue();
    // The exchange empties the name before switching, so a LoadScene called by a callback or the
    // new scene's builder stays pending instead of being wiped.
    if (!pendingScene_.empty()) SwitchScene(std::exchange(pendingScene_, {}));
    inFrame_ = true;
    // A component enabled by one of these Start calls goes into the emptied list and starts next
    // frame.
    auto batch = std::move(awaitingStart_);
    awaitingStart_.clear();
    // In creation order, whatever order they were enabled in.
    std::sort(batch.begin(), batch.end(),
              [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    for (Component* c : batch) {
        c->startQueued_ = false;
        // Switched off again since: its next OnEnable queues it once more.
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

void Runtime::UpdateComponents()
{
    // By index and re-read: updates may add components, which wait for their Start.
    for (std::size_t i = 0; i < updaters_.size(); ++i) {
        Component* c = updaters_[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        c->Update();
        if (!c->updates_) updaters_.Remove(*c);
        else if (c->keepAwake_)
            keptAwake_ = true;
    }
}

void Runtime::ResumeRoutines()
{
    if (routines_.ResumeFrameWaits()) frameRequested_ = true;
}

void Runtime::LateUpdateComponents()
{
    for (std::size_t i = 0; i < lateUpdaters_.size(); ++i) {
        Component* c = lateUpdaters_[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        c->LateUpdate();
        if (!c->lateUpdates_) lateUpdaters_.Remove(*c);
        else if (c->keepAwake_)
            keptAwake_ = true;
    }
}

void Runtime::ResumeEndOfFrame()
{
    if (routines_.ResumeEndOfFrame()) frameRequested_ = true;
}

FrameDemand Runtime::NextFrameDemand() const
{
    FrameDemand demand = routines_.Demand();
    // Any of these overrides a timed wake; otherwise the scheduler's demand passes through
    // unchanged.
    demand.now = demand.now || frameRequested_ || keptAwake_ || !awaitingStart_.empty() || !pendingScene_.empty() ||
                 pendingLoad_ || !destroyObjects_.empty() || !destroyComponents_.empty();
    return demand;
}

void Runtime::FlushDestroyQueue()
{
    // Loops because OnDisable and OnDestroy may queue more. Each batch is moved out first, so
    // those additions do not disturb the list being walked.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        const auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const auto& ref : components)
            if (Component* c = ref.get()) DestroyNow(*c);
        const auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        // A reference reads null if its object went earlier in the flush, for example a child
        // queued along with its parent.
        for (const auto& ref : objects)
            if (GameObject* o = ref.get()) DestroyNow(*o);
    }
}

void Runtime::FinishFrame()
{
    if (!destroyObjects_.empty() || !destroyComponents_.empty()) frameRequested_ = true;
    FlushDestroyQueue();
    if (pendingLoad_) {
        // This copy keeps the load alive after pendingLoad_ is reset.
        auto load = pendingLoad_;
        load->framesDone_ += 1;
        // With four frames the steps are 0.25, 0.5, 0.75 and 1.
        load->progress_ = static_cast<float>(load->framesDone_) / kBackgroundLoadFrames;
        if (load->framesDone_ >= kBackgroundLoadFrames) {
            // Reset before the switch, so a new background load requested by the scene's builder
            // is kept.
            pendingLoad_.reset();
            SwitchScene(load->sceneName_);
            load->progress_ = 1;
            load->done_ = true;
        }
    }
    // Also serves a LoadScene made while the background load above was switching, so two switches
    // can happen in one frame.
    if (!pendingScene_.empty()) SwitchScene(std::exchange(pendingScene_, {}));
    // Closing the gaps shifts indices, so it waits until both update walks are over.
    updaters_.Compact();
    lateUpdaters_.Compact();
    inFrame_ = false;
}

void Runtime::SwitchScene(const std::string& name)
{
    const Busy busy(*this);
    frameRequested_ = true;
    // Kept trees step out of the old scene before it goes.
    std::vector<std::unique_ptr<GameObject>> keep;
    std::erase_if(kept_, [](const Ref<GameObject>& r) { return !r; });
    for (const auto& ref : kept_) {
        auto& roots = active_->roots_;
        const auto it = std::find_if(roots.begin(), roots.end(),
                                     [&ref](const auto& p) { return p.get() == ref.get(); });
        // Not a root any more, or a duplicate entry whose tree an earlier pass has already moved
        // out.
        if (it == roots.end()) continue;
        keep.push_back(std::move(*it));
        roots.erase(it);
    }
    while (!active_->roots_.empty()) DestroyNow(*active_->roots_.front());
    // Finishes what the old scene's callbacks asked to destroy before the new scene exists.
    FlushDestroyQueue();

    auto next = std::make_unique<Scene>(name);
    for (auto& object : keep) {
        // A root finds its owning list through scene_, so the pointer must follow the move.
        object->scene_ = next.get();
        next->roots_.push_back(std::move(object));
    }
    active_ = std::move(next);
    // Both load calls checked the name, and builders are never erased, so the lookup succeeds.
    const auto& builder = builders_.find(name)->second;
    BeginBuild();
    // Objects made by the builder wake when this guard ends, after the whole scene stands.
    BuildGuard guard(*this, &Runtime::EndBuild);
    builder(*active_);
}

} // namespace platform
