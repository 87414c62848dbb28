#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class PointLight;
class Transform;
} // namespace platform

// A light that follows the pointer inside a box, flickering while a burning torch is held.
class s_CursorLight : public platform::Component {
public:
    static inline platform::Ref<s_CursorLight> instance;

    platform::Ref<platform::Transform> tr;
    platform::Vector2 min{-9.6f, -5.4f};
    platform::Vector2 max{9.6f, 5.4f};

    void BurnedLight(bool iValue);

protected:
    void Start() override;
    void Update() override;

private:
    platform::Vector2 v;
    float defaultIntensity = 1;
    platform::Ref<platform::PointLight> lightObj;
    bool isBurned = false;
    float lightCounter = 0;
};
