#pragma once

#include <cstdint>

namespace platform {

class Object;

// Shared by a scene object and every Ref to it. The object clears `target` when it goes; the
// last holder frees the block. The scene is single-threaded, so the count is a plain integer.
struct Lifeline {
    Object* target;
    std::uint32_t holders;
};

// Base of everything a Ref can point at: game objects, transforms and components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Sever(); }

    // The block Refs share, created on first use; the caller becomes one of its holders.
    Lifeline* AcquireLifeline()
    {
        if (!lifeline_) lifeline_ = new Lifeline{this, 1};
        ++lifeline_->holders;
        return lifeline_;
    }
    static void Release(Lifeline* line)
    {
        if (line && --line->holders == 0) delete line;
    }

protected:
    // Every Ref to this object reads empty from now on.
    void Sever()
    {
        if (!lifeline_) return;
        lifeline_->target = nullptr;
        Release(lifeline_);
        lifeline_ = nullptr;
    }

private:
    Lifeline* lifeline_ = nullptr;
};

} // namespace platform
