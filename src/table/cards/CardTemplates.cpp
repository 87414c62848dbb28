/*
 * Assembles playing cards from scene objects and collects their art. BuildCard makes a root for
 * the parts that stay put, such as shadow and glow, and under it a body that turns, holding the
 * front, the back and, for level cards, the obstacles. It stores handles to the parts in the
 * s_LevelCard, through which they can be shown and redrawn, and what depends on a card's state
 * starts hidden. MakeCardSet and MakeBacks return the pictures in tables indexed by number, suit
 * and colour, and the two template functions wrap BuildCard.
 */
#include "table/cards/CardTemplates.h"

#include "core/Tags.h"
#include "core/s_Const.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "table/cards/s_LevelCard.h"
#include "table/obstacles/ObstacleTemplates.h"

#include <array>
#include <string>

using platform::GameObject;
using platform::SpriteLibrary;
using platform::SpritePtr;
using platform::SpriteRenderer;
using platform::Transform;
using platform::Vector3;

namespace {

// A key is both the suit's index and the ending of its art names, so the order must not change.
const char* const kSuitKeys[] = {"0", "1", "2", "3"};
// The art's names of the mark colours, in TMarkColour's order.
constexpr std::array<const char*, 4> kMarkColourKeys{"black", "red", "green", "blue"};

SpritePtr Art(const std::string& name)
{
    return SpriteLibrary::Get(name);
}

// Drawing orders inside the card. Everything that lies on the card sits above the back's
// order during a flip (100), so obstacles show on both sides.
namespace order {
constexpr int shadow = -2, glow = -1, paper = 0, pips = 1, corners = 2;
// The numbers rise in the order the layers cover each other: a wall's stones at 104 lie between
// its mortar at 103 and its strength picture at 105.
constexpr int wallBack = 103, stones = 104, wallFront = 105, ice = 106, planks = 107, ropes = 108;
constexpr int locks = 109, shackles = 110, armor = 111, plates = 112, web = 113, roots = 114;
constexpr int mist = 115, fire = 116, light = 117;
// The glow of a card that carries coins or mana lies under every card, on the felt: drawn with
// its card it would wash over the neighbours and the cards lying on it.
constexpr int underCards = -500;
} // namespace order

// The position is local to the parent, so a part stays in place on the card wherever the card
// goes.
GameObject& Child(Transform& parent, const char* name, Vector3 at = {}, bool active = true)
{
    GameObject* object = GameObject::Create(name, &parent);
    object->transform().SetLocalPosition(at);
    object->SetActive(active);
    return *object;
}

// The sprite may be null: pips, icon and corner marks are created without a picture, since it
// depends on the card's value.
SpriteRenderer* Sprite(Transform& parent, const char* name, const SpritePtr& sprite, int sortingOrder, Vector3 at = {},
                       bool active = true)
{
    auto* renderer = Child(parent, name, at, active).AddComponent<SpriteRenderer>(sprite);
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

// One overlay object per count, hidden until the card carries that many.
std::vector<s_Card::Object> Overlays(Transform& parent, const char* name, const std::string& art, int count,
                                     int sortingOrder)
{
    // The art is numbered from 0, so three planks load plank_0 to plank_2, and the entry at k
    // stands for k + 1 planks.
    std::vector<s_Card::Object> objects;
    for (int k = 0; k < count; ++k)
        objects.emplace_back(
            &Sprite(parent, name, Art(art + std::to_string(k)), sortingOrder, {}, false)->gameObject());
    return objects;
}

// The wall of one strength: mortar, a course of stones under "walls", and what the strength adds.
GameObject& Wall(Transform& body, int strength, const SpritePtr& stone)
{
    // Only the wall object itself is switched off. Its parts stay active below it, so one switch
    // shows the whole wall.
    GameObject& wall = Child(body, "wall", {}, false);
    Sprite(wall.transform(), "mortar", Art("overlays/wall_back"), order::wallBack);
    GameObject& stones = Child(wall.transform(), "walls");
    // Five rows 0.42 apart, laid like bricks: the even rows hold three stones and the odd rows
    // two, shifted by half the 0.52 spacing. That makes 3 + 2 + 3 + 2 + 3 = 13 stones.
    const float rows[] = {0.84f, 0.42f, 0, -0.42f, -0.84f};
    for (int row = 0; row < 5; ++row) {
        const bool wide = row % 2 == 0;
        for (const float x : wide ? std::vector<float>{-0.52f, 0, 0.52f} : std::vector<float>{-0.26f, 0.26f})
            Sprite(stones.transform(), "stone", stone, order::stones, {x, rows[row], 0});
    }
    // Strength counts from 1 in the art names, unlike the overlays, which count from 0.
    Sprite(wall.transform(), "strength", Art("overlays/wall_" + std::to_string(strength)), order::wallFront);
    return wall;
}

// Walls, planks, ropes, locks, armour, web and roots, lying on the body so they show on both sides.
void AddTableObstacles(s_LevelCard& card, Transform& body)
{
    // The stone pictures have to be loaded before the walls, which are built with the first of
    // them.
    for (int k = 0; k < 6; ++k) card.wallsSprites.push_back(Art("overlays/stone_" + std::to_string(k)));
    // A wall of strength s ends up at index s - 1 of wallObjs.
    for (int strength = 1; strength <= s_Const::maxWall; ++strength)
        card.wallObjs.emplace_back(&Wall(body, strength, card.wallsSprites.front()));
    card.blockedPlanks = Overlays(body, "plank", "overlays/plank_", s_Const::maxPlanks, order::planks);
    card.tiedWithRopes = Overlays(body, "rope", "overlays/rope_", s_Const::maxRopes, order::ropes);
    card.lockedObjs = Overlays(body, "lock", "overlays/lock_", s_Const::maxLocks, order::locks);
    // Each shackle hangs on its own lock, so it appears and disappears with it, yet it is a
    // separate object that can move by itself.
    for (std::size_t k = 0; k < card.lockedObjs.size(); ++k)
        Sprite(card.lockedObjs[k]->transform(), "shackle", Art("overlays/lock_shackle_" + std::to_string(k)),
               order::shackles);

    auto* armor = Sprite(body, "armor", Art("overlays/armor"), order::armor, {}, false);
    card.armorObj = &armor->gameObject();
    // The plates are pushed in suit order, so a suit's number finds its plate. They are active
    // themselves and stay unseen while the armour above them is off.
    for (const char* suit : kSuitKeys)
        card.armorSuits.emplace_back(
            &Sprite(armor->transform(), "plate", Art(std::string("overlays/armor_plate_") + suit), order::plates)
                 ->gameObject());
    card.webRend = Sprite(body, "web", Art("overlays/web"), order::web, {}, false);
    card.rootedRend = Sprite(body, "roots", Art("overlays/roots"), order::roots, {}, false);
}

// Deck and row cards never carry the table's obstacles, so they are built without them.
void BuildCard(GameObject& root, TCardStatus status, bool tableObstacles)
{
    // The component comes first because the steps below fill its fields. Those fields are how the
    // card reaches its parts, so a new part needs a handle here as well as an object.
    root.SetTag(std::string(Tags::Card));
    auto* card = root.AddComponent<s_LevelCard>();
    card->status = status;
    // The group keeps the card together when drawn, so the orders above are compared within one
    // card and neighbouring cards do not mix their layers.
    card->sortingGroup = root.AddComponent<platform::SortingGroup>();
    auto* box = root.AddComponent<platform::BoxCollider2D>();
    box->size = {1.6f, 2.24f};
    // The collider starts off, so a new card cannot be hit until it is enabled.
    box->SetEnabled(false);
    card->collide = box;
    Transform& tr = root.transform();

    card->shadowRend = Sprite(tr, "shadow", Art("cards/shadow"), order::shadow, {0.04f, -0.06f, 0});
    card->backLightFx = Sprite(tr, "backLight", Art("cards/back_glow"), order::glow, {}, false);
    // The glow gets a group of its own that sorts at the root. Inside the card's group, its order
    // of -500 would put it beneath this card's other parts only.
    auto* glowLayer = card->backLightFx->gameObject().AddComponent<platform::SortingGroup>();
    glowLayer->SetSortAtRoot(true);
    glowLayer->SetSortingOrder(order::underCards);

    // What hangs on the body turns with a flip. Shadow, glow, front effects and light hang on the
    // root instead and keep still.
    Transform& body = Child(tr, "card").transform();
    card->cardTr = &body;

    // The front starts hidden and the back shown, so a card is built face down, in keeping with
    // the closed status both templates give it.
    GameObject& front = Child(body, "front", {}, false);
    card->frontObj = &front;
    Transform& face = front.transform();
    card->paper = Sprite(face, "paper", Art("cards/paper_default"), order::paper);
    // Ten pips are made in advance, and a card shows as many as its number needs instead of
    // creating objects at each redraw.
    for (int k = 0; k < 10; ++k) {
        auto* pip = Sprite(face, "pip", nullptr, order::pips, {}, false);
        pip->transform().SetLocalScale({0.62f, 0.62f, 0.62f});
        card->suitsBigRend.emplace_back(pip);
    }
    card->iconRend = Sprite(face, "icon", nullptr, order::pips, {}, false);
    // The card places its corner marks by the readability settings as it draws them.
    card->cornerTop_num = Sprite(face, "cornerTop_num", nullptr, order::corners, {});
    card->cornerTop_suit = Sprite(face, "cornerTop_suit", nullptr, order::corners, {});
    card->cornerBottom_num = Sprite(face, "cornerBottom_num", nullptr, order::corners, {});
    card->cornerBottom_suit = Sprite(face, "cornerBottom_suit", nullptr, order::corners, {});
    // Ice and mist exist once per side, as children of front and back, so hiding a side hides its
    // copy too. Turning the effect on or off therefore means setting both.
    card->freezedRend_front = Sprite(face, "ice", Art("overlays/ice_front"), order::ice, {}, false);
    card->mistRend_front = Sprite(face, "mist", Art("overlays/mist_front"), order::mist, {}, false);

    // The back is turned half round inside the body, so it reads the right way when the body
    // has turned the face away.
    GameObject& back = Child(body, "back");
    back.transform().SetLocalEulerAngles({0, 180, 0});
    card->backObj = &back;
    auto* backRend = back.AddComponent<SpriteRenderer>(Art("cards/back_0"));
    backRend->SetSortingOrder(order::paper);
    card->backRend = backRend;
    card->freezedRend_back = Sprite(back.transform(), "ice", Art("overlays/ice_back"), order::ice, {}, false);
    card->mistRend_back = Sprite(back.transform(), "mist", Art("overlays/mist_back"), order::mist, {}, false);
    card->burnedObj_back =
        &Sprite(back.transform(), "fire", Art("overlays/fire_back"), order::fire, {}, false)->gameObject();

    // Two switches guard the front's fire, this holder and the fire object in it, and both must be
    // on for it to show. The holder hangs on the root, so it does not turn with the body.
    GameObject& frontFx = Child(tr, "frontFx", {}, false);
    card->frontFxObj = &frontFx;
    card->burnedObj =
        &Sprite(frontFx.transform(), "fire", Art("overlays/fire_front"), order::fire, {}, false)->gameObject();

    // A card built without obstacles has empty wall, plank, rope and lock lists and unset armour,
    // web and root handles, so code that handles deck cards must not index or follow them
    // unchecked.
    if (tableObstacles) {
        AddTableObstacles(*card, body);
        // The clips are added last, when the objects of the card already exist.
        AddObstacleClips(*card);
    }

    auto* light = Sprite(tr, "lightOn", Art("cards/light_on"), order::light, {}, false);
    // The light is both inactive and fully transparent, so switching it on shows nothing until its
    // alpha is raised.
    light->SetAlpha(0);
    card->lightOnRend = light;
}

} // namespace

// Makes no scene objects: the result is a set of shared pictures that cards can pick from when
// they are redrawn.
TCardTemplate MakeCardSet()
{
    TCardTemplate set;
    set.paperDefault = Art("cards/paper_default");
    set.paperWild_0 = Art("cards/paper_wild_0");
    set.paperWild_1 = Art("cards/paper_wild_1");
    set.paperSpecial_0 = Art("cards/paper_special_0");
    set.paperSpecial_1 = Art("cards/paper_special_1");
    // Numbers run from 2 to 15 and are stored from index 0, so 2 is at 0, 10 at 8 and 15, the
    // joker, at 13. Whoever reads these tables has to subtract 2 as well.
    for (int n = 2; n <= 15; ++n) {
        const auto i = static_cast<std::size_t>(n - 2);
        const std::string number = std::to_string(n);
        set.numbersBlackTop[i] = Art("cards/num_black_top_" + number);
        set.numbersBlackBottom[i] = Art("cards/num_black_bottom_" + number);
        set.numbersRedTop[i] = Art("cards/num_red_top_" + number);
        set.numbersRedBottom[i] = Art("cards/num_red_bottom_" + number);
        set.numbersGreenTop[i] = Art("cards/num_green_top_" + number);
        set.numbersGreenBottom[i] = Art("cards/num_green_bottom_" + number);
        set.numbersBlueTop[i] = Art("cards/num_blue_top_" + number);
        set.numbersBlueBottom[i] = Art("cards/num_blue_bottom_" + number);
        // The large marks are indexed by colour first and number second: the red 10 loads
        // num_large_red_top_10 into [1][8].
        for (std::size_t colour = 0; colour < kMarkColourKeys.size(); ++colour) {
            const std::string large = std::string("cards/num_large_") + kMarkColourKeys[colour];
            set.numbersLargeTop[colour][i] = Art(large + "_top_" + number);
            set.numbersLargeBottom[colour][i] = Art(large + "_bottom_" + number);
        }
    }
    for (std::size_t s = 0; s < 4; ++s) {
        const std::string suit = kSuitKeys[s];
        set.suitsTop[s] = Art("cards/suit_top_" + suit);
        set.suitsBottom[s] = Art("cards/suit_bottom_" + suit);
        // In the four-colour deck only suits 1 and 2 have art of their own. Suits 0 and 3 reuse
        // their ordinary pictures, which is why suitsTop and suitsBottom are filled first.
        const bool ownFourColour = s == 1 || s == 2;
        set.suitsFourTop[s] = ownFourColour ? Art("cards/suit4_top_" + suit) : set.suitsTop[s];
        set.suitsFourBottom[s] = ownFourColour ? Art("cards/suit4_bottom_" + suit) : set.suitsBottom[s];
        for (std::size_t i = 0; i < 5; ++i) {
            // Pictures for the numbers 11 to 15 are stored at 0 to 4, so icon_14_2 becomes
            // icons[3].suits[2].
            set.icons[i].suits[s] = Art("cards/icon_" + std::to_string(11 + i) + "_" + suit);
            // Wild art does not differ by suit. The same picture goes in all four places, so a
            // lookup by suit works as it does for the plain icons, and the last row, number 15,
            // takes the joker.
            set.wildIcons[i].suits[s] = Art(i == 4 ? "cards/wild_joker" : "cards/wild_emblem");
        }
        // This must follow the loop above, because suits without four-colour art fall back on
        // icons[3], the picture of number 14.
        set.acesFour[s] = ownFourColour ? Art("cards/icon4_14_" + suit) : set.icons[3].suits[s];
    }
    set.axeIcon = Art("cards/tool_axe");
    set.keyIcon = Art("cards/tool_key");
    set.torchIcon = Art("cards/tool_torch");
    set.fireIcon = Art("cards/tool_fire");
    set.hummerIcon = Art("cards/tool_hammer");
    set.waterIcon = Art("cards/tool_water");
    set.scytheIcon = Art("cards/tool_scythe");
    set.scissorsIcon = Art("cards/tool_scissors");
    set.lampIcon = Art("cards/tool_lamp");
    return set;
}

// The position in the list is the number in the art's name, so a back's index must stay below
// s_Const::backsCount. BuildCard itself starts every card with back 0.
std::vector<SpritePtr> MakeBacks()
{
    std::vector<SpritePtr> backs;
    for (int k = 0; k < s_Const::backsCount; ++k) backs.push_back(Art("cards/back_" + std::to_string(k)));
    return backs;
}

// A card for the level's layout, closed at first and built with the obstacle objects and their
// clips, whether or not it will carry any.
platform::Template MakeLevelCardTemplate()
{
    return {"levelCard", [](GameObject& root) { BuildCard(root, TCardStatus::Closed, true); }};
}

// The lighter card for deck and row. It differs from the level card in its starting status and in
// lacking the obstacle parts, while ice, mist and fire are still there.
platform::Template MakeDeckCardTemplate()
{
    return {"deckCard", [](GameObject& root) { BuildCard(root, TCardStatus::DeckClosed, false); }};
}
