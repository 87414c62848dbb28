#pragma once

#include "platform/math/Vector.h"
#include "platform/render/TextLabel.h"
#include "ui/panels/PanelFrame.h"
#include "ui/text/TextRecords.h"

namespace platform {
class GameObject;
class Transform;
} // namespace platform
class s_Button;
class s_Panel;

// What the extras' panels are made of, in the interface's one look: a dimming shadow, a plate,
// titles and buttons, drawn above the main menu and below the messages (MessageTemplate's 4600),
// so that what a copy came to shows over the panel that made it.
namespace ExtrasLook {

inline constexpr int kOrder = 4000;

using Frame = PanelFrame;

// A hidden panel below iParent with a plate of iSize world units, opening at iSpeed per second.
Frame MakeFrame(platform::Transform& iParent, const char* iName, platform::Vector2 iSize, float iSpeed);
s_Button* Button(const Frame& iFrame, const char* iName, platform::Vector3 iAt, platform::Vector2 iSize,
                 const txt_Button& iText);
platform::TextLabel* Label(platform::GameObject& iParent, const char* iName, platform::Vector3 iAt,
                           const txt_Text& iText, float iWidth);
// The record applied again (each opening, so a changed language shows), keeping the box.
void Apply(platform::TextLabel* iLabel, const txt_Text& iText);
void Apply(s_Button* iButton, const txt_Text& iText);

} // namespace ExtrasLook
