#pragma once

namespace platform {
class Transform;
}
class s_Shop;

// Builds the shop panel (both pages, hidden) below iScreenRoot and publishes it as
// s_Shop::instance. Buttons are owned by the panel, so only its own input reaches them while
// it is open. A screen that plays a level sets the shop's playedLevel and listens to its
// onPurchase; the map leaves both alone.
s_Shop* MakeShopPanel(platform::Transform& iScreenRoot);
