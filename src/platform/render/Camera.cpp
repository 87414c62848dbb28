/*
 * Tracks enabled cameras, picks the main one, and converts points between screen and world. The
 * conversions build a view from the camera's current position and size and pair it with the screen
 * size Input reports. Only x and y go through that view; depth is handled separately.
 */
#include "platform/render/Camera.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

struct Cameras {
    std::vector<Camera*> enabled;
};

Cameras& State()
{
    static Cameras cameras;
    return cameras;
}

} // namespace

void Camera::OnEnable()
{
    State().enabled.push_back(this);
}

void Camera::OnDisable()
{
    auto& v = State().enabled;
    // Keeps the others in the order they were enabled, which main() relies on for its fallback.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Camera* Camera::main()
{
    const auto& v = State().enabled;
    for (Camera* c : v)
        if (c->gameObject().CompareTag(kMainTag)) return c;
    return v.empty() ? nullptr : v.front();
}

int Camera::pixelWidth()
{
    // At least 1, so aspect() never divides by zero when the screen size is zero.
    return std::max(1, static_cast<int>(Input::screenSize().x));
}

int Camera::pixelHeight()
{
    return std::max(1, static_cast<int>(Input::screenSize().y));
}

void Camera::InstallPointerConversion()
{
    Input::SetScreenToWorld([](Vector2 pixels, Vector2 screen) {
        // Looked up on each conversion, so a change of main camera takes effect without installing
        // again; with no camera, a default view stands in.
        const Camera* camera = main();
        return camera ? camera->View().ScreenToWorld(pixels, screen) : OrthoView{}.ScreenToWorld(pixels, screen);
    });
}

float Camera::aspect()
{
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

OrthoView Camera::View() const
{
    const Vector3 eye = transform().position();
    return OrthoView{{eye.x, eye.y}, size_};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Vector2 world = View().ScreenToWorld({screen.x, screen.y}, Input::screenSize());
    // Depth is measured from the camera: at z -10, a screen z of 10 gives world z 0, and
    // WorldToScreenPoint turns that back into 10.
    return {world.x, world.y, transform().position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector2 screen = View().WorldToScreen({world.x, world.y}, Input::screenSize());
    return {screen.x, screen.y, world.z - transform().position().z};
}

} // namespace platform
