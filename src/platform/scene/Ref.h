#pragma once

#include "platform/diag/Assert.h"
#include "platform/diag/TypeName.h"
#include "platform/scene/Object.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

// A handle to a scene object or component that reads empty once its target is destroyed:
// `if (auto* card = ref.get()) ...`. Costs one pointer and one shared count, no lookup.
// `->` and `*` on an empty Ref abort in every build, naming the type: the caller would crash
// on the null a line later anyway, and this way the log says where and what.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : line_(target ? static_cast<Object*>(target)->AcquireLifeline() : nullptr) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get()))
    {
    }

    Ref(const Ref& other) : line_(other.line_)
    {
        if (line_) ++line_->holders;
    }
    Ref(Ref&& other) noexcept : line_(std::exchange(other.line_, nullptr)) {}
    Ref& operator=(Ref other) noexcept
    {
        std::swap(line_, other.line_);
        return *this;
    }
    // The analyzer cannot follow the shared count of holders, so it takes a release by one holder
    // for the block's end.
    ~Ref() { Object::Release(line_); } // NOLINT(clang-analyzer-cplusplus.NewDelete)

    T* get() const { return line_ && line_->target ? static_cast<T*>(line_->target) : nullptr; }
    T* operator->() const { return Target(); }
    T& operator*() const { return *Target(); }
    explicit operator bool() const { return get() != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* Target() const
    {
        T* target = get();
        VM_REQUIRE(target, "dereference of an empty Ref<" + std::string(TypeName<T>()) + ">");
        return target;
    }

    Lifeline* line_ = nullptr;
};

} // namespace platform
