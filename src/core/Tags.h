#pragma once

#include <string_view>

// The tags of the scene objects the pointer is routed by.
namespace Tags {
inline constexpr std::string_view Card = "Card";
inline constexpr std::string_view Deck = "Deck";
inline constexpr std::string_view Button = "Button";
inline constexpr std::string_view Trackbar = "Trackbar";
inline constexpr std::string_view Spider = "Spider";
inline constexpr std::string_view Roots = "Roots";
inline constexpr std::string_view Mist = "Mist";
// The names area of the profile list.
inline constexpr std::string_view ChoosePlayer = "ChoosePlayer";
} // namespace Tags
