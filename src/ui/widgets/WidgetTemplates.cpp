/*
 * Builds buttons, check boxes, sliders, labels and pictures in code, as trees of game objects
 * under a given parent. MakeButtonOf assembles what buttons and check boxes share, and the two
 * slider makers put a track and a knob under one hit area. Their artwork is SVG text composed at
 * the needed pixel size, which SvgSprite turns into a sprite and keeps by name for later calls.
 * Parts stack by offsets from the caller's order, up to order + 3 for the focus ring, so
 * overlapping widgets need orders that allow for that.
 */
#include "ui/widgets/WidgetTemplates.h"

#include "core/Tags.h"
#include "platform/anim/Animation.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgDocument.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_HorizontalTrackBar.h"
#include "ui/widgets/s_VerticalTrackBar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <span>

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace WidgetTemplates {

namespace {
std::string N(int value)
{
    return std::to_string(value);
}

// The view box matches the width and height, so the shapes in body are placed directly in pixels.
std::string Svg(int w, int h, const std::string& body)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + N(w) + R"(" height=")" + N(h) + R"(" viewBox="0 0 )" +
           N(w) + " " + N(h) + R"(">)" + body + "</svg>";
}

// A hundred pixels go to one world unit, so 0.6 becomes 60. Rounding, rather than cutting off,
// keeps a float product just under a whole number from losing a pixel.
int Px(float worldUnits)
{
    return static_cast<int>(std::lround(worldUnits * 100));
}

// The glow over a hovered plate: brightest in the middle, gone at the rim.
platform::SpritePtr LightSprite(int w, int h)
{
    // The fill is in single quotes because a closing parenthesis followed by a double quote would
    // end the raw string early.
    return SvgSprite("ui/light_" + N(w) + "x" + N(h),
                     Svg(w, h,
                         R"(<defs><radialGradient id="l"><stop offset="0" stop-color="#ffe9a8" stop-opacity="0.9"/>)"
                         R"(<stop offset="1" stop-color="#ffd36b" stop-opacity="0"/></radialGradient></defs>)"
                         R"(<rect x="2" y="2" width=")" +
                             N(w - 4) + R"(" height=")" + N(h - 4) + R"(" rx=")" + N(h / 4) + R"(" fill='url(#l)'/>)"));
}

// The ring round the keyboard focus, a little larger than the widget.
platform::SpritePtr FocusSprite(int w, int h)
{
    // The outer line covers 1.5 to 6.5 px from the edge. With the 7 px a side that AddFocusMark
    // allows, it lies outside a plate sharing the same centre, while the inner line, at 8 to 10
    // px, runs over the plate's rim.
    return SvgSprite("ui/focus_" + N(w) + "x" + N(h),
                     Svg(w, h,
                         R"(<rect x="4" y="4" width=")" + N(w - 8) + R"(" height=")" + N(h - 8) + R"(" rx=")" +
                             N(h / 4) +
                             R"(" fill="none" stroke="#fff3c4" stroke-width="5"/>)"
                             R"(<rect x="9" y="9" width=")" +
                             N(w - 18) + R"(" height=")" + N(h - 18) + R"(" rx=")" + N(h / 5) +
                             R"(" fill="none" stroke="#d9a441" stroke-width="2"/>)"));
}

// The radius leaves room for the outline: at 56 the circle is 25 px plus half of the 3 px stroke,
// 26.5 of the 28 available.
platform::SpritePtr DiscSprite(int d)
{
    const std::string r = N(d / 2);
    return SvgSprite("ui/knob_" + N(d),
                     Svg(d, d,
                         R"(<defs><radialGradient id="k" cx="0.4" cy="0.35"><stop offset="0" stop-color="#ffe9a8"/>)"
                         R"(<stop offset="1" stop-color="#a8741f"/></radialGradient></defs><circle cx=")" +
                             r + R"(" cy=")" + r + R"(" r=")" + N(d / 2 - 3) +
                             R"(" fill='url(#k)' stroke="#5a3515" stroke-width="3"/>)"));
}

// Points are fractions of the side, multiplied before dividing to keep integer precision. At 60
// the line goes from 12,30 through 24,45 to 48,15 with a width of 7.
platform::SpritePtr TickSprite(int d)
{
    return SvgSprite("ui/tick_" + N(d), Svg(d, d,
                                            R"(<path d="M )" + N(d / 5) + " " + N(d / 2) + " L " + N(d * 2 / 5) + " " +
                                                N(d * 3 / 4) + " L " + N(d * 4 / 5) + " " + N(d / 4) +
                                                R"(" fill="none" stroke="#ffe9a8" stroke-width=")" + N(d / 8) +
                                                R"(" stroke-linecap="round" stroke-linejoin="round"/>)"));
}

// The focus ring round a widget of this size, hidden until it takes the focus.
void AddFocusMark(s_Focusable& widget, GameObject& parent, Vector2 size, int order)
{
    constexpr int kRim = 14;
    widget.focusMark =
        &Picture(parent, "focusMark", FocusSprite(Px(size.x) + kRim, Px(size.y) + kRim), order, false)->gameObject();
}

// What every button has: the tag, the hit area, the plate in a body the click presses in, the
// light, the focus ring and the label.
template <class Widget>
Widget* MakeButtonOf(GameObject& iOwner, GameObject& parent, const char* name, Vector3 at, Vector2 size,
                     const txt_Button& text, int order)
{
    // The hit area and the animation sit on this outer object, while everything drawn hangs under
    // body. The click clip scales body alone, so the hit area keeps its full size during the
    // press.
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->SetTag(std::string(Tags::Button));
    object->transform().SetLocalPosition(at);
    auto* button = object->AddComponent<Widget>();
    button->owner = &iOwner;
    auto* area = object->AddComponent<platform::BoxCollider2D>();
    area->size = size;
    button->box2d = area;
    auto* anim = object->AddComponent<platform::Animation>();
    anim->SetPlayAutomatically(false);
    // Real time, so a button of a panel shown over the paused game still ends its press.
    anim->SetUnscaledTime(true);
    anim->AddClip(ButtonClickClip());
    button->anim = anim;

    GameObject* body = GameObject::Create("body", &object->transform());
    button->pEnabledSprite = PlateSprite(Px(size.x), Px(size.y));
    button->pDisabledSprite = PlateSprite(Px(size.x), Px(size.y), true);
    auto* plate = body->AddComponent<platform::SpriteRenderer>(button->pEnabledSprite);
    plate->SetSortingOrder(order);
    button->sprRend = plate;
    auto* light = Picture(*body, "light", LightSprite(Px(size.x), Px(size.y)), order + 1, false);
    light->SetAdditive(true);
    button->lightObj = &light->gameObject();
    button->lightSprRend = light;
    AddFocusMark(*button, *body, size, order + 3);
    button->txt = MakeLabel(*body, "txt", {}, kCaptionColor, order + 2, text);
    // MakeLabel has already applied the record to the label; this hands the same words to the
    // button as well.
    button->SetText(text.text);
    return button;
}
} // namespace

// The picture is given no position, so a caller that wants it elsewhere moves the returned
// renderer's object, as MakeListSlider does with its track.
platform::SpriteRenderer* Picture(GameObject& parent, const char* name, platform::SpritePtr sprite, int order,
                                  bool shown)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    auto* picture = object->AddComponent<platform::SpriteRenderer>(std::move(sprite));
    picture->SetSortingOrder(order);
    object->SetActive(shown);
    return picture;
}

// The name alone decides the result: once a sprite is held under it, iSvg is ignored. Whatever
// changes the picture must therefore be in the name, as the size and the disabled state are for
// plates. When parsing fails the entry stays empty, null is returned, and the next call with that
// name tries again.
platform::SpritePtr SvgSprite(const std::string& iName, std::string_view iSvg)
{
    static std::map<std::string, platform::SpritePtr, std::less<>> made;
    auto& sprite = made[iName];
    if (sprite) return sprite;
    auto doc = platform::SvgDocument::Parse(std::span(reinterpret_cast<const std::uint8_t*>(iSvg.data()), iSvg.size()));
    if (doc) sprite = platform::Sprite::FromSvg(iName, std::move(*doc));
    return sprite;
}

// Corner radii follow the height up to a cap: a 60 px plate gets 15 and 12, a 200 px one 40 and
// 34. Both sides must exceed 14 px for the inner outline to have any area; the slider tracks, 24
// px thick, leave it 10.
platform::SpritePtr PlateSprite(int w, int h, bool iDisabled)
{
    const char* top = iDisabled ? "#6b625c" : "#7a3b22";
    const char* bottom = iDisabled ? "#3a3532" : "#3d1c10";
    const char* rim = iDisabled ? "#8d8478" : "#d9a441";
    return SvgSprite(
        std::string(iDisabled ? "ui/plate_off_" : "ui/plate_") + N(w) + "x" + N(h),
        Svg(w, h,
            std::string(R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color=")") +
                top + R"("/><stop offset="1" stop-color=")" + bottom +
                R"("/></linearGradient></defs><rect x="2" y="2" width=")" + N(w - 4) + R"(" height=")" + N(h - 4) +
                R"(" rx=")" + N(std::min(h / 4, 40)) + R"(" fill='url(#g)' stroke=")" + rim +
                R"(" stroke-width="3"/><rect x="7" y="7" width=")" + N(w - 14) + R"(" height=")" + N(h - 14) +
                R"(" rx=")" + N(std::min(h / 5, 34)) +
                R"(" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="2"/>)"));
}

platform::SpritePtr ShadowSprite()
{
    return SvgSprite("ui/shadow", Svg(64, 36, R"(<rect width="64" height="36" fill="#000000"/>)"));
}

platform::AnimationClipPtr ButtonClickClip()
{
    static const platform::AnimationClipPtr clip = [] {
        auto made = std::make_shared<platform::AnimationClip>(std::string(s_Button::kClickClip), 0.24f);
        const platform::AnimationCurve press{{0, 1}, {0.08f, 0.9f}, {0.24f, 1}};
        made->Track("body", platform::AnimatedProperty::ScaleX, press)
            .Track("body", platform::AnimatedProperty::ScaleY, press)
            .Event(0.12f, "OnAnimationMiddle")
            .Event(0.24f, "OnAnimationFinished");
        return made;
    }();
    return clip;
}

platform::TextLabel* MakeLabel(GameObject& parent, const char* name, Vector3 at, float fontSize, platform::Color color,
                               int order, std::string text)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    auto* label = object->AddComponent<platform::TextLabel>(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetSortingOrder(order);
    return label;
}

platform::TextLabel* MakeLabel(GameObject& parent, const char* name, Vector3 at, platform::Color color, int order,
                               const txt_Text& text)
{
    // The position is set before the record is applied, because a text's offset is measured from
    // where the label stands when its origin is first remembered.
    platform::TextLabel* label = MakeLabel(parent, name, at, text.fontSize, color, order);
    s_TextData::AssignText(label->gameObject(), text);
    return label;
}

s_Button* MakeButton(GameObject& iOwner, GameObject& parent, const char* name, Vector3 at, Vector2 size,
                     const txt_Button& text, int order, bool shown)
{
    s_Button* button = MakeButtonOf<s_Button>(iOwner, parent, name, at, size, text, order);
    button->gameObject().SetActive(shown);
    return button;
}

s_CheckBox* MakeCheckBox(GameObject& iOwner, GameObject& parent, const char* name, Vector3 at, TCheckBoxName iName,
                         int order)
{
    constexpr Vector2 kBox{0.6f, 0.6f};
    s_CheckBox* box = MakeButtonOf<s_CheckBox>(iOwner, parent, name, at, kBox, txt_Button{}, order);
    box->checkBoxName = iName;
    GameObject& body = box->sprRend->gameObject();
    // The tick hangs under body, so it shrinks with the press, and at order + 2 it is drawn over
    // the light and under the focus ring.
    box->checkedObj = &Picture(body, "tick", TickSprite(Px(kBox.x)), order + 2, false)->gameObject();
    // The callback lives in the box's own list and reaches the box through a Ref, doing nothing if
    // the box is gone.
    platform::Ref<s_CheckBox> self(box);
    box->onClick.emplace_back([self] {
        if (s_CheckBox* checkBox = self.get()) checkBox->CheckBoxClick();
    });
    return box;
}

s_HorizontalTrackBar* MakeVolumeSlider(GameObject& parent, const char* name, Vector3 at, int iIndex, int order)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->SetTag(std::string(Tags::Trackbar));
    object->transform().SetLocalPosition(at);
    auto* slider = object->AddComponent<s_HorizontalTrackBar>();
    slider->dragIndex = iIndex;
    const float length = slider->dragRange.Max - slider->dragRange.Min;
    // The extra 0.6 leaves 0.3 beyond each end of the travel, enough for half of the 0.56 wide
    // knob. Box and track are not shifted, so they cover the travel evenly only when the range is
    // symmetric about zero.
    const Vector2 size{length + 0.6f, 0.6f};
    auto* area = object->AddComponent<platform::BoxCollider2D>();
    area->size = size;
    Picture(*object, "track", PlateSprite(Px(length + 0.3f), 24), order);
    slider->drag = &Picture(*object, "knob", DiscSprite(56), order + 1)->gameObject();
    AddFocusMark(*slider, *object, size, order + 3);
    return slider;
}

s_VerticalTrackBar* MakeListSlider(GameObject& parent, const char* name, Vector3 at, int order)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->SetTag(std::string(Tags::Trackbar));
    object->transform().SetLocalPosition(at);
    auto* slider = object->AddComponent<s_VerticalTrackBar>();
    const float length = slider->dragRange.Max - slider->dragRange.Min;
    // The range need not be centred on the object, so the hit area, track and ring are all moved
    // to its middle. A range of -3 to 0 would give a length of 3, a middle of -1.5 and a hit area
    // from -3.3 to 0.3.
    const float middle = (slider->dragRange.Max + slider->dragRange.Min) / 2;
    const Vector2 size{0.6f, length + 0.6f};
    auto* area = object->AddComponent<platform::BoxCollider2D>();
    area->size = size;
    area->offset = {0, middle};
    auto* track = Picture(*object, "track", PlateSprite(24, Px(length + 0.3f)), order);
    track->transform().SetLocalPosition({0, middle, 0});
    slider->drag = &Picture(*object, "knob", DiscSprite(56), order + 1)->gameObject();
    // AddFocusMark takes no position, so this holder carries the ring to the middle of the travel.
    GameObject* ring = GameObject::Create("focus", &object->transform());
    ring->transform().SetLocalPosition({0, middle, 0});
    AddFocusMark(*slider, *ring, size, order + 3);
    return slider;
}

platform::GameObject* Child(platform::GameObject& parent, const std::string& name, platform::Vector3 at)
{
    platform::GameObject* object = platform::GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    return object;
}

// Unlike Picture, this takes its sprite from the library by name and places and scales it. The
// scale applies to width and height only; depth stays at 1.
platform::SpriteRenderer* ArtPicture(platform::GameObject& parent, const std::string& name, const std::string& art,
                                     platform::Vector3 at, int order, float scale)
{
    platform::GameObject* object = Child(parent, name, at);
    object->transform().SetLocalScale({scale, scale, 1});
    auto* sprite = object->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get(art));
    sprite->SetSortingOrder(order);
    return sprite;
}

} // namespace WidgetTemplates
