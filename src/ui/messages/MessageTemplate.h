#pragma once

namespace platform {
class GameObject;
}

// The message scroll's object tree: the dimming shadow, the paper between two rollers, the
// text and two buttons riding on the lower roller. Drawn above every screen, panel and dialogue
// (a question of the in-game menu or the profile list stands over them), below the award notice
// and the fader's cover.
namespace MessageTemplate {

inline constexpr int kOrder = 8000;

void Build(platform::GameObject& iRoot);

} // namespace MessageTemplate
