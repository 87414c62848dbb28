#pragma once

#include <optional>
#include <string_view>

namespace platform {
class Runtime;
}

// How this run starts the screen: the command line may hold full screen or a window for the
// run, or a window size that stands as it is.
struct TStartOptions {
    std::optional<bool> fullScreen;
    bool keepWindowSize = false;
};

// The game's start: the start hooks in their order, then the first screen. The game and the
// simulation both start here, so what the simulation drives is what a player runs.
class StartUp {
public:
    StartUp() = delete;

    // The first screen: it makes the common object and the sound catalogue, then goes on to
    // "ChangeResolution".
    static constexpr std::string_view kFirstScreen = "Start";

    // The single-instance guard, before every other hook; false when this copy must quit.
    static bool GuardInstance();
    // The other hooks, once each: the shader level and low quality, the texts, the common
    // settings read and applied (full screen, pointer).
    static void RunHooks(const TStartOptions& iOptions = {});
    // Registers every named screen on the runtime and opens the first one.
    static void OpenFirstScreen(platform::Runtime& iRuntime);
    // Every static of the game back to its start value, in one call.
    static void ResetStatics();
};
