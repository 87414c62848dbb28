#pragma once

#include <string_view>

namespace platform {
class Runtime;
}

// The registry of every named screen: one table of names and builders. A screen still to be
// built is held by the placeholder until its room registers its own builder here.
class Screens {
public:
    Screens() = delete;

    static constexpr std::string_view kMainMenu = "MainMenu";
    static constexpr std::string_view kMap = "Map";

    // Registers every screen, "Location_0" to "Location_6" among them.
    static void Register(platform::Runtime& iRuntime);
};
