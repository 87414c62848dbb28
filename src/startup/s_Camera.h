#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Fits the main camera to the screen's shape so that the whole 19.2 x 10.8 design area is
// always in view, and shows the art that fills what a wider or taller screen shows beyond it.
// Fits when created and again whenever the screen size changes.
class s_Camera : public platform::Component {
public:
    // Shown on screens wider than the design (height / width below 0.56).
    platform::Ref<platform::GameObject> sideRect;
    // Shown on screens taller than the design (height / width above 0.76).
    platform::Ref<platform::GameObject> verticalRect;

    // Height over width below which sideRect shows, and above which verticalRect shows.
    static constexpr float kSideRatio = 0.56f;
    static constexpr float kVerticalRatio = 0.76f;

    // Shows or hides sideRect for the current screen; nothing without one.
    void UpdateSideRectValue();
    // Shows or hides verticalRect and fits the main camera for the current screen; without
    // verticalRect the camera is left as it is.
    void UpdateVerticalRectValue();

    // The orthographic size for a screen of height / width iRatio: 5.4 (the design height)
    // while the screen is at least as wide as the design, else whatever shows its full width.
    static float OrthographicSizeFor(float iRatio);
    // Height over width of the screen as Input knows it.
    static float ScreenRatio();

    // A main camera at (0, 0, -10) for a screen of flat colour beyond its design area (the
    // start-up screens): its side and vertical rectangles are empty, so only the fit acts.
    static platform::GameObject* CreateMain(platform::Color iBackground);

protected:
    void Awake() override;
    void Update() override;

private:
    void Fit();
};
