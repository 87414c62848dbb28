/*
 * Builds the shop's object tree in code: a shade, a plate and two pages, one with a slot for each
 * upgrade kind, the other with the wild-card row and two offers. MakeShopPanel creates the panel
 * and the shop component first, because the page builders store captions, buttons and slots in the
 * shop's fields and tie clicks to its methods. Small helpers place the pictures, labels and
 * buttons in fixed drawing orders. The finished tree is hidden, then published as the shop's
 * instance.
 */
#include "campaign/shop/ShopTemplate.h"

#include "campaign/shop/UpgradePrices.h"
#include "campaign/shop/s_Shop.h"
#include "campaign/shop/s_shopCard.h"
#include "campaign/shop/s_shopUpgrade.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

#include <string>

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {
// Above the table, its panel and the results.
constexpr int kShopOrder = 4500;
// The plate is drawn at 4500, slot plates and card places at 4502, buttons at 4503 and labels at
// 4504. Something new between them has to fit these steps.
constexpr int kContentOrder = kShopOrder + 2;
// The panel's plate, 16.4 x 9.4 units, and its header line.
constexpr float kHeaderY = 4.05f;
// The upgrade slots: four columns of three, in the order of the upgrade kinds.
constexpr int kColumns = 4;
constexpr float kSlotStepX = 3.9f;
// Rows stand at y 2.15, -0.49 and -3.13; the plate's lower edge is at -4.7, so a fourth row would
// fall outside it.
constexpr float kSlotStepY = 2.64f;
constexpr float kFirstSlotY = 2.15f;
// A slot's icon, with the level markers centred under it.
constexpr float kIconX = -1.15f;
// The wild-card page: the row of seven and the two offers below it.
constexpr float kRowY = 1.35f;
constexpr float kRowStep = 1.45f;
constexpr float kCardScale = 0.75f;
constexpr float kOfferY = -2.15f;
constexpr float kOfferX = 3.6f;
constexpr float kShadowScale = 40;
constexpr platform::Color kPriceColor{1.0f, 0.86f, 0.45f, 1};

using WidgetTemplates::Child;

platform::SpriteRenderer* Picture(GameObject& parent, const std::string& name, const std::string& art, Vector3 at,
                                  int order, float scale = 1)
{
    return WidgetTemplates::ArtPicture(parent, name, art, at, order, scale);
}

platform::TextLabel* Label(GameObject& parent, const char* name, Vector3 at, float size, platform::Color color,
                           std::string text = {})
{
    return WidgetTemplates::MakeLabel(parent, name, at, size, color, kContentOrder + 2, std::move(text));
}

// The parent decides where the button stands, while the owner is the shop's root object for every
// button built here. Mixing the two up would tie a button's input to the wrong object.
s_Button* Button(GameObject& owner, GameObject& parent, const char* name, Vector3 at, Vector2 size,
                 const txt_Button& text)
{
    s_Button* button = WidgetTemplates::MakeButton(owner, parent, name, at, size, text, kContentOrder + 1);
    // The shop runs over the paused game.
    button->unscaledMode = true;
    button->SaveDefaultColor();
    return button;
}

// The purse on a page's header: a coin and the coins in hand.
platform::TextLabel* Purse(GameObject& page)
{
    GameObject* purse = Child(page, "purse", {5.7f, kHeaderY, 0});
    Picture(*purse, "plate", "shop/purse", {}, kContentOrder);
    Picture(*purse, "coin", "fx/coin", {-1.05f, 0, 0}, kContentOrder + 1, 0.85f);
    // Each page has a purse of its own, so the shop holds two captions and both need the current
    // sum. The "0" is just a starting text.
    return Label(*purse, "coinsCaption", {0.25f, -0.02f, 0}, 40, WidgetTemplates::kCaptionColor, "0");
}

s_Button* CloseButton(GameObject& owner, GameObject& page, s_Shop& shop)
{
    s_Button* button = Button(owner, page, "closeButton", {7.75f, 4.25f, 0}, {0.64f, 0.64f}, txt_Button{});
    auto close = platform::SpriteLibrary::Get("shop/close");
    // One picture serves both states, so the button looks the same enabled or disabled. The plate
    // gets it at once too, replacing the picture the button was made with.
    button->pEnabledSprite = button->pDisabledSprite = close;
    if (auto* plate = button->sprRend.get()) plate->SetSprite(close);
    // The shop is captured by reference, which holds because the button sits in the tree under the
    // shop's own object.
    button->onClick.emplace_back([&shop] { shop.CloseButtonClick(); });
    return button;
}

// One card of the row as the shop shows it, hidden until the row has a card there.
s_shopCard* RowCard(GameObject& parent, const std::string& name, Vector3 at, int order)
{
    GameObject* object = Child(parent, name, at);
    // The scale sits on the card's root, so the offsets below shrink with it: a corner at 0.62,
    // 0.82 lands 0.465, 0.615 from the card's centre.
    object->transform().SetLocalScale({kCardScale, kCardScale, 1});
    auto* card = object->AddComponent<s_shopCard>();
    card->paper = Picture(*object, "paper", "cards/paper_wild_0", {}, order);
    card->icon = Picture(*object, "icon", "cards/wild_joker", {}, order + 1);
    // Both corners are drawn above the paper and the icon, which take the two orders below; a card
    // therefore uses three orders from the one passed in.
    card->cornerTop = Picture(*object, "cornerTop_num", "cards/num_black_top_2", {-0.62f, 0.82f, 0}, order + 2);
    card->cornerBottom = Picture(*object, "cornerBottom_num", "cards/num_black_bottom_2", {0.62f, -0.82f, 0},
                                 order + 2);
    object->SetActive(false);
    return card;
}

void BuildSlot(GameObject& owner, GameObject& page, s_Shop& shop, TUpgrade kind)
{
    // The kind's number picks the grid place, the icon's file name, the description and the shop's
    // array entry. Reordering the kinds means moving the art and the texts along with them.
    const int k = static_cast<int>(kind);
    const int row = k / kColumns;
    const int column = k % kColumns;
    // Slots fill row by row, with the columns centred on x 0. Kind 6 falls in row 1, column 2: x
    // is 3.9 * 0.5 = 1.95 and y is 2.15 - 2.64 = -0.49.
    const Vector3 at{kSlotStepX * (static_cast<float>(column) - 1.5f),
                     kFirstSlotY - kSlotStepY * static_cast<float>(row), 0};
    GameObject* slotObj = Child(page, "upgrade_" + std::to_string(k), at);
    auto* slot = slotObj->AddComponent<s_shopUpgrade>();
    slot->index = kind;
    const auto prices = UpgradePrices::Of(kind);
    // The slot keeps its own copy of the price list for its kind.
    slot->prices.assign(prices.begin(), prices.end());
    Picture(*slotObj, "plate", "shop/slot", {}, kContentOrder);
    Picture(*slotObj, "icon", "shop/icon_" + std::to_string(k), {kIconX, 0.5f, 0}, kContentOrder + 1);

    platform::TextLabel* description = WidgetTemplates::MakeLabel(
        *slotObj, "description", {0.52f, 0.5f, 0}, WidgetTemplates::kCaptionColor, kContentOrder + 2,
        s_TextData::shop_descriptions[static_cast<std::size_t>(k)]);
    description->SetRectSize({2.2f, 1.3f});
    // Wrapping keeps a long description inside its 2.2 wide box instead of running on across the
    // next slot.
    description->SetWordWrap(true);
    shop.descriptionCaptions[static_cast<std::size_t>(k)] = description;

    GameObject* markers = Child(*slotObj, "markers", {kIconX, -0.3f, 0});
    for (int i = 0; i < s_shopUpgrade::kMarkers; ++i) {
        // No position is given here. The slot receives each place's transform, and since both
        // pictures hang from it, moving the place moves the empty and the full marker together.
        GameObject* place = Child(*markers, "startTr_" + std::to_string(i));
        Picture(*place, "empty", "shop/marker_empty", {}, kContentOrder + 1);
        // Drawn one order above the empty marker, so it covers that one whenever it is active. The
        // slot keeps the object itself to switch it.
        GameObject* lit = &Picture(*place, "completed", "shop/marker_full", {}, kContentOrder + 2)->gameObject();
        slot->startTrs[static_cast<std::size_t>(i)] = &place->transform();
        slot->startCompleted[static_cast<std::size_t>(i)] = lit;
    }

    // The coin goes with the price: a complete upgrade shows neither.
    slot->priceCaption = Label(*slotObj, "priceCaption", {-0.8f, -0.87f, 0}, 34, kPriceColor);
    // Its offset counts from the caption, not the slot: -0.8 - 0.75 puts the coin at x -1.55
    // within the slot.
    Picture(slot->priceCaption->gameObject(), "coin", "fx/coin", {-0.75f, 0.02f, 0}, kContentOrder + 1, 0.6f);
    slot->buyButton = Button(owner, *slotObj, "buyButton", {0.95f, -0.82f, 0}, {1.6f, 0.64f},
                             s_TextData::shop_buttonBuy);
    // The pointer is captured by value, as the local variable is gone by the time of a click.
    slot->buyButton->onClick.emplace_back([slot] { slot->Buy(); });
    shop.upgrades[static_cast<std::size_t>(k)] = slot;
}

void BuildUpgradesPage(GameObject& owner, GameObject& content, s_Shop& shop)
{
    GameObject* page = Child(content, "page_0");
    shop.page_0 = page;
    shop.titleCaption = WidgetTemplates::MakeLabel(*page, "titleCaption", {0, kHeaderY, 0},
                                                   WidgetTemplates::kCaptionColor, kContentOrder + 2,
                                                   s_TextData::shop_title);
    shop.coinsCaption_0 = Purse(*page);
    shop.closeButton_0 = CloseButton(owner, *page, shop);
    shop.wildShopButton = Button(owner, *page, "wildShopButton", {-5.9f, kHeaderY, 0}, {2.8f, 0.72f},
                                 s_TextData::shop_buttonWildShop);
    shop.wildShopButton->onClick.emplace_back([&shop] { shop.WildShopButtonClick(); });
    // The loop covers every kind up to kUpgradesCount, so the shop's upgrades and
    // descriptionCaptions arrays need at least that many entries.
    for (int k = 0; k < kUpgradesCount; ++k) BuildSlot(owner, *page, shop, static_cast<TUpgrade>(k));
}

// A card on offer with its price and buy button.
s_Button* Offer(GameObject& owner, GameObject& page, const char* name, float x, int number, const txt_Button& text,
                platform::Ref<platform::TextLabel>& price)
{
    // Returns the buy button without a click action, which the caller adds, and hands the price
    // label back through price. The label starts empty, so the shop has to fill it in.
    GameObject* offer = Child(page, name, {x, kOfferY, 0});
    // The slot's plate, drawn wider for the longer buttons.
    Picture(*offer, "plate", "shop/slot", {0, -0.1f, 0}, kContentOrder)->transform().SetLocalScale({1.3f, 1, 1});
    RowCard(*offer, "card", {-1.5f, 0.05f, 0}, kContentOrder + 1)->Show(number);
    Picture(*offer, "coin", "fx/coin", {0.1f, 0.55f, 0}, kContentOrder + 1, 0.7f);
    price = Label(*offer, "priceCaption", {0.85f, 0.53f, 0}, 40, kPriceColor);
    return Button(owner, *offer, "buyButton", {0.75f, -0.5f, 0}, {2.7f, 0.7f}, text);
}

void BuildWildCardsPage(GameObject& owner, GameObject& content, s_Shop& shop)
{
    GameObject* page = Child(content, "page_1");
    shop.page_1 = page;
    shop.wildTitleCaption = WidgetTemplates::MakeLabel(*page, "wildTitleCaption", {0, kHeaderY, 0},
                                                       WidgetTemplates::kCaptionColor, kContentOrder + 2,
                                                       s_TextData::wildShop_title);
    shop.coinsCaption_1 = Purse(*page);
    shop.closeButton_1 = CloseButton(owner, *page, shop);
    shop.shopButton = Button(owner, *page, "shopButton", {-5.9f, kHeaderY, 0}, {2.8f, 0.72f},
                             s_TextData::wildShop_buttonShop);
    // Calls the same method as the upgrades page's button, so that one method has to serve both
    // directions.
    shop.shopButton->onClick.emplace_back([&shop] { shop.WildShopButtonClick(); });

    // The row as it will be dealt: seven places, the cards bought so far in them.
    GameObject* row = Child(*page, "wildCards", {0, kRowY, 0});
    for (std::size_t i = 0; i < shop.wildCards.size(); ++i) {
        // The 3 is the middle index of seven, which puts the places from x -4.35 to 4.35. Another
        // row length needs another middle, or the row stands off centre.
        const Vector3 at{kRowStep * (static_cast<float>(i) - 3), 0, 0};
        Picture(*row, "place_" + std::to_string(i), "shop/card_place", at, kContentOrder);
        shop.wildCards[i] = RowCard(*row, "wildCard_" + std::to_string(i), at, kContentOrder + 1);
    }
    // The two offers mirror each other at x -3.6 and 3.6 and differ in card number, text, price
    // label and purchase method.
    shop.buttonBuyWild = Offer(owner, *page, "wildOffer", -kOfferX, 7, s_TextData::wildShop_buttonBuyWild,
                               shop.wildPriceCaption);
    shop.buttonBuyWild->onClick.emplace_back([&shop] { shop.BuyWildCard(); });
    shop.buttonBuyJoker = Offer(owner, *page, "jokerOffer", kOfferX, 15, s_TextData::wildShop_buttonBuyJoker,
                                shop.jokerPriceCaption);
    shop.buttonBuyJoker->onClick.emplace_back([&shop] { shop.BuyJoker(); });
}
} // namespace

s_Shop* MakeShopPanel(platform::Transform& iScreenRoot)
{
    GameObject* shopObj = Child(iScreenRoot.gameObject(), "Shop");
    auto* panel = shopObj->AddComponent<s_Panel>();
    // The shop's own fade speed.
    panel->speed = 1.2f;
    auto* shop = shopObj->AddComponent<s_Shop>();
    shop->shopObj = panel;
    // Lets the shop hear of each closing through the panel, whichever way the panel was closed.
    // The lambda copies the pointer, since the local ends with this function.
    panel->onClosed.emplace_back([shop] { shop->Closed(); });

    auto* shade = Child(*shopObj, "shadowRend");
    // The shadow's picture is a small dark rectangle: stretched over any screen's shape.
    shade->transform().SetLocalScale({kShadowScale, kShadowScale, 1});
    auto* shadeSprite = shade->AddComponent<platform::SpriteRenderer>(WidgetTemplates::ShadowSprite());
    // Order 4499 lies just under the plate, so the shade covers what is drawn below the shop but
    // not the shop itself.
    shadeSprite->SetSortingOrder(kShopOrder - 1);
    panel->shadow = shadeSprite;

    // Plate and pages hang from content while the shade stays outside it, so the panel can treat
    // the two separately.
    GameObject* content = Child(*shopObj, "objTr");
    panel->content = content;
    platform::SpriteRenderer* plate = Picture(*content, "plate", "shop/panel", {}, kShopOrder);
    // A click on the plate between the widgets stays in the shop.
    plate->gameObject().AddComponent<platform::BoxCollider2D>()->size = {16.4f, 9.4f};

    // Both pages need the shop component in place, as they write into its fields and capture it in
    // their click actions.
    BuildUpgradesPage(*shopObj, *content, *shop);
    BuildWildCardsPage(*shopObj, *content, *shop);
    shopObj->SetActive(false);
    // Set last, so whoever reads the instance finds a shop with all its fields filled. A second
    // call points it at the newer shop.
    s_Shop::instance = shop;
    return shop;
}
