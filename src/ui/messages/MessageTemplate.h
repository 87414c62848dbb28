#pragma once

namespace platform {
class GameObject;
}

// The message scroll's object tree: the dimming shadow, the paper between two rollers, the
// text and two buttons riding on the lower roller. Drawn above every screen.
namespace MessageTemplate {

inline constexpr int kOrder = 900;

void Build(platform::GameObject& iRoot);

} // namespace MessageTemplate
