#pragma once

namespace platform {
class GameObject;
}

// The message scroll's object tree: the dimming shadow, the paper between two rollers, the
// text and two buttons riding on the lower roller. Drawn above every screen and dialogue, below
// the pointer's held tool.
namespace MessageTemplate {

inline constexpr int kOrder = 4600;

void Build(platform::GameObject& iRoot);

} // namespace MessageTemplate
