#include "startup/s_Camera.h"

#include "platform/input/Input.h"
#include "platform/math/OrthoView.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

#include <string>

#include <algorithm>

namespace {
// Half the design width in world units (100 design pixels a unit).
constexpr float kHalfDesignWidth = platform::OrthoView::kDesignWidth / 200;
} // namespace

float s_Camera::OrthographicSizeFor(float iRatio)
{
    // The size is half the visible height, and the visible width is that height / iRatio.
    // A tall screen's own stretch (iRatio x 5.4 / 0.75) is always below the width fit, so the
    // width fit alone decides there.
    return std::max(platform::OrthoView::kDefaultSize, kHalfDesignWidth * iRatio);
}

float s_Camera::ScreenRatio()
{
    const platform::Vector2 screen = platform::Input::screenSize();
    return screen.x > 0 ? screen.y / screen.x : 0;
}

void s_Camera::UpdateSideRectValue()
{
    if (platform::GameObject* rect = sideRect.get()) rect->SetActive(ScreenRatio() < kSideRatio);
}

void s_Camera::UpdateVerticalRectValue()
{
    platform::GameObject* rect = verticalRect.get();
    if (!rect) return;
    const float ratio = ScreenRatio();
    rect->SetActive(ratio > kVerticalRatio);
    if (platform::Camera* camera = platform::Camera::main()) camera->SetOrthographicSize(OrthographicSizeFor(ratio));
}

platform::GameObject* s_Camera::CreateMain(platform::Color iBackground)
{
    auto* root = platform::GameObject::Create("Main Camera");
    root->SetTag(std::string(platform::Camera::kMainTag));
    root->transform().SetPosition({0, 0, -10});
    root->AddComponent<platform::Camera>()->SetBackgroundColor(iBackground);
    auto* side = platform::GameObject::Create("sideRect", &root->transform());
    auto* vertical = platform::GameObject::Create("verticalRect", &root->transform());
    auto* fit = root->AddComponent<s_Camera>();
    fit->sideRect = side;
    fit->verticalRect = vertical;
    // The fit ran in Awake, before the rectangles were known.
    fit->Fit();
    return root;
}

void s_Camera::Fit()
{
    UpdateSideRectValue();
    UpdateVerticalRectValue();
}

void s_Camera::Awake()
{
    // A resize arrives as input, and input runs a frame: the camera needs none of its own.
    KeepAwake(false);
    Fit();
}

void s_Camera::Update()
{
    if (platform::Input::screenResized()) Fit();
}
