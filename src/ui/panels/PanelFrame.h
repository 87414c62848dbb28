#pragma once

#include "platform/math/Vector.h"

namespace platform {
class GameObject;
class Transform;
} // namespace platform
class s_Panel;

// What a panel of the interface is built on: a hidden object with its s_Panel, a dimming shadow
// over any screen shape, and the content that fades and grows as it opens, holding a lacquered
// plate whose hit area keeps a click between the widgets on the panel.
struct PanelFrame {
    platform::GameObject* root = nullptr;
    s_Panel* panel = nullptr;
    // What fades and grows as the panel opens; the plate is its first child.
    platform::GameObject* content = nullptr;
    // The plate's sorting order: the shadow sits two below it, the widgets on or above it.
    int order = 0;

    // Named iName below iParent, opening and closing at iSpeed per second; the plate is iSize
    // world units, none when iSize is zero.
    static PanelFrame Make(platform::Transform& iParent, const char* iName, platform::Vector2 iSize, int iOrder,
                           float iSpeed);
};
