#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// Mixed into a component whose operations animation events may call by name. The component
// defines its operations once (usually in Awake): DefineOperation("Stop", [this] { Stop(); }).
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    // Calls the operation; false when this receiver has none of that name.
    bool CallOperation(std::string_view name);

protected:
    void DefineOperation(std::string name, std::function<void()> operation);

private:
    std::map<std::string, std::function<void()>, std::less<>> operations_;
};

} // namespace platform
