#include "table/game/CameraTemplate.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "startup/s_Camera.h"
#include "table/game/TableLook.h"

namespace {
// Below the table felt (-1000) and everything on it.
constexpr int kTabletopOrder = -1001;
// The rim reaches past the table by what a screen between the side and the vertical ratios
// shows (up to 1.9 units above and below at 0.76, a few hundredths at the sides at 0.56), so
// no screen shape leaves a bare strip. In design pixels, as the location's art is drawn; the
// grain repeats every 194 x 24, and every piece is a whole number of repeats, so the grain runs
// on across the seams.
constexpr int kRimWidth = 1940;
constexpr int kRimHeight = 1488;
constexpr int kVerticalPieceHeight = 3120;

void Piece(platform::GameObject& parent, const char* name, platform::Vector2 centre, int location, bool tall)
{
    auto* object = platform::GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition({centre.x, centre.y, 0});
    object->AddComponent<platform::SpriteRenderer>(TableLook::Tabletop(location, tall))
        ->SetSortingOrder(kTabletopOrder);
}

void Build(platform::GameObject& root, int location)
{
    root.SetTag(std::string(platform::Camera::kMainTag));
    root.AddComponent<platform::Camera>();

    Piece(root, "rim", {0, 0}, location, false);
    constexpr float kRimX = kRimWidth / 100.0f;
    constexpr float kRimY = (kRimHeight + kVerticalPieceHeight) / 200.0f;
    auto* side = platform::GameObject::Create("sideRect", &root.transform());
    Piece(*side, "left", {-kRimX, 0}, location, false);
    Piece(*side, "right", {kRimX, 0}, location, false);
    auto* vertical = platform::GameObject::Create("verticalRect", &root.transform());
    Piece(*vertical, "top", {0, kRimY}, location, true);
    Piece(*vertical, "bottom", {0, -kRimY}, location, true);

    // Added last: it fits the camera and shows the pieces as soon as it wakes.
    auto* fit = root.AddComponent<s_Camera>();
    fit->sideRect = side;
    fit->verticalRect = vertical;
}
} // namespace

platform::Template MakeCameraTemplate(int iLocation)
{
    return platform::Template("Main Camera", [iLocation](platform::GameObject& root) { Build(root, iLocation); });
}
