#pragma once

#include "platform/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One loaded screen: its root objects in order. The runtime owns the active scene.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Every object, parents before children and siblings in order: hierarchy order.
    template <class Visit>
    void Traverse(Visit&& visit) const
    {
        for (const auto& root : roots_) TraverseFrom(*root, visit);
    }
    // A root by name, or a path below it "Canvas/panel/ok"; null when there is none.
    GameObject* Find(std::string_view path) const;

private:
    friend class Runtime;
    friend class Transform;
    friend class GameObject;

    template <class Visit>
    static void TraverseFrom(GameObject& object, Visit& visit)
    {
        visit(object);
        for (const auto& child : object.transform().children()) TraverseFrom(*child, visit);
    }

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Builds a scene's objects; it runs with the new scene already active.
using SceneBuilder = std::function<void(Scene&)>;

// A scene being loaded in the background. Progress runs 0..1 over the frames of the load
// (Runtime::kBackgroundLoadFrames); at the end of the last one the scene is switched,
// progress is 1 and isDone turns true.
class SceneLoad {
public:
    explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class Runtime;
    std::string sceneName_;
    float progress_ = 0;
    int framesDone_ = 0;
    bool done_ = false;
};

} // namespace platform
