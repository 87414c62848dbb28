#include "startup/InputClaim.h"

#include "platform/scene/Statics.h"

#include <set>
#include <utility>

namespace {
// Never destroyed: claims held by statics release at exit, after other statics are gone.
std::set<std::uint64_t>& Held()
{
    static auto* held = new std::set<std::uint64_t>;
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

void InputClaim::Take()
{
    if (Held()) return;
    id = ++lastId;
    ::Held().insert(id);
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

void InputClaim::ReleaseAll()
{
    ::Held().clear();
}
