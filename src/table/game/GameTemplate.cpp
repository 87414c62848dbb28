#include "table/game/GameTemplate.h"

#include "campaign/shop/ShopTemplate.h"
#include "core/Tags.h"
#include "platform/anim/Animation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/PointLight.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "presentation/s_Alpha.h"
#include "table/cursor/s_Cursor.h"
#include "table/cursor/s_CursorLight.h"
#include "table/deck/s_Deck.h"
#include "table/deck/s_WildCards.h"
#include "table/game/TableLook.h"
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
constexpr float kShadowScale = 40;
constexpr int kCursorOrder = 5000;
// The keyboard's highlight: above the table and its panel, below the pointer.
constexpr int kHighlightOrder = kCursorOrder - 1;
constexpr platform::Vector3 kComboTextPosition{0, 1.2f, 0};
// A faint warm glow under the pointer; a burning torch makes it flicker brighter.
constexpr float kCursorLightIntensity = 0.15f;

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

// The burst a landing star gives off, emitted by the results; nothing plays on its own.
void StarBurst(platform::GameObject& star)
{
    auto* object = platform::GameObject::Create("Fx", &star.transform());
    auto* fx = object->AddComponent<platform::ParticleSystem>();
    auto& settings = fx->settings();
    settings.playOnAwake = false;
    settings.looping = false;
    settings.rate = 0;
    settings.radius = 0.25f;
    settings.lifetimeMin = 0.4f;
    settings.lifetimeMax = 1.0f;
    settings.speedMin = 1.0f;
    settings.speedMax = 3.5f;
    settings.sizeMin = 0.05f;
    settings.sizeMax = 0.13f;
    settings.endSize = 0.2f;
    settings.gravity = 2;
    settings.startColor = {1.0f, 0.9f, 0.5f, 1};
    settings.endColor = {1.0f, 0.7f, 0.2f, 0};
    settings.sprite = platform::SpriteLibrary::Get("fx/spark");
    fx->SetSortingOrder(kResultsOrder + 1);
}

void BuildResults(platform::GameObject& root, s_Game& game)
{
    using platform::GameObject;
    auto* panelObj = GameObject::Create("Results", &root.transform());
    auto* results = panelObj->AddComponent<s_Results>();
    auto* panel = panelObj->AddComponent<s_Panel>();
    // Only the buttons lead away from the results, and the results move themselves.
    panel->closeOnCancel = false;
    panel->closeOnClickOutside = false;
    panel->ownerMoves = true;
    results->panel = panel;
    auto* shade = GameObject::Create("shadowRend", &panelObj->transform());
    // A small dark rectangle, stretched over any screen's shape.
    shade->transform().SetLocalScale({kShadowScale, kShadowScale, 1});
    auto* shadeSprite = shade->AddComponent<platform::SpriteRenderer>(WidgetTemplates::ShadowSprite());
    shadeSprite->SetSortingOrder(kResultsOrder - 2);
    shadeSprite->SetColor({1, 1, 1, 0.6f});
    results->shadowRend = shadeSprite;
    GameObject* content = GameObject::Create("panelTr", &panelObj->transform());
    content->transform().SetLocalPosition({0, s_Results::kRestY, 0});
    panel->content = content;
    results->panelTr = &content->transform();
    results->alpha = content->AddComponent<s_Alpha>();
    // The layout is about the plate's middle, which stands at the screen's middle at rest.
    const auto at = [](float x, float y) { return platform::Vector3{x, y - s_Results::kRestY, 0}; };
    auto* plate = GameObject::Create("plate", &content->transform());
    plate->transform().SetLocalPosition(at(0, 0));
    plate->AddComponent<platform::SpriteRenderer>(WidgetTemplates::PlateSprite(900, 760))
        ->SetSortingOrder(kResultsOrder - 1);
    const auto label = [content](const char* name, platform::Vector3 place, float size) {
        return WidgetTemplates::MakeLabel(*content, name, place, size, WidgetTemplates::kCaptionColor, kResultsOrder);
    };
    // Titles end at the middle line, values start just right of it.
    const auto title = [&](const char* name, float y) {
        platform::TextLabel* made = label(name, at(-0.2f, y), 36);
        made->SetAlignment(platform::TextAlignment::MiddleRight);
        return made;
    };
    const auto value = [&](const char* name, float y) {
        platform::TextLabel* made = label(name, at(0.2f, y), 36);
        made->SetAlignment(platform::TextAlignment::MiddleLeft);
        return made;
    };
    results->captionLevel = label("captionLevel", at(0, 3.0f), 60);
    results->captionMedal = label("captionMedal", at(0, 2.2f), 44);
    results->captionCoins_title = title("captionCoins_title", 0.2f);
    results->captionCoins_value = value("captionCoins_value", 0.2f);
    results->captionMana_title = title("captionMana_title", -0.5f);
    results->captionMana_value = value("captionMana_value", -0.5f);
    results->captionCards_title = title("captionCards_title", -1.2f);
    results->captionCards_value = value("captionCards_value", -1.2f);
    results->captionSaveFailed = WidgetTemplates::MakeLabel(*content, "captionSaveFailed", at(0, -3.3f), 28,
                                                            {1.0f, 0.55f, 0.45f, 1}, kResultsOrder);
    results->captionSaveFailed->gameObject().SetActive(false);
    // The coin's picture stands right of its place, which the results put near the line's end.
    auto* coinObj = GameObject::Create("smallCoinTr", &content->transform());
    coinObj->transform().SetLocalPosition(at(2.4f, -1.2f));
    auto* coinPicture = GameObject::Create("coin", &coinObj->transform());
    coinPicture->transform().SetLocalPosition({0.62f, 0, 0});
    coinPicture->transform().SetLocalScale({0.6f, 0.6f, 1});
    coinPicture->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get("fx/coin"))
        ->SetSortingOrder(kResultsOrder);
    results->smallCoinTr = &coinObj->transform();
    for (std::size_t i = 0; i < results->stars.size(); ++i) {
        auto* star = GameObject::Create("star", &content->transform());
        star->transform().SetLocalPosition(at(-1.5f + 1.5f * static_cast<float>(i), 1.2f));
        star->transform().SetLocalScale({3.2f, 3.2f, 1});
        auto* sprite = star->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get("map/star_full"));
        sprite->SetSortingOrder(kResultsOrder);
        StarBurst(*star);
        results->stars[i] = sprite;
    }
    const auto button = [&](const char* name, float x, const txt_Button& text, void (s_Results::*action)()) {
        s_Button* made = WidgetTemplates::MakeButton(*panelObj, *content, name, at(x, -2.6f), {2.6f, 0.8f}, text,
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

void Build(platform::GameObject& root, int location)
{
    auto* game = root.AddComponent<s_Game>();

    auto* background = platform::GameObject::Create("background", &root.transform());
    auto* felt = background->AddComponent<platform::SpriteRenderer>(TableLook::Felt(location));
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

platform::Template MakeGameTemplate(int iLocation)
{
    return platform::Template("Game", [iLocation](platform::GameObject& root) { Build(root, iLocation); });
}
