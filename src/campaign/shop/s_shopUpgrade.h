#pragma once

#include "core/TUpgrade.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>
#include <vector>

namespace platform {
class GameObject;
class Transform;
} // namespace platform
class s_Button;

// One upgrade on the shop's first page: its icon, a marker per level on sale (lit once
// bought), the next level's price and the buy button.
class s_shopUpgrade : public platform::Component {
public:
    static constexpr int kMarkers = 4;

    TUpgrade index = TUpgrade::ExtraDeckCards;
    // The coins of each level in turn; its length is the number of levels on sale (1..4).
    std::vector<int> prices;
    std::array<platform::Ref<platform::Transform>, kMarkers> startTrs;
    std::array<platform::Ref<platform::GameObject>, kMarkers> startCompleted;
    platform::Ref<s_Button> buyButton;
    platform::Ref<platform::TextLabel> priceCaption;

    // Buys the next level: refused (and nothing taken) when every level is bought, when the
    // coins are short, or for the bonus charge before any suit bonus.
    void Buy();
    // The next level's price in the caption; the buy button disabled while the coins are short.
    void UpdatePrice();
    // The next level's price, 0 when all are bought.
    int GetLastPrice() const;
    bool Completed() const;
    // The level shown, lighting that many markers.
    int Level() const { return level; }
    void SetLevel(int value);
    // The number of markers drawn: the levels on sale, 1..4.
    int Markers() const;

    // Markers' x positions by number of markers (row n - 1).
    static constexpr std::array<std::array<float, kMarkers>, kMarkers> xPoses{{
        {0, 0, 0, 0},
        {-0.25f, 0.25f, 0, 0},
        {-0.43f, 0, 0.43f, 0},
        {-0.53f, -0.18f, 0.18f, 0.53f},
    }};

protected:
    void Start() override;

private:
    int level = 0;
};
