#include "table/game/CameraTemplate.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgDocument.h"
#include "platform/scene/GameObject.h"
#include "startup/s_Camera.h"

#include <cstdio>
#include <map>
#include <span>
#include <string>

namespace {
// Below the table felt (-1000) and everything on it.
constexpr int kTabletopOrder = -1001;
// The rim reaches past the table by what a screen between the side and the vertical ratios
// shows (up to 1.9 units above and below at 0.76, a few hundredths at the sides at 0.56), so
// no screen shape leaves a bare strip. In design pixels; the grain repeats every 194 x 24, and
// every piece is a whole number of repeats, so the grain runs on across the seams.
constexpr int kRimWidth = 1940;
constexpr int kRimHeight = 1488;
constexpr int kVerticalPieceHeight = 3120;

// Dark oiled wood with a faint grain, w x h design pixels.
platform::SpritePtr TabletopSprite(int w, int h)
{
    static std::map<std::pair<int, int>, platform::SpritePtr> made;
    auto& sprite = made[{w, h}];
    if (sprite) return sprite;
    char svg[900];
    std::snprintf(svg, sizeof svg,
                  R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">
  <defs><pattern id="grain" width="194" height="24" patternUnits="userSpaceOnUse">
    <rect width="194" height="24" fill="#2a180b"/>
    <path d="M0 6 C48 4 110 9 194 6" stroke="#5a3519" stroke-opacity="0.45" stroke-width="2" fill="none"/>
    <path d="M0 17 C70 19 130 14 194 17" stroke="#100803" stroke-opacity="0.5" stroke-width="1.5" fill="none"/>
  </pattern></defs>
  <rect width="%d" height="%d" fill="url(#grain)"/>
</svg>)svg",
                  w, h, w, h, w, h);
    const std::string text(svg);
    auto doc = platform::SvgDocument::Parse(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (doc)
        sprite = platform::Sprite::FromSvg("table/tabletop_" + std::to_string(w) + "x" + std::to_string(h),
                                           std::move(*doc));
    return sprite;
}

void Piece(platform::GameObject& parent, const char* name, platform::Vector2 centre, int w, int h)
{
    auto* object = platform::GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition({centre.x, centre.y, 0});
    object->AddComponent<platform::SpriteRenderer>(TabletopSprite(w, h))->SetSortingOrder(kTabletopOrder);
}

void Build(platform::GameObject& root)
{
    root.SetTag(std::string(platform::Camera::kMainTag));
    root.AddComponent<platform::Camera>();

    Piece(root, "rim", {0, 0}, kRimWidth, kRimHeight);
    constexpr float kRimX = kRimWidth / 100.0f;
    constexpr float kRimY = (kRimHeight + kVerticalPieceHeight) / 200.0f;
    auto* side = platform::GameObject::Create("sideRect", &root.transform());
    Piece(*side, "left", {-kRimX, 0}, kRimWidth, kRimHeight);
    Piece(*side, "right", {kRimX, 0}, kRimWidth, kRimHeight);
    auto* vertical = platform::GameObject::Create("verticalRect", &root.transform());
    Piece(*vertical, "top", {0, kRimY}, kRimWidth, kVerticalPieceHeight);
    Piece(*vertical, "bottom", {0, -kRimY}, kRimWidth, kVerticalPieceHeight);

    // Added last: it fits the camera and shows the pieces as soon as it wakes.
    auto* fit = root.AddComponent<s_Camera>();
    fit->sideRect = side;
    fit->verticalRect = vertical;
}
} // namespace

platform::Template MakeCameraTemplate()
{
    return platform::Template("Main Camera", Build);
}
