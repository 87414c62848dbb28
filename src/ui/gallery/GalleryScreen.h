#pragma once

#include <string_view>

namespace platform {
class Scene;
}

// The widget gallery (velmoria --gallery): every widget in each of its states and a sample of
// every kind of text, in the chosen language, on one panel that the keyboard can walk.
namespace GalleryScreen {

inline constexpr std::string_view kName = "Gallery";

// The scene builder.
void Build(platform::Scene& iScene);

} // namespace GalleryScreen
