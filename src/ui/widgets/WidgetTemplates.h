#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "ui/text/TextRecords.h"
#include "ui/widgets/s_CheckBox.h"

#include <string>
#include <string_view>

namespace platform {
class GameObject;
class SpriteRenderer;
class TextLabel;
} // namespace platform
class s_HorizontalTrackBar;
class s_VerticalTrackBar;

// The builders of the interface's widgets, in the game's one look: lacquered plates with a gold
// rim, a warm light while hovered, a gold ring round the keyboard focus. Every builder places
// its object at `at` below `parent`; `order` is the sorting order of its lowest part (labels,
// lights and marks draw just above it).
namespace WidgetTemplates {

inline constexpr platform::Color kCaptionColor{1.0f, 0.96f, 0.85f, 1};
inline constexpr platform::Color kLabelColor{0.85f, 0.78f, 0.6f, 1};

// A sprite made from SVG text, kept under its name.
platform::SpritePtr SvgSprite(const std::string& iName, std::string_view iSvg);
// A plate w x h design pixels: lacquered, or greyed for a disabled button.
platform::SpritePtr PlateSprite(int w, int h, bool iDisabled = false);
// A darkening over the whole design screen, for the shadow under an open panel.
platform::SpritePtr ShadowSprite();
// The press-in of every button, with its middle and end events.
platform::AnimationClipPtr ButtonClickClip();

// An empty object below parent at a local place.
platform::GameObject* Child(platform::GameObject& parent, const std::string& name, platform::Vector3 at = {});
// The art of that name on an object below parent at a local place, scaled evenly.
platform::SpriteRenderer* ArtPicture(platform::GameObject& parent, const std::string& name, const std::string& art,
                                     platform::Vector3 at, int order, float scale = 1);
// A picture below parent, hidden unless shown.
platform::SpriteRenderer* Picture(platform::GameObject& parent, const char* name, platform::SpritePtr sprite, int order,
                                  bool shown = true);
platform::TextLabel* MakeLabel(platform::GameObject& parent, const char* name, platform::Vector3 at, float fontSize,
                               platform::Color color, int order, std::string text = {});
// A label laid out by its text record.
platform::TextLabel* MakeLabel(platform::GameObject& parent, const char* name, platform::Vector3 at,
                               platform::Color color, int order, const txt_Text& text);
// A button owned by iOwner (only that screen's input reaches it), size in world units, its
// caption from the record. Hidden unless `shown`.
s_Button* MakeButton(platform::GameObject& iOwner, platform::GameObject& parent, const char* name, platform::Vector3 at,
                     platform::Vector2 size, const txt_Button& text, int order, bool shown = true);
// A box with its tick; its click action is CheckBoxClick.
s_CheckBox* MakeCheckBox(platform::GameObject& iOwner, platform::GameObject& parent, const char* name,
                         platform::Vector3 at, TCheckBoxName iName, int order);
// A volume slider of that index (0 music, 1 effects, 2 ambience), 6.3 units long.
s_HorizontalTrackBar* MakeVolumeSlider(platform::GameObject& parent, const char* name, platform::Vector3 at, int iIndex,
                                       int order);
// A list slider 3.6 units high.
s_VerticalTrackBar* MakeListSlider(platform::GameObject& parent, const char* name, platform::Vector3 at, int order);

} // namespace WidgetTemplates
