#include "platform/anim/AnimationEventReceiver.h"

namespace platform {

bool AnimationEventReceiver::CallOperation(std::string_view name)
{
    const auto it = operations_.find(name);
    if (it == operations_.end()) return false;
    // A copy, so an operation that redefines itself does not pull the ground from under it.
    const auto operation = it->second;
    operation();
    return true;
}

void AnimationEventReceiver::DefineOperation(std::string name, std::function<void()> operation)
{
    operations_[std::move(name)] = std::move(operation);
}

} // namespace platform
