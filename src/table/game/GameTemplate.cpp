#include "table/game/GameTemplate.h"

#include "campaign/shop/ShopTemplate.h"
#include "core/Tags.h"
#include "platform/anim/Animation.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/PointLight.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgDocument.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "presentation/s_Alpha.h"
#include "table/cursor/s_Cursor.h"
#include "table/cursor/s_CursorLight.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/s_ComboText.h"
#include "table/game/s_FocusPause.h"
#include "table/game/s_Game.h"
#include "table/keyboard/s_TableKeys.h"
#include "table/level/s_Level.h"
#include "table/panel/GuiTemplate.h"
#include "table/results/s_Results.h"
#include "table/undo/s_Undo.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

#include <span>
#include <string_view>

namespace {
// Where the table's parts lie, in world units. The deck stack ends left of the centre line and
// the open pile sits just right of it; the row fans out to the right of the pile.
constexpr platform::Vector3 kDeckPosition{0.87f, -3.95f, 0};
constexpr platform::Vector3 kTopCardPlace{1.9f, 0, 0};
constexpr platform::Vector3 kWildRowPosition{5.0f, -3.7f, 0};
// From the first fanned card to the stack, in the deck's own units.
constexpr platform::Vector3 kDeckAreaCentre{-1.77f, 0, 0};
constexpr platform::Vector2 kDeckAreaSize{3.1f, 2.3f};
// Drawn below everything on the table.
constexpr int kBackgroundOrder = -1000;
// Above the table and its panel.
constexpr int kResultsOrder = 4000;
constexpr int kCursorOrder = 5000;
// The keyboard's highlight: above the table and its panel, below the pointer.
constexpr int kHighlightOrder = kCursorOrder - 1;
constexpr platform::Vector3 kComboTextPosition{0, 1.2f, 0};
// A faint warm glow under the pointer; a burning torch makes it flicker brighter.
constexpr float kCursorLightIntensity = 0.15f;

// Green baize lit from above, darker towards the rim, in a dark wooden frame: 1920 x 1080 px,
// the whole design canvas.
constexpr std::string_view kFeltSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="-960 -540 1920 1080">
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

platform::TextLabel* Caption(platform::GameObject& parent, const char* name, platform::Vector3 at, float size,
                             int order)
{
    auto* object = platform::GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    auto* label = object->AddComponent<platform::TextLabel>();
    label->SetFontSize(size);
    label->SetColor({1.0f, 0.9f, 0.55f, 1});
    label->SetSortingOrder(order);
    return label;
}

void BuildResults(platform::GameObject& root, s_Game& game)
{
    using platform::GameObject;
    auto* panelObj = GameObject::Create("Results", &root.transform());
    auto* results = panelObj->AddComponent<s_Results>();
    auto* panel = panelObj->AddComponent<s_Panel>();
    // Only the buttons lead away from the results.
    panel->closeOnCancel = false;
    results->panel = panel;
    auto* shade = GameObject::Create("shadowRend", &panelObj->transform());
    auto* shadeSprite = shade->AddComponent<platform::SpriteRenderer>(WidgetTemplates::ShadowSprite());
    shadeSprite->SetSortingOrder(kResultsOrder - 2);
    panel->shadow = shadeSprite;
    GameObject* content = GameObject::Create("panelTr", &panelObj->transform());
    panel->content = content;
    auto* plate = GameObject::Create("plate", &content->transform());
    plate->AddComponent<platform::SpriteRenderer>(WidgetTemplates::PlateSprite(900, 760))
        ->SetSortingOrder(kResultsOrder - 1);
    const auto label = [content](const char* name, platform::Vector3 at, float size) {
        return WidgetTemplates::MakeLabel(*content, name, at, size, WidgetTemplates::kCaptionColor, kResultsOrder);
    };
    results->captionLevel = label("captionLevel", {0, 3.0f, 0}, 60);
    results->captionMedal = label("captionMedal", {0, 2.2f, 0}, 44);
    results->captionCoins_title = label("captionCoins_title", {-1.6f, 0.2f, 0}, 36);
    results->captionCoins_value = label("captionCoins_value", {1.6f, 0.2f, 0}, 36);
    results->captionMana_title = label("captionMana_title", {-1.6f, -0.5f, 0}, 36);
    results->captionMana_value = label("captionMana_value", {1.6f, -0.5f, 0}, 36);
    results->captionCards_title = label("captionCards_title", {-1.6f, -1.2f, 0}, 36);
    results->captionCards_value = label("captionCards_value", {1.6f, -1.2f, 0}, 36);
    for (std::size_t i = 0; i < results->stars.size(); ++i)
        results->stars[i] = WidgetTemplates::MakeLabel(*content, "star",
                                                       {-1.4f + 1.4f * static_cast<float>(i), 1.2f, 0}, 96,
                                                       {1.0f, 0.8f, 0.25f, 1}, kResultsOrder, "\u2605");
    const auto button = [&](const char* name, float x, const txt_Button& text, void (s_Results::*action)()) {
        s_Button* made = WidgetTemplates::MakeButton(*panelObj, *content, name, {x, -2.6f, 0}, {2.6f, 0.8f}, text,
                                                     kResultsOrder);
        made->onClick.push_back([results, action] { (results->*action)(); });
        return made;
    };
    results->buttonReplay = button("buttonReplay", -3, s_TextData::results_buttonReplay, &s_Results::Replay);
    results->buttonContinue = button("buttonContinue", 0, s_TextData::results_buttonContinue, &s_Results::Continue);
    results->buttonMap = button("buttonMap", 3, s_TextData::results_buttonMap, &s_Results::Map);
    game.sResults = results;
    panelObj->SetActive(false);
}

// The banner pops up over the table and settles; the end of its clip stops it.
void BuildComboText(platform::GameObject& root, s_Game& game)
{
    auto* bannerObj = platform::GameObject::Create("ComboText", &root.transform());
    bannerObj->transform().SetLocalPosition(kComboTextPosition);
    auto* banner = bannerObj->AddComponent<s_ComboText>();
    banner->txt = Caption(*bannerObj, "txt", {}, 80, kResultsOrder);
    banner->txt->SetText("Combo!");
    auto* anim = bannerObj->AddComponent<platform::Animation>();
    anim->SetPlayAutomatically(false);
    auto clip = std::make_shared<platform::AnimationClip>("comboText_show_0", 1.2f);
    for (auto axis : {platform::AnimatedProperty::ScaleX, platform::AnimatedProperty::ScaleY})
        clip->Track("", axis, platform::AnimationCurve{{0, 0.3f}, {0.25f, 1.15f}, {0.45f, 1}, {1.2f, 1}});
    clip->Track("txt", platform::AnimatedProperty::Alpha,
                platform::AnimationCurve{{0, 0}, {0.2f, 1}, {0.9f, 1}, {1.2f, 0}});
    clip->Event(1.2f, "Stop");
    anim->AddClip(std::move(clip));
    banner->anim = anim;
    bannerObj->SetActive(false);
    game.sComboText = banner;
}

void BuildShuffleEffect(platform::GameObject& root, s_Game& game)
{
    auto* effect = platform::GameObject::Create("shuffleEffect", &root.transform());
    game.shuffleTr = &effect->transform();
    game.shuffleAlpha = effect->AddComponent<s_Alpha>();
    effect->SetActive(false);
}

// The keyboard's highlight over what the table can take, and the timed difficulty's pause while
// the window is in the background.
void BuildTableKeys(platform::GameObject& root)
{
    auto* keysObj = platform::GameObject::Create("TableKeys", &root.transform());
    auto* keys = keysObj->AddComponent<s_TableKeys>();
    keysObj->AddComponent<s_FocusPause>();
    auto* ring = platform::GameObject::Create("ring", &keysObj->transform());
    ring->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get("ui/focus_ring"))
        ->SetSortingOrder(kHighlightOrder);
    keys->ring = ring;
}

// The tools the pointer can hold, and the light that follows it; the game's own pointer is the
// common object's.
void BuildCursor(platform::GameObject& root)
{
    auto* cursorObj = platform::GameObject::Create("Cursor", &root.transform());
    auto* cursor = cursorObj->AddComponent<s_Cursor>();
    cursor->tr = &cursorObj->transform();
    auto* held = platform::GameObject::Create("pickedObjects", &cursorObj->transform());
    cursor->pickedObjects = &held->transform();
    const auto tool = [&](const char* art) {
        auto* object = platform::GameObject::Create(art, &held->transform());
        object->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get(std::string("tools/") + art))
            ->SetSortingOrder(kCursorOrder);
        object->SetActive(false);
        return &object->transform();
    };
    cursor->pickedKeyTr = tool("held_key");
    cursor->pickedTorchTr = tool("held_torch");
    cursor->pickedFireTr = tool("held_fire");
    cursor->pickedBurningTorch = tool("held_burning_torch");
    cursor->pickedAsteroid = tool("held_asteroid");
    cursor->pickedWaterTr = tool("held_water");
    cursor->pickedScytheTr = tool("held_scythe");
    cursor->pickedLampTr = tool("held_lamp");

    auto* lightObj = platform::GameObject::Create("CursorLight", &root.transform());
    auto* light = lightObj->AddComponent<s_CursorLight>();
    light->tr = &lightObj->transform();
    auto* glow = lightObj->AddComponent<platform::PointLight>();
    glow->SetColor({1.0f, 0.75f, 0.4f, 1});
    glow->SetIntensity(kCursorLightIntensity);
    glow->SetRange(2.5f);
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

    // The deck's hit area covers the stack; the cards in it take no clicks of their own.
    auto* deckArea = platform::GameObject::Create("deckArea", &deckObj->transform());
    deckArea->SetTag(std::string(Tags::Deck));
    deckArea->transform().SetLocalPosition(kDeckAreaCentre);
    deckArea->AddComponent<platform::BoxCollider2D>()->size = kDeckAreaSize;

    BuildGui(root, *game);
    game->sUndo = root.AddComponent<s_Undo>();
    BuildResults(root, *game);
    // The panel's shop and wild-card shop buttons open it over the paused table.
    MakeShopPanel(root.transform());
    BuildComboText(root, *game);
    BuildShuffleEffect(root, *game);
    BuildCursor(root);
    BuildTableKeys(root);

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
