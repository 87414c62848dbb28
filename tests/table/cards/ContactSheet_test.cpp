#include "CardFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

// Renders the card set through the game's own card drawing: every number of one suit, the
// four suits of the court cards, every kind face up, every back, and every overlay. With
// VELMORIA_CARD_SHEETS set to a folder the sheets are written there (docs/ holds the
// reviewed copies); otherwise to the build tree.
namespace {

using platform::Vector3;

constexpr float kStepX = 1.9f;
constexpr float kStepY = 2.6f;
constexpr int kColumns = 14;
constexpr int kRows = 6;

class ContactSheet : public CardFixture {
protected:
    using Setup = std::function<void(s_LevelCard&)>;

    // The card in column `col` of row `row`: made from info, adjusted, then drawn.
    s_LevelCard& Place(int col, int row, TCardInfo info, TCardStatus status = TCardStatus::Opened,
                       const Setup& adjust = {})
    {
        s_LevelCard& card = MakeCard(info, status);
        if (adjust) adjust(card);
        card.UpdateCard();
        const float x = (static_cast<float>(col) - (kColumns - 1) / 2.0f) * kStepX;
        const float y = ((kRows - 1) / 2.0f - static_cast<float>(row)) * kStepY;
        card.transform().SetPosition({x, y, 0});
        return card;
    }

    void BuildSheet()
    {
        auto* camera = platform::GameObject::Create("camera");
        camera->SetTag(std::string(platform::Camera::kMainTag));
        camera->AddComponent<platform::Camera>()->SetBackgroundColor({0.18f, 0.33f, 0.24f, 1});
        camera->transform().SetPosition({0, 0, -10});

        // Every number of hearts, then the spade joker value.
        for (int n = 2; n <= 15; ++n) Place(n - 2, 0, Card(n == 15 ? 0 : 3, n));
        // The court cards and aces in all four suits.
        for (int s = 0; s < 4; ++s) {
            Place(s, 1, Card(s, 11));
            Place(4 + s, 1, Card(s, 12));
            Place(8 + s, 1, Card(s, 13));
        }
        Place(12, 1, Card(0, 14));
        Place(13, 1, Card(2, 14));
        // Every kind face up, burning torch as the torch and fire join it.
        const TCardKind kinds[] = {TCardKind::Wild,  TCardKind::Wild,   TCardKind::Axe,  TCardKind::Scissors,
                                   TCardKind::Key,   TCardKind::Torch,  TCardKind::Fire, TCardKind::Hummer,
                                   TCardKind::Water, TCardKind::Scythe, TCardKind::Lamp};
        for (int k = 0; k < 11; ++k) Place(k, 2, Card(1, k == 1 ? 15 : 7 + k % 6, kinds[k]));
        // Every back, and the back side of ice, mist and fire.
        for (int b = 0; b < 5; ++b)
            Place(b, 3, Card(0, 5), TCardStatus::Closed, [b](s_LevelCard&) { s_Player::saveData.backKind = b; });
        s_Player::saveData.backKind = 0;
        Place(5, 3, WithObstacle([](TCardInfo& c) { c.freezed = true; }), TCardStatus::Closed);
        Place(6, 3, WithObstacle([](TCardInfo& c) { c.misted = 1; }), TCardStatus::Closed);
        Place(7, 3, WithObstacle([](TCardInfo& c) { c.burned = true; }), TCardStatus::Closed);
        Place(8, 3, WithObstacle([](TCardInfo& c) {
                  c.blocked = 1;
                  c.locked = 1;
              }),
              TCardStatus::Closed);
        Place(9, 3, Card(0, 5), TCardStatus::Closed, [](s_LevelCard& c) {
            c.backLightFx->gameObject().SetActive(true);
            c.money = 1;
        });
        Place(10, 3, Card(0, 5), TCardStatus::Closed, [](s_LevelCard& c) {
            c.backLightFx->gameObject().SetActive(true);
            c.mana = 1;
        });
        // The flip, a quarter and three quarters of the way.
        s_LevelCard& quarter = Place(11, 3, Card(2, 9), TCardStatus::Closed);
        s_LevelCard& threeQuarters = Place(12, 3, Card(2, 9), TCardStatus::Closed);
        RunFrames(1);
        threeQuarters.StartRoutine(threeQuarters.iRotate(false));
        RunFrames(12);
        quarter.StartRoutine(quarter.iRotate(false));
        RunFrames(5);
        // Obstacles: counts of planks, ropes, locks; ice, armour, web, roots, mist, fire, hover.
        for (int k = 1; k <= 3; ++k) {
            Place(k - 1, 4, WithObstacle([k](TCardInfo& c) { c.blocked = k; }));
            Place(2 + k, 4, WithObstacle([k](TCardInfo& c) { c.tied = k; }));
            Place(5 + k, 4, WithObstacle([k](TCardInfo& c) { c.locked = k; }));
        }
        Place(9, 4, WithObstacle([](TCardInfo& c) { c.freezed = true; }));
        Place(10, 4, WithObstacle([](TCardInfo& c) { c.armor.diamonds = true; }));
        Place(11, 4, WithObstacle([](TCardInfo& c) { c.armor = {true, true, true, true}; }));
        Place(12, 4, WithObstacle([](TCardInfo& c) { c.wrapped = true; }));
        Place(13, 4, WithObstacle([](TCardInfo& c) { c.rooted = 1; }));
        Place(0, 5, WithObstacle([](TCardInfo& c) { c.misted = 1; }));
        Place(1, 5, WithObstacle([](TCardInfo& c) { c.burned = true; }));
        Place(2, 5, Card(3, 12), TCardStatus::Opened, [](s_LevelCard& c) {
            c.lightOnRend->gameObject().SetActive(true);
            c.lightOnRend->SetAlpha(1);
        });
        for (int w = 1; w <= 5; ++w) Place(2 + w, 5, WithObstacle([w](TCardInfo& c) { c.wall = w; }));
        Place(8, 5, WithObstacle([](TCardInfo& c) {
                  c.freezed = true;
                  c.blocked = 1;
                  c.tied = 1;
                  c.locked = 1;
              }));
        Place(9, 5, WithObstacle([](TCardInfo& c) {
                  c.burned = true;
                  c.wrapped = true;
                  c.armor.spades = true;
              }));
        // Dealt tilt: the shadowing of a card turned on the table.
        s_LevelCard& tilted = Place(10, 5, Card(1, 10));
        tilted.transform().SetLocalEulerAngles({30, 20, 0});
        tilted.UpdateShadowed();
        // A small overlapping group, as on the table: three backs under a free card.
        for (int i = 0; i < 4; ++i) {
            s_LevelCard& c = Place(12, 5, Card(i, 4 + i), i == 3 ? TCardStatus::Opened : TCardStatus::Closed);
            c.UpdateZ(i);
            const float f = static_cast<float>(i);
            c.transform().SetPosition(c.transform().position() + Vector3{0.3f * f - 0.45f, -0.2f * f + 0.3f, 0});
            c.transform().SetLocalEulerAngles({0, 0, -6 + 4 * f});
        }
    }

    template <class F>
    static TCardInfo WithObstacle(F set)
    {
        TCardInfo info = Card(3, 8);
        set(info);
        return info;
    }

    platform::Image Render(float pixelsPerUnit)
    {
        const int width = static_cast<int>(kColumns * kStepX * pixelsPerUnit);
        const int height = static_cast<int>(kRows * kStepY * pixelsPerUnit);
        platform::Camera::main()->SetOrthographicSize(static_cast<float>(height) / (2 * pixelsPerUnit));
        auto canvas = platform::Canvas::Offscreen(width, height);
        platform::SceneRenderer renderer;
        renderer.Render(runtime.activeScene(), *canvas);
        return canvas->ReadPixels();
    }

    static std::filesystem::path OutputFolder()
    {
        if (const char* dir = std::getenv("VELMORIA_CARD_SHEETS"); dir && *dir) return dir;
        return std::filesystem::current_path();
    }
};

// Light paper in the middle of a face-up card, something darker in the middle of a back.
bool Light(const platform::Image& image, int x, int y)
{
    const std::uint8_t* p = image.Row(y) + 4 * static_cast<std::size_t>(x);
    return p[0] > 200 && p[1] > 190 && p[2] > 160;
}

TEST_F(ContactSheet, FullAndTableScale)
{
    BuildSheet();
    for (const auto& [name, ppu] : {std::pair{"cards.png", 100.0f}, {"cards-table.png", 70.0f}}) {
        const platform::Image image = Render(ppu);
        ASSERT_GT(image.Width(), 0);
        const auto pixel = [&](float col, float row, float dx, float dy) {
            return std::pair{static_cast<int>((col * kStepX + kStepX / 2 + dx) * ppu),
                             static_cast<int>((row * kStepY + kStepY / 2 - dy) * ppu)};
        };
        // Face paper below the top corner mark of the 2; the middle of the first back is dark.
        auto [fx, fy] = pixel(0, 0, -0.3f, 0.3f);
        EXPECT_TRUE(Light(image, fx, fy)) << name;
        auto [bx, by] = pixel(0, 3, 0, 0);
        EXPECT_FALSE(Light(image, bx, by)) << name;
        ASSERT_TRUE(image.SavePng(OutputFolder() / name)) << name;
    }
}

TEST_F(ContactSheet, ReadableMarksInFourColours)
{
    s_SaveData::largeMarks = true;
    s_SaveData::fourColour = true;
    BuildSheet();
    constexpr float ppu = 100.0f;
    const platform::Image image = Render(ppu);
    ASSERT_GT(image.Width(), 0);
    // The pixels of the large top-left corner number of the jack in column `col` of the court
    // row that the test says are in its colour.
    const auto count = [&](int col, const std::function<bool(int, int, int)>& inColour) {
        const TCornerLayout& corner = s_Card::kLargeCorners;
        int found = 0;
        for (float dy = -0.3f; dy <= 0.3f; dy += 0.01f)
            for (float dx = -0.15f; dx <= 0.15f; dx += 0.01f) {
                const int x = static_cast<int>((static_cast<float>(col) * kStepX + kStepX / 2 + corner.number.x + dx) *
                                               ppu);
                const int y = static_cast<int>((1 * kStepY + kStepY / 2 - corner.number.y - dy) * ppu);
                const std::uint8_t* p = image.Row(y) + 4 * static_cast<std::size_t>(x);
                found += inColour(p[0], p[1], p[2]) ? 1 : 0;
            }
        return found;
    };
    const auto green = [](int r, int g, int b) { return g > r + 60 && g > b - 10; };
    const auto blue = [](int r, int g, int b) { return b > r + 80 && b > g + 40; };
    const auto red = [](int r, int g, int b) { return r > g + 80 && r > b + 60; };
    const auto dark = [](int r, int g, int b) { return r < 70 && g < 70 && b < 90; };
    // Spades, clubs, diamonds, hearts in columns 0..3.
    EXPECT_GT(count(0, dark), 100);
    EXPECT_EQ(count(0, green) + count(0, blue) + count(0, red), 0);
    EXPECT_GT(count(1, green), 100);
    EXPECT_EQ(count(1, red) + count(1, blue), 0);
    EXPECT_GT(count(2, blue), 100);
    EXPECT_EQ(count(2, red) + count(2, green), 0);
    EXPECT_GT(count(3, red), 100);
    EXPECT_EQ(count(3, green) + count(3, blue), 0);
    ASSERT_TRUE(image.SavePng(OutputFolder() / "cards-readable.png"));
}

} // namespace
