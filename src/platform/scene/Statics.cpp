#include "platform/scene/Statics.h"

#include <vector>

namespace platform {

namespace {
std::vector<std::function<void()>>& Resets()
{
    // Built on first use, so registrations from other files' static initialisers are safe.
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void Statics::Register(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

void Statics::ResetAll()
{
    for (const auto& reset : Resets()) reset();
}

} // namespace platform
