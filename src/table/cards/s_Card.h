#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "table/cards/TCardInfo.h"
#include "table/cards/TCardTemplate.h"

#include <cstdint>
#include <vector>

// Where the top-left corner marks sit, from the card centre at card scale 1; the bottom-right
// ones mirror them. The large marks of the readability option grow down the corner column,
// which pips and pictures leave free, rather than across it.
struct TCornerLayout {
    platform::Vector2 number;
    platform::Vector2 suit;
    float suitScale;
    // Court cards have room for a larger suit beside their picture.
    float courtSuitScale;
};

// A card object: its value, where it lies, and the drawing of that state (paper, corner marks,
// pips or picture, back, obstacle overlays, the flip between back and face).
class s_Card : public platform::Component {
public:
    template <class T>
    using Ref = platform::Ref<T>;
    using Renderer = Ref<platform::SpriteRenderer>;
    using Object = Ref<platform::GameObject>;

    static constexpr TCornerLayout kCorners{{-0.62f, 0.82f}, {-0.62f, 0.46f}, 0.5f, 0.6f};
    static constexpr TCornerLayout kLargeCorners{{-0.62f, 0.74f}, {-0.64f, 0.26f}, 0.6f, 0.72f};

    std::int32_t z = 0;
    TCardInfo cardInfo;
    TCardStatus status = TCardStatus::Closed;
    bool forceRotated = false;
    std::int32_t money = 0;
    std::int32_t mana = 0;

    // Visual parts, wired by the card template.
    Ref<platform::SortingGroup> sortingGroup;
    Ref<platform::Transform> cardTr;
    Renderer paper;
    Renderer cornerTop_suit;
    Renderer cornerTop_num;
    Renderer cornerBottom_suit;
    Renderer cornerBottom_num;
    std::vector<Renderer> suitsBigRend;
    Object frontObj;
    Object backObj;
    Object frontFxObj;
    Renderer backRend;
    Renderer shadowRend;
    Renderer iconRend;
    Renderer lightOnRend;
    Renderer backLightFx;
    platform::Color backManaLight{0.373f, 0.722f, 1.0f, 1};
    platform::Color backCoinsLight{1.0f, 0.788f, 0.29f, 1};
    Renderer freezedRend_front;
    Renderer freezedRend_back;
    std::vector<Object> blockedPlanks;
    std::vector<Object> tiedWithRopes;
    std::vector<Object> lockedObjs;
    std::vector<Object> wallObjs;
    Object burnedObj;
    Object burnedObj_back;
    Object armorObj;
    std::vector<Object> armorSuits;
    std::vector<platform::SpritePtr> wallsSprites;
    Renderer webRend;
    Renderer rootedRend;
    Renderer mistRend_front;
    Renderer mistRend_back;

    bool isRotating = false;
    bool isTurnedOver = false;
    bool fixedCard = false;
    platform::RoutineHandle mistAnimRoutine;

    // Suit and number unless fixedCard, and always the kind; the obstacles are not taken.
    void AssignCardInfo(TCardInfo iCardInfo);
    // Brings every visual in line with the state.
    void UpdateCard();
    // The profile's card back (backKind) on the back.
    void RedrawBack();
    // The corner marks and pips as the readability settings say (s_SaveData's largeMarks and
    // fourColour).
    void RedrawMarks();
    // The colour this card's marks take under the current settings.
    TMarkColour MarkColour() const;
    void UpdateZ();
    void UpdateZ(int iZ);
    // Wild-row slot i draws at order i - 200.
    void UpdateWildIndex(int iIndex);
    // Whether the deal gives this card a value from the shuffled deck.
    bool ForNumberGeneration() const;

    void RotateInstant(TCardStatus iStatus, bool iForced);
    // Timed flips; they run as routines of the group object, so they end with the group.
    platform::Routine iRotate(bool iForced);
    platform::Routine iBackRotate();

    platform::Routine IWrap();
    platform::Routine IRoot();
    platform::Routine IMist();
    platform::Routine IUnRoot();
    platform::Routine IUnMist();

    void UpdateSuit();
    void UpdateNumber();
    void UpdateShadowed();
    // Turns the stones below the wall object's "walls" child and gives each a random stone.
    void RandomizeWall(platform::GameObject& obj);

    // Shows or hides a part's object; a missing part is skipped.
    static void Show(const Object& part, bool shown);
    static void Show(const Renderer& part, bool shown);

    bool Shadow() const { return shadow; }
    void SetShadow(bool value);

protected:
    // Face up or face down at once.
    void ShowFace(bool face);
    // The body's turn during a flip, and the parts that turn with it back at rest.
    void TurnBody(platform::Quaternion rotation);
    void SettleBody();
    std::vector<Renderer> MistOverlays() const { return {mistRend_front, mistRend_back}; }

private:
    bool shadow = true;
};
