#include "startup/InputClaim.h"

#include "platform/scene/Statics.h"

#include <map>
#include <utility>

namespace {
// Never destroyed: claims held by statics release at exit, after other statics are gone.
// Each held claim by id, with its scope (empty for none).
std::map<std::uint64_t, platform::Ref<platform::GameObject>>& Held()
{
    static auto* held = new std::map<std::uint64_t, platform::Ref<platform::GameObject>>;
    return *held;
}
std::uint64_t lastId = 0;

[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { InputClaim::ReleaseAll(); });
    return true;
}();
} // namespace

InputClaim::InputClaim(InputClaim&& other) noexcept : id(std::exchange(other.id, 0))
{
}

InputClaim& InputClaim::operator=(InputClaim&& other) noexcept
{
    if (this != &other) {
        Release();
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void InputClaim::Take(platform::GameObject* iScope)
{
    if (Held()) return;
    id = ++lastId;
    ::Held().emplace(id, iScope);
}

void InputClaim::Release()
{
    if (id != 0) ::Held().erase(id);
    id = 0;
}

bool InputClaim::Held() const
{
    return id != 0 && ::Held().count(id) != 0;
}

bool InputClaim::AnyHeld()
{
    return !::Held().empty();
}

bool InputClaim::BlockedFor(const platform::GameObject& iObject)
{
    // Claims are kept in the order they were taken, so the newest scoped claim decides: the
    // object is open when it lies below that scope (the top panel), whatever older panels hold.
    bool blocked = false;
    for (const auto& [claim, scope] : ::Held()) {
        const platform::GameObject* within = scope.get();
        if (!within) return true;
        bool below = false;
        for (const platform::Transform* at = &iObject.transform(); at && !below; at = at->parent())
            below = &at->gameObject() == within;
        blocked = !below;
    }
    return blocked;
}

void InputClaim::ReleaseAll()
{
    ::Held().clear();
}
