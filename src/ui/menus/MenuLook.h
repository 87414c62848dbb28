#pragma once

#include "platform/math/Vector.h"
#include "platform/render/TextLabel.h"
#include "ui/panels/PanelFrame.h"
#include "ui/text/TextRecords.h"

#include <functional>

namespace platform {
class GameObject;
class Transform;
} // namespace platform
class s_Button;
class s_Panel;

// The parts every menu panel is made of, in the one look of the interface: a dimming shadow
// over the whole screen, a lacquered plate, titles and buttons. Panels are drawn above
// everything of the screen they open on (the table's pointer included).
namespace MenuLook {

// Sorting orders: the panels of the first rank, and those opened from them.
inline constexpr int kPanelOrder = 6000;
inline constexpr int kSecondPanelOrder = 6100;
inline constexpr int kThirdPanelOrder = 6200;

using Frame = PanelFrame;

// A hidden panel named iName below iParent, opening and closing at iSpeed per second; its plate
// is iSize world units, none when iSize is zero.
Frame MakeFrame(platform::Transform& iParent, const char* iName, platform::Vector2 iSize, int iOrder, float iSpeed);
// A button of the panel (its owner is the panel's root) that runs iAction when clicked.
s_Button* Button(const Frame& iFrame, const char* iName, platform::Vector3 iAt, platform::Vector2 iSize,
                 const txt_Button& iText, std::function<void()> iAction);
// A label laid out by its record, in a box iWidth wide.
platform::TextLabel* Label(const Frame& iFrame, const char* iName, platform::Vector3 iAt, const txt_Text& iText,
                           float iWidth, platform::Color iColor);
// A label whose text starts at iLeft, in a box iWidth wide.
platform::TextLabel* LeftLabel(const Frame& iFrame, const char* iName, platform::Vector2 iLeft, const txt_Text& iText,
                               float iWidth);
// A record applied again to a label (panels do so each time they open, so a changed language
// shows), keeping its box.
void Apply(platform::TextLabel* iLabel, const txt_Text& iText);
void Apply(s_Button* iButton, const txt_Text& iText);
// Hands a press or drag on the panel's volume sliders to them while the panel takes input.
void FeedSliders(const s_Panel& iPanel);
// The sound every panel makes as it opens.
void PlayOpenSound();

} // namespace MenuLook
