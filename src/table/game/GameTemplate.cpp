#include "table/game/GameTemplate.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgDocument.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"

#include <span>
#include <string_view>

namespace {
// Where the table's parts lie, in world units. The deck stack ends left of the centre line and
// the open pile sits just right of it; the row fans out to the right of the pile.
constexpr platform::Vector3 kDeckPosition{0.87f, -3.95f, 0};
constexpr platform::Vector3 kTopCardPlace{1.9f, 0, 0};
constexpr platform::Vector3 kWildRowPosition{5.0f, -3.7f, 0};
constexpr platform::Vector3 kCardsLeftCaption{-1.77f, 1.45f, 0};
// Drawn below everything on the table.
constexpr int kBackgroundOrder = -1000;

// Green baize lit from above, darker towards the rim, in a dark wooden frame: 1920 x 1080 px,
// the whole design canvas.
constexpr std::string_view kFeltSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="-960 -540 1920 1080">
  <defs>
    <radialGradient id="felt" cx="0" cy="-120" r="1150" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#3f8a5c"/>
      <stop offset="0.55" stop-color="#2c6a45"/>
      <stop offset="1" stop-color="#163d28"/>
    </radialGradient>
    <linearGradient id="wood" x1="0" y1="-540" x2="0" y2="540" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#6b4222"/>
      <stop offset="0.5" stop-color="#4a2c15"/>
      <stop offset="1" stop-color="#2e1b0c"/>
    </linearGradient>
    <pattern id="weave" width="6" height="6" patternUnits="userSpaceOnUse">
      <path d="M0 6 L6 0" stroke="#ffffff" stroke-opacity="0.035" stroke-width="1"/>
    </pattern>
  </defs>
  <rect x="-960" y="-540" width="1920" height="1080" fill="url(#wood)"/>
  <rect x="-944" y="-524" width="1888" height="1048" rx="28" fill="#2b2119"/>
  <rect x="-938" y="-518" width="1876" height="1036" rx="24" fill="url(#felt)"/>
  <rect x="-938" y="-518" width="1876" height="1036" rx="24" fill="url(#weave)"/>
  <rect x="-925" y="-505" width="1850" height="1010" rx="18" fill="none" stroke="#d9a441" stroke-opacity="0.35" stroke-width="3"/>
</svg>)svg";

platform::SpritePtr FeltSprite()
{
    static const platform::SpritePtr sprite = [] {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(kFeltSvg.data());
        auto svg = platform::SvgDocument::Parse(std::span(bytes, kFeltSvg.size()));
        return svg ? platform::Sprite::FromSvg("table/felt", std::move(*svg)) : nullptr;
    }();
    return sprite;
}

void Build(platform::GameObject& root)
{
    auto* game = root.AddComponent<s_Game>();

    auto* background = platform::GameObject::Create("background", &root.transform());
    auto* felt = background->AddComponent<platform::SpriteRenderer>(FeltSprite());
    felt->SetSortingOrder(kBackgroundOrder);

    auto* levelObj = platform::GameObject::Create("Level", &root.transform());
    auto* level = levelObj->AddComponent<s_Level>();
    level->tr = &levelObj->transform();
    game->sLevel = level;

    auto* deckObj = platform::GameObject::Create("Deck", &root.transform());
    deckObj->transform().SetLocalPosition(kDeckPosition);
    auto* deck = deckObj->AddComponent<s_Deck>();
    deck->deckTr = &deckObj->transform();
    auto* place = platform::GameObject::Create("topCardPlace", &deckObj->transform());
    place->transform().SetLocalPosition(kTopCardPlace);
    deck->topCardPlace = &place->transform();
    game->sDeck = deck;

    auto* caption = platform::GameObject::Create("cardsLeftCaption", &deckObj->transform());
    caption->transform().SetLocalPosition(kCardsLeftCaption);
    auto* label = caption->AddComponent<platform::TextLabel>("0");
    label->SetFontSize(36);
    label->SetColor({1.0f, 0.96f, 0.85f, 1});
    game->cardsLeftCaption = label;

    // Created last, so that the row object holds nothing but its cards.
    auto* rowObj = platform::GameObject::Create("WildCards", &root.transform());
    rowObj->transform().SetLocalPosition(kWildRowPosition);
    game->sWildCards = rowObj->AddComponent<s_WildCards>();
}
} // namespace

platform::Template MakeGameTemplate()
{
    return platform::Template("Game", Build);
}
