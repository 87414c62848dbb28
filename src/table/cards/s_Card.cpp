/*
 * Turns a card's cardInfo and status into what is seen: paper, corner marks, pips or icon,
 * obstacle overlays, wall stones, shadow and the side facing the player. UpdateCard is the full
 * redraw; it settles the suit before the number, sets the overlays and then snaps the body to its
 * side through RotateInstant. The routines animate the same parts frame by frame, hold a Ref to
 * the card and check it after each wait, since the card may be destroyed meanwhile. Turning shares
 * status, forceRotated, isTurnedOver and isRotating between the instant and the animated paths.
 * Missing renderers, objects or templates are skipped, so a card with fewer parts still draws.
 */
#include "table/cards/s_Card.h"

#include "campaign/awards/s_Awards.h"
#include "core/s_Const.h"
#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/cards/s_Templates.h"
#include "table/level/s_Level.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

using platform::GameObject;
using platform::Quaternion;
using platform::Ref;
using platform::SpriteRenderer;
using platform::Transform;

namespace {

// An empty ref gives null, which Show and Shown treat as nothing to do.
platform::GameObject* ObjectOf(const Ref<GameObject>& ref)
{
    return ref.get();
}
// The ref is tested first because the game object is reached through the renderer.
platform::GameObject* ObjectOf(const Ref<SpriteRenderer>& ref)
{
    return ref ? &ref->gameObject() : nullptr;
}

// Reads the object's own active flag, so a part under an inactive parent can still count as shown.
template <class R>
bool Shown(const R& part)
{
    auto* object = ObjectOf(part);
    return object && object->activeSelf();
}

void SetSprite(const Ref<SpriteRenderer>& renderer, const platform::SpritePtr& sprite)
{
    if (auto* r = renderer.get()) r->SetSprite(sprite);
}

// Bounds-checked lookup. The sign is tested before the cast, as a negative index would become a
// huge unsigned value. With five wild icons, number 15 gives index 4 and a picture, while number 7
// gives -4 and null.
template <class T, std::size_t N>
const T* At(const std::array<T, N>& items, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? &items[static_cast<std::size_t>(index)] : nullptr;
}

// The first card set, or null while there are no templates or the list is empty. Callers then
// return without touching the card.
const TCardTemplate* CardSet()
{
    auto* templates = s_Templates::instance.get();
    return templates && !templates->pCardsSet.empty() ? &templates->pCardsSet.front() : nullptr;
}

// The corner numbers of a colour, for the top corner or the turned bottom one, in the size the
// readability settings ask for.
const std::array<platform::SpritePtr, 14>& NumberSprites(const TCardTemplate& set, TMarkColour colour, bool top)
{
    // The large numbers are indexed by the colour's own value, so the order of TMarkColour must
    // match the order in which those arrays are filled.
    if (s_SaveData::largeMarks) {
        const auto index = static_cast<std::size_t>(colour);
        return top ? set.numbersLargeTop[index] : set.numbersLargeBottom[index];
    }
    switch (colour) {
    case TMarkColour::Red: return top ? set.numbersRedTop : set.numbersRedBottom;
    case TMarkColour::Green: return top ? set.numbersGreenTop : set.numbersGreenBottom;
    case TMarkColour::Blue: return top ? set.numbersBlueTop : set.numbersBlueBottom;
    // Black leaves the switch and takes the return below, which also gives the function a result
    // for a value outside the enum.
    case TMarkColour::Black: break;
    }
    return top ? set.numbersBlackTop : set.numbersBlackBottom;
}

// The two resting poses of the body, half a turn apart about the vertical axis.
const Quaternion kFaceUp = Quaternion::Euler(0, 0, 0);
const Quaternion kFaceDown = Quaternion::Euler(0, 180, 0);

// Runs a routine body once per frame with t going 0..1 at `rate` per second; stops early when
// the card is gone.
template <class Step>
platform::Routine Fade(Ref<s_Card> self, float rate, Step step)
{
    // The clamp makes the last step run with t exactly 1, so a fade ends on its final value
    // whatever the frame time. A rate of 2 takes about half a second. If the card goes first, that
    // last step never comes.
    float t = 0;
    while (self) {
        t = std::min(1.0f, t + platform::Time::deltaTime() * rate);
        step(t);
        if (t >= 1) break;
        co_await platform::EndOfFrame{};
    }
}

} // namespace

void s_Card::Show(const Object& part, bool shown)
{
    if (auto* object = ObjectOf(part)) object->SetActive(shown);
}

void s_Card::Show(const Renderer& part, bool shown)
{
    if (auto* object = ObjectOf(part)) object->SetActive(shown);
}

// Takes over only suit, number and kind; the obstacles in iCardInfo are ignored. A fixedCard keeps
// its own suit and number and accepts just the kind.
void s_Card::AssignCardInfo(TCardInfo iCardInfo)
{
    if (!fixedCard) {
        cardInfo.suit = iCardInfo.suit;
        cardInfo.number = iCardInfo.number;
    }
    cardInfo.kind = iCardInfo.kind;
    UpdateCard();
}

// A backKind outside the list leaves the present back sprite in place.
void s_Card::RedrawBack()
{
    const s_Templates* templates = s_Templates::instance.get();
    if (!templates) return;
    const int back = s_Player::saveData.backKind;
    if (back >= 0 && static_cast<std::size_t>(back) < templates->pBacks.size())
        SetSprite(backRend, templates->pBacks[static_cast<std::size_t>(back)]);
}

// Suit goes first: UpdateSuit clamps the suit and sets it to 0 for a wild card, and UpdateNumber
// picks its colour and icon from that value.
void s_Card::RedrawMarks()
{
    UpdateSuit();
    UpdateNumber();
}

// Suit 1, clubs, gives Black with two colours and Green with four; suit 2, diamonds, gives Red or
// Blue. The clamp keeps the table index valid even before UpdateSuit has corrected the stored
// suit.
TMarkColour s_Card::MarkColour() const
{
    static constexpr TMarkColour kTwoColours[] = {TMarkColour::Black, TMarkColour::Black, TMarkColour::Red,
                                                  TMarkColour::Red};
    static constexpr TMarkColour kFourColours[] = {TMarkColour::Black, TMarkColour::Green, TMarkColour::Blue,
                                                   TMarkColour::Red};
    const auto suit = static_cast<std::size_t>(std::clamp(cardInfo.suit, 0, 3));
    return (s_SaveData::fourColour ? kFourColours : kTwoColours)[suit];
}

void s_Card::UpdateCard()
{
    UpdateZ();
    UpdateSuit();
    UpdateNumber();
    RedrawBack();
    if (auto* levelCard = GetComponent<s_LevelCard>()) levelCard->UpdateBackFx();

    const bool onPile = status == TCardStatus::DeckOpened;
    // On an opened deck card the ice and mist overlays are left exactly as they are, neither shown
    // nor hidden.
    if (!onPile) {
        Show(freezedRend_front, cardInfo.freezed);
        Show(freezedRend_back, cardInfo.freezed);
    }
    // Shows the first `count` objects and hides the rest: a count of 2 with three planks shows
    // planks 0 and 1. Zero hides them all, and a count above the list size shows the whole list.
    const auto showCount = [](const std::vector<Object>& objects, int count) {
        for (std::size_t k = 0; k < objects.size(); ++k) Show(objects[k], static_cast<int>(k) < count);
    };
    showCount(blockedPlanks, cardInfo.blocked);
    showCount(tiedWithRopes, cardInfo.tied);
    showCount(lockedObjs, cardInfo.locked);
    // Unlike the planks, only one wall object shows at a time: wall 3 shows wallObjs[2], and wall
    // 0 matches none. The stones are shuffled only when a hidden wall is about to appear, so later
    // redraws don't change a wall already on view.
    for (std::size_t k = 0; k < wallObjs.size(); ++k) {
        const bool show = static_cast<int>(k) + 1 == cardInfo.wall;
        if (show && !Shown(wallObjs[k]))
            if (auto* wallObj = wallObjs[k].get()) RandomizeWall(*wallObj);
        Show(wallObjs[k], show);
    }

    // Passing forceRotated along keeps a card that was turned by force face up even while its
    // status is Closed.
    RotateInstant(status, forceRotated);

    const TArmor& armor = cardInfo.armor;
    const bool plates[4] = {armor.spades, armor.clubs, armor.diamonds, armor.hearts};
    if (armor.spades || armor.clubs || armor.diamonds || armor.hearts) {
        Show(armorObj, true);
        for (std::size_t k = 0; k < armorSuits.size() && k < 4; ++k) Show(armorSuits[k], plates[k]);
    } else {
        // Without plates only armorObj is switched off; the suit plates keep their own flags until
        // the next card with armour sets them.
        Show(armorObj, false);
    }

    Show(webRend, cardInfo.wrapped);
    Show(rootedRend, cardInfo.rooted > 0);
    if (!onPile) {
        Show(mistRend_front, cardInfo.misted > 0);
        Show(mistRend_back, cardInfo.misted > 0);
    }
    Show(burnedObj, cardInfo.burned);
    Show(burnedObj_back, cardInfo.burned);
}

void s_Card::UpdateZ()
{
    if (auto* group = sortingGroup.get()) group->SetSortingOrder(z);
}

// Stores the order as well as applying it, so a later UpdateCard puts the same z back.
void s_Card::UpdateZ(int iZ)
{
    z = iZ;
    UpdateZ();
}

// Index 3 becomes order -197, so indexes below 200 sort under zero and a higher index lies above a
// lower one.
void s_Card::UpdateWildIndex(int iIndex)
{
    UpdateZ(iIndex - 200);
}

// A wall rules the card out whatever its kind. The accepted kinds are the ones whose corner
// numbers UpdateSuit shows, so the two lists need to stay in step.
bool s_Card::ForNumberGeneration() const
{
    if (cardInfo.wall > 0) return false;
    switch (cardInfo.kind) {
    case TCardKind::Default:
    case TCardKind::Wild:
    case TCardKind::Axe:
    case TCardKind::Scissors: return true;
    default: return false;
    }
}

void s_Card::UpdateSuit()
{
    const TCardTemplate* set = CardSet();
    if (!set) return;
    // The correction is written back to cardInfo, so drawing can change the stored suit. A wild
    // card always ends as suit 0, which gives it black numbers and the first entry of each wild
    // icon set.
    cardInfo.suit = std::clamp(cardInfo.suit, 0, 3);
    if (cardInfo.kind == TCardKind::Wild) cardInfo.suit = 0;
    const auto suit = static_cast<std::size_t>(cardInfo.suit);

    const bool four = s_SaveData::fourColour;
    SetSprite(cornerTop_suit, (four ? set->suitsFourTop : set->suitsTop)[suit]);
    SetSprite(cornerBottom_suit, (four ? set->suitsFourBottom : set->suitsBottom)[suit]);
    const TCornerLayout& layout = s_SaveData::largeMarks ? kLargeCorners : kCorners;
    // Jack, queen and king use their own suit scale. UpdateNumber has not clamped the number yet,
    // but clamping to 2..15 can't move a value into or out of 11..13.
    const bool court = cardInfo.number >= 11 && cardInfo.number <= 13;
    const float markScale = court ? layout.courtSuitScale : layout.suitScale;
    for (const auto* corner : {&cornerTop_suit, &cornerBottom_suit})
        if (auto* r = corner->get()) r->transform().SetLocalScale({markScale, markScale, markScale});
    // The bottom mark sits at the negated position of the top one, so a single layout entry serves
    // both corners.
    if (auto* r = cornerTop_suit.get()) r->transform().SetLocalPosition({layout.suit.x, layout.suit.y, 0});
    if (auto* r = cornerBottom_suit.get()) r->transform().SetLocalPosition({-layout.suit.x, -layout.suit.y, 0});

    const TCardKind kind = cardInfo.kind;
    const bool numbers = kind == TCardKind::Default || kind == TCardKind::Wild || kind == TCardKind::Axe ||
                         kind == TCardKind::Scissors;
    const bool suits = kind == TCardKind::Default;
    Show(cornerTop_suit, suits);
    Show(cornerBottom_suit, suits);
    Show(cornerTop_num, numbers);
    Show(cornerBottom_num, numbers);

    switch (kind) {
    case TCardKind::Default: SetSprite(paper, set->paperDefault); break;
    case TCardKind::Wild: SetSprite(paper, cardInfo.number == 15 ? set->paperWild_1 : set->paperWild_0); break;
    case TCardKind::Axe:
    case TCardKind::Scissors: SetSprite(paper, set->paperSpecial_0); break;
    // A burning torch keeps the paper it already has, just as UpdateNumber leaves its icon alone.
    case TCardKind::BurningTorch: break;
    default: SetSprite(paper, set->paperSpecial_1); break;
    }
}

void s_Card::UpdateNumber()
{
    const TCardTemplate* set = CardSet();
    if (!set) return;
    // Hidden first because the 2 to 10 branch draws pips and never touches the icon again.
    Show(iconRend, false);
    // Also written back to cardInfo; it keeps numberIndex within 0..13 for the fourteen-entry
    // arrays.
    cardInfo.number = std::clamp(cardInfo.number, 2, 15);
    const int number = cardInfo.number;
    const auto suit = static_cast<std::size_t>(std::clamp(cardInfo.suit, 0, 3));
    const auto numberIndex = static_cast<std::size_t>(number - 2);

    SetSprite(cornerTop_num, NumberSprites(*set, MarkColour(), true)[numberIndex]);
    SetSprite(cornerBottom_num, NumberSprites(*set, MarkColour(), false)[numberIndex]);
    const platform::Vector2 corner = (s_SaveData::largeMarks ? kLargeCorners : kCorners).number;
    if (auto* r = cornerTop_num.get()) r->transform().SetLocalPosition({corner.x, corner.y, 0});
    if (auto* r = cornerBottom_num.get()) r->transform().SetLocalPosition({-corner.x, -corner.y, 0});
    const auto& pips = s_SaveData::fourColour ? set->suitsFourTop : set->suitsTop;
    const auto& pipsTurned = s_SaveData::fourColour ? set->suitsFourBottom : set->suitsBottom;

    const auto hidePips = [this] {
        for (const auto& pip : suitsBigRend) Show(pip, false);
    };
    const TCardKind kind = cardInfo.kind;
    if (kind != TCardKind::Default) {
        hidePips();
        // Every special kind shows its icon except a wild card below 15, which shows only its
        // paper and corner numbers.
        Show(iconRend, !(kind == TCardKind::Wild && number != 15));
        const platform::SpritePtr* icon = nullptr;
        switch (kind) {
        case TCardKind::Wild:
            if (const auto* wild = At(set->wildIcons, number - 11)) icon = &wild->suits[suit];
            break;
        case TCardKind::Axe: icon = &set->axeIcon; break;
        case TCardKind::Key: icon = &set->keyIcon; break;
        case TCardKind::Torch: icon = &set->torchIcon; break;
        case TCardKind::Fire: icon = &set->fireIcon; break;
        case TCardKind::Hummer: icon = &set->hummerIcon; break;
        case TCardKind::Water: icon = &set->waterIcon; break;
        case TCardKind::Scythe: icon = &set->scytheIcon; break;
        case TCardKind::Scissors: icon = &set->scissorsIcon; break;
        case TCardKind::Lamp: icon = &set->lampIcon; break;
        default: break; // a burning torch keeps its picture
        }
        if (icon) SetSprite(iconRend, *icon);
        return;
    }
    // Number 7 reads row 5 and places pips 0 to 6, hiding the others. The row size is checked too,
    // so a short row hides the surplus pips instead of reading past its end.
    if (number <= 10) {
        const auto& row = s_Const::cardsSuitsPos[numberIndex];
        for (std::size_t k = 0; k < suitsBigRend.size(); ++k) {
            const bool shown = static_cast<int>(k) < number && k < row.size();
            Show(suitsBigRend[k], shown);
            auto* pip = suitsBigRend[k].get();
            if (!shown || !pip) continue;
            const platform::Vector2 at = row[k];
            pip->transform().SetLocalPosition({0.54f * at.x, 0.50f * at.y, 0});
            // Pips on or above the middle line stand upright, those below it use the turned
            // sprite.
            pip->SetSprite(at.y >= 0 ? pips[suit] : pipsTurned[suit]);
        }
        return;
    }
    hidePips();
    Show(iconRend, true);
    // Here number is 11 to 15, giving icons 0 to 4. Only the ace, icon 3, has a separate picture
    // for the four-colour suits.
    const bool fourColourAce = number == 14 && s_SaveData::fourColour;
    SetSprite(iconRend,
              fourColourAce ? set->acesFour[suit] : set->icons[static_cast<std::size_t>(number - 11)].suits[suit]);
}

// Sets rotation, visible side and isTurnedOver together; isTurnedOver true means the face is up.
void s_Card::ShowFace(bool face)
{
    if (auto* body = cardTr.get()) body->SetLocalRotation(face ? kFaceUp : kFaceDown);
    Show(backObj, !face);
    Show(frontObj, face);
    Show(frontFxObj, face);
    isTurnedOver = face;
}

// forceRotated is only ever raised here, never lowered, and it outranks the status: a Closed card
// with the flag set still shows its face.
void s_Card::RotateInstant(TCardStatus iStatus, bool iForced)
{
    status = iStatus;
    if (iForced) forceRotated = true;
    if (forceRotated || iStatus == TCardStatus::Opened || iStatus == TCardStatus::DeckOpened ||
        iStatus == TCardStatus::WildInDeck)
        ShowFace(true);
    else if (iStatus == TCardStatus::Closed || iStatus == TCardStatus::DeckClosed)
        ShowFace(false);
}

// The back glow and the shadow narrow with the body, and so do the flames of a burned face.
// Glow and shadow are even, so they settle back unturned at the end.
void s_Card::TurnBody(Quaternion rotation)
{
    if (auto* body = cardTr.get()) body->SetLocalRotation(rotation);
    for (const auto* part : {&backLightFx, &shadowRend})
        if (auto* r = part->get()) r->transform().SetLocalRotation(rotation);
    // The flames turn along only on a burned card; otherwise the front effects keep their own
    // rotation.
    if (cardInfo.burned)
        if (auto* fx = frontFxObj.get()) fx->transform().SetLocalRotation(rotation);
}

// Runs after the last frame of a turn. When turning face down the body stays at 180 degrees while
// glow, shadow and front effects return to zero.
void s_Card::SettleBody()
{
    for (const auto* part : {&backLightFx, &shadowRend})
        if (auto* r = part->get()) r->transform().SetLocalRotation(Quaternion::identity());
    if (auto* fx = frontFxObj.get()) fx->transform().SetLocalRotation(Quaternion::identity());
}

// Turns the card face up over several frames. A card already turned by force skips the animation
// but still becomes Opened and informs the level.
platform::Routine s_Card::iRotate(bool iForced)
{
    Ref<s_Card> self(this);
    if (!forceRotated) {
        if (iForced) forceRotated = true;
        Show(backObj, true);
        if (auto* back = backRend.get()) back->SetSortingOrder(100);
        isRotating = true;
        bool faceShown = false;
        float t = 0;
        while (true) {
            t = std::min(1.0f, t + platform::Time::deltaTime() * s_Const::cardRotateSpeed);
            TurnBody(Quaternion::Slerp(kFaceDown, kFaceUp, t));
            // At t = 0.5 the body has turned 90 degrees and stands edge on, so back and front swap
            // where neither can be seen. The flag makes the swap happen once.
            if (!faceShown && t >= 0.5f) {
                faceShown = true;
                Show(backObj, false);
                Show(frontObj, true);
                Show(frontFxObj, true);
            }
            if (t >= 1) break;
            co_await platform::EndOfFrame{};
            // The card may be destroyed during the wait, so no member may be touched before this
            // check.
            if (!self) co_return;
        }
        SettleBody();
        isRotating = false;
    }
    // The status is set before the level is called, so its pass over the cards meets this one as
    // Opened. Only a forced turn also asks for the clickable objects to be worked out again.
    isTurnedOver = true;
    status = TCardStatus::Opened;
    if (auto* level = Table::Level()) {
        level->CollectAllOpenedWildCards();
        if (iForced) level->RecalculateClickableObjects(true);
    }
}

platform::Routine s_Card::iBackRotate()
{
    // A card turned by force goes back to Closed in status only; it stays face up and isTurnedOver
    // is left as it was.
    if (forceRotated) {
        status = TCardStatus::Closed;
        co_return;
    }
    Ref<s_Card> self(this);
    // The mirror of iRotate: the back stays hidden until the body is edge on at t = 0.5, then
    // replaces the front.
    Show(backObj, false);
    isRotating = true;
    bool backShown = false;
    float t = 0;
    while (true) {
        t = std::min(1.0f, t + platform::Time::deltaTime() * s_Const::cardRotateSpeed);
        TurnBody(Quaternion::Slerp(kFaceUp, kFaceDown, t));
        if (!backShown && t >= 0.5f) {
            backShown = true;
            Show(backObj, true);
            if (auto* back = backRend.get()) back->SetSortingOrder(100);
            Show(frontObj, false);
            Show(frontFxObj, false);
        }
        if (t >= 1) break;
        co_await platform::EndOfFrame{};
        if (!self) co_return;
    }
    SettleBody();
    isRotating = false;
    isTurnedOver = false;
    status = TCardStatus::Closed;
}

namespace {

// An overlay growing in from three quarters of its size while it fades in.
platform::Routine FadeIn(Ref<s_Card> self, std::vector<Ref<SpriteRenderer>> overlays, float rate)
{
    // Each overlay's own scale is recorded before the first step changes it, so the growth ends at
    // that size. Empty refs get a placeholder to keep both lists on the same index. At t = 0.5 the
    // scale factor is 0.875.
    std::vector<platform::Vector3> scales;
    for (const auto& overlay : overlays)
        scales.push_back(overlay ? overlay->transform().localScale() : platform::Vector3::one());
    co_await Fade(self, rate, [&](float t) {
        for (std::size_t i = 0; i < overlays.size(); ++i) {
            if (auto* r = overlays[i].get()) {
                r->SetAlpha(t);
                r->transform().SetLocalScale(scales[i] * (0.75f + 0.25f * t));
            }
        }
    });
}

platform::Routine FadeOut(Ref<s_Card> self, std::vector<Ref<SpriteRenderer>> overlays, float rate)
{
    // Only the alpha falls to 0; the objects stay active, so the callers hide them afterwards.
    co_await Fade(self, rate, [&](float t) {
        for (const auto& overlay : overlays)
            if (auto* r = overlay.get()) r->SetAlpha(1 - t);
    });
}

bool AnyRenderer(const std::vector<Ref<SpriteRenderer>>& overlays)
{
    return std::any_of(overlays.begin(), overlays.end(), [](const auto& r) { return static_cast<bool>(r); });
}

} // namespace

// Animates alpha and size alone. Neither cardInfo.wrapped nor the overlay's active flag is set
// here. At 1.5 per second it lasts about two thirds of a second.
platform::Routine s_Card::IWrap()
{
    if (!webRend) co_return;
    std::vector<Renderer> overlays(1, webRend);
    co_await FadeIn(Ref<s_Card>(this), overlays, 1.5f);
}

platform::Routine s_Card::IRoot()
{
    if (!rootedRend) co_return;
    std::vector<Renderer> overlays(1, rootedRend);
    co_await FadeIn(Ref<s_Card>(this), overlays, 2);
}

// Goes ahead if at least one mist side has a renderer; FadeIn skips the missing one.
platform::Routine s_Card::IMist()
{
    std::vector<Renderer> overlays = MistOverlays();
    if (!AnyRenderer(overlays)) co_return;
    co_await FadeIn(Ref<s_Card>(this), overlays, 2);
}

platform::Routine s_Card::IUnRoot()
{
    if (!rootedRend) co_return;
    Ref<s_Card> self(this);
    std::vector<Renderer> overlays(1, rootedRend);
    co_await FadeOut(self, overlays, 2);
    if (!self) co_return;
    Show(rootedRend, false);
    s_Awards::Count(&TDifficultyData::cardsUnrooted);
    UpdateCard();
}

platform::Routine s_Card::IUnMist()
{
    std::vector<Renderer> overlays = MistOverlays();
    if (!AnyRenderer(overlays)) co_return;
    Ref<s_Card> self(this);
    co_await FadeOut(self, overlays, 2);
    if (!self) co_return;
    // Both sides are hidden explicitly because UpdateCard leaves the mist alone on an opened deck
    // card.
    Show(mistRend_front, false);
    Show(mistRend_back, false);
    s_Awards::Count(&TDifficultyData::cardsUnmisted);
    UpdateCard();
}

// Darkens the paper as the card tilts out of the plane; spin about z alone has no effect. The
// quaternion parts hold the sine of half the angle: a quarter turn about y gives 0.707 and a
// brightness near 0.72, a half turn gives the minimum, 0.6.
void s_Card::UpdateShadowed()
{
    const Quaternion q = transform().rotation();
    const float b = 1 - 0.4f * std::max(std::fabs(q.x), std::fabs(q.y));
    if (auto* r = paper.get()) r->SetColor({b, b, b, 1});
}

namespace {

// Walks the whole tree below the parent, tilting each object by up to 5 degrees either way.
// Objects without a renderer are still tilted and searched, and with no sprites the stones keep
// their pictures.
void RandomizeStones(Transform& parent, const std::vector<platform::SpritePtr>& sprites)
{
    for (const auto& child : parent.children()) {
        Transform& stone = child->transform();
        stone.SetLocalEulerAngles({0, 0, platform::Random::Range(-5.0f, 5.0f)});
        if (auto* r = child->GetComponent<SpriteRenderer>(); r && !sprites.empty())
            r->SetSprite(
                sprites[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(sprites.size())))]);
        RandomizeStones(stone, sprites);
    }
}

} // namespace

// Works only while the card has a wall, and only on the child named "walls", so other parts of the
// wall object stay put.
void s_Card::RandomizeWall(GameObject& obj)
{
    if (cardInfo.wall <= 0) return;
    if (auto* walls = obj.transform().Find("walls")) RandomizeStones(*walls, wallsSprites);
}

// Remembers the choice in `shadow` as well as applying it to the renderer's object.
void s_Card::SetShadow(bool value)
{
    shadow = value;
    Show(shadowRend, value);
}
