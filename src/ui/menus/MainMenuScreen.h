#pragma once

#include <string_view>

namespace platform {
class Runtime;
class Scene;
} // namespace platform

// The main menu screen, "MainMenu": its background and cover, the logo of the language, the
// welcome lines, the menu buttons and every panel that opens over it.
namespace MainMenuScreen {

inline constexpr std::string_view kName = "MainMenu";

void Build(platform::Scene& iScene);

} // namespace MainMenuScreen

// The one call that makes "MainMenu" known to the runtime.
void RegisterMainMenuScreen(platform::Runtime& iRuntime);
