#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// One dot of the map's path, which blinks as a wave runs along the path.
class s_pathLine : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> rend;
    // The level the dot leads to: it shows once that level is open.
    int toLevel = 0;

    // One blink: dims by iLevel at the peak of curve iCurve, at iSpeed per second.
    void Blink(float iLevel, float iSpeed);
    bool Blinking() const { return blinking; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    platform::Routine IBlink(float iLevel, float iSpeed);

    float alpha = 1;
    bool blinking = false;
    platform::RoutineHandle routine;
};
