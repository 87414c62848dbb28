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
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Camera* Camera::main()
{
    const auto& v = State().enabled;
    for (Camera* c : v)
        if (c->gameObject().CompareTag("MainCamera"))
            return c;
    return v.empty() ? nullptr : v.front();
}

int Camera::pixelWidth()
{
    return std::max(1, static_cast<int>(Input::screenSize().x));
}

int Camera::pixelHeight()
{
    return std::max(1, static_cast<int>(Input::screenSize().y));
}

void Camera::InstallPointerConversion()
{
    Input::SetScreenToWorld([](Vector2 pixels, Vector2) {
        if (const Camera* camera = main())
            return Vector2(camera->ScreenToWorldPoint(pixels));
        const float unitsPerPixel = 2 * kDefaultSize / static_cast<float>(pixelHeight());
        return Vector2{(pixels.x - static_cast<float>(pixelWidth()) / 2) * unitsPerPixel, (pixels.y - static_cast<float>(pixelHeight()) / 2) * unitsPerPixel};
    });
}

float Camera::aspect()
{
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const float unitsPerPixel = 2 * size_ / static_cast<float>(pixelHeight());
    const Vector3 eye = transform().position();
    return {eye.x + (screen.x - static_cast<float>(pixelWidth()) / 2) * unitsPerPixel,
            eye.y + (screen.y - static_cast<float>(pixelHeight()) / 2) * unitsPerPixel, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const float pixelsPerUnit = static_cast<float>(pixelHeight()) / (2 * size_);
    const Vector3 eye = transform().position();
    return {static_cast<float>(pixelWidth()) / 2 + (world.x - eye.x) * pixelsPerUnit,
            static_cast<float>(pixelHeight()) / 2 + (world.y - eye.y) * pixelsPerUnit, world.z - eye.z};
}

} // namespace platform
