#pragma once

#include "platform/math/OrthoView.h"
#include "platform/scene/Component.h"

#include <string_view>

namespace platform {

// An orthographic view: orthographic size is half the visible height in world units (5.4
// shows the 1920 x 1080 design at 100 pixels a unit on a 16:9 screen); wider or taller
// screens show more or less at the sides. Looks along +z from its object's position.
class Camera : public Component {
public:
    static constexpr float kDefaultSize = OrthoView::kDefaultSize;

    float orthographicSize() const { return size_; }
    void SetOrthographicSize(float size) { size_ = size > 0 ? size : kDefaultSize; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }

    // The tag of the camera that draws the screen.
    static constexpr std::string_view kMainTag = "MainCamera";
    // The camera tagged kMainTag that is active and enabled, else the first such camera;
    // null when there is none.
    static Camera* main();

    // Screen points are in screen pixels from the bottom-left, as the pointer reports them,
    // over the screen size Input knows; z is kept as the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The view's maths at the camera's position and size.
    OrthoView View() const;
    // Width over height of the screen.
    static float aspect();
    static int pixelWidth();
    static int pixelHeight();
    // Makes Input's pointer-to-world conversion go through the main camera.
    static void InstallPointerConversion();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float size_ = kDefaultSize;
    Color background_{0.05f, 0.06f, 0.09f, 1};
};

} // namespace platform
