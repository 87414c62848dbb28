#pragma once

namespace platform {
class Transform;
} // namespace platform
class s_Extras;

namespace ExtrasTemplates {

// The extras (the chooser and its three panels, all hidden) below a screen's root.
s_Extras* MakeExtras(platform::Transform& iScreenRoot);

} // namespace ExtrasTemplates
