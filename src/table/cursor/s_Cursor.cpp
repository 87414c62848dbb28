/*
 * Tracks the pointer and the one tool it holds: a card picked from the table, a torch and fire
 * joined into one, or the asteroid bonus. Picking a card hides it, keeps it in savedCard and shows
 * a tool object in its place, which Update draws after the pointer. The Release methods use up the
 * saved cards, and UnPick clears the hold and can put the cards back. Since a release empties
 * savedCard, an UnPick after it has no card to restore.
 */
#include "table/cursor/s_Cursor.h"

#include "audio/s_Audio.h"
#include "core/s_Const.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/cursor/s_CursorLight.h"
#include "table/level/s_Level.h"
#include "table/undo/s_Undo.h"

#include <algorithm>

using platform::Vector3;

namespace {
// Initialising this constant is what registers the reset; its value is not read.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Cursor::instance.Reset(); });
    return true;
}();

// Where the asteroid waits to be aimed: over the hearts bonus of the panel.
constexpr Vector3 kAsteroidPlace{-3.84f, -3.457f, 0};
// How fast a held tool catches up with the pointer, per second.
constexpr float kFollowSpeed = 15;

void ResetMoveTimer()
{
    s_Player::time = s_Const::moveTime;
}

void Burn(bool iValue)
{
    if (auto* light = s_CursorLight::instance.get()) light->BurnedLight(iValue);
}

void ShowIcon(s_LevelCard& iCard)
{
    if (auto* icon = iCard.iconRend.get()) icon->gameObject().SetActive(true);
}

void RecordUndo(s_LevelCard* iCard, s_LevelCard* iSavedCard)
{
    if (auto* undo = Table::Undo()) undo->Add(iCard, iSavedCard, -1);
}
} // namespace

void s_Cursor::Start()
{
    instance = this;
    if (!tr) tr = &transform();
    // As a child of the cursor the container would jump with it. On its own, each tool can trail
    // the pointer at the pace set in Update.
    if (auto* container = pickedObjects.get()) container->SetParent(nullptr, true);
    HideHeldObjects();
}

void s_Cursor::OnDestroy()
{
    // The container left the cursor's tree when it started, so it goes on its own.
    if (auto* container = pickedObjects.get()) platform::Destroy(&container->gameObject());
}

void s_Cursor::Update()
{
    mPos = platform::Input::pointerWorld();
    if (auto* t = tr.get()) UpdatePosition({mPos.x, mPos.y, t->position().z});
    // The share of the gap closed in this frame: 0.3 at 0.02 seconds. A slow frame of 0.1 seconds
    // would give 1.5, and the cap stops the tool from overshooting.
    const float follow = std::min(1.0f, platform::Time::deltaTime() * kFollowSpeed);
    bool catchingUp = false;
    for (const auto* held : {&pickedKeyTr, &pickedTorchTr, &pickedFireTr, &pickedBurningTorch, &pickedAsteroid,
                             &pickedWaterTr, &pickedScytheTr, &pickedLampTr}) {
        platform::Transform* object = held->get();
        if (!object || !object->gameObject().activeSelf()) continue;
        const Vector3 at = object->position();
        const Vector3 to = Vector3::Lerp(at, {mPos.x, mPos.y, at.z}, follow);
        // Turns false once a step no longer moves the tool, so a tool at rest asks for no more
        // frames.
        catchingUp = catchingUp || to != at;
        object->SetPosition(to);
    }
    // Frames while a held tool still trails the pointer; input brings the rest.
    KeepAwake(catchingUp);
}

void s_Cursor::Hold(const platform::Ref<platform::Transform>& iObject, s_LevelCard& iCard)
{
    platform::Transform* object = iObject.get();
    // With no tool object there is nothing to show, but Pick still records the hold.
    if (!object) return;
    const platform::Transform& from = iCard.iconRend ? iCard.iconRend->transform() : iCard.transform();
    object->SetPosition(from.position());
    object->SetRotation(from.rotation());
    object->gameObject().SetActive(true);
}

void s_Cursor::HideHeldObjects()
{
    for (const auto* held : {&pickedKeyTr, &pickedTorchTr, &pickedFireTr, &pickedBurningTorch, &pickedAsteroid,
                             &pickedWaterTr, &pickedScytheTr, &pickedLampTr})
        if (auto* object = held->get()) object->gameObject().SetActive(false);
}

// Turns a clicked tool card into the held tool; other kinds are ignored. The lambda take serves a
// single tool and refuses while anything is held, so a key in hand blocks a scythe. Torch and fire
// are the one pair that can join.
void s_Cursor::Pick(s_LevelCard* iCard)
{
    if (!iCard) return;
    const TSfxNames& sfx = s_Audio::Sfx();
    const TCardKind kind = iCard->cardInfo.kind;
    const auto take =
        [&](const TSfxNames::Source& iSound, const platform::Ref<platform::Transform>& iObject, TPickedObject iPicked) {
        if (picked != TPickedObject::None) return;
        s_Audio::PlaySfx(iSound);
        // The card is only hidden, not spent. This reference is how the Release methods and UnPick
        // find it again.
        savedCard = iCard;
        Hold(iObject, *iCard);
        picked = iPicked;
        iCard->gameObject().SetActive(false);
    };
    switch (kind) {
    case TCardKind::Key: take(sfx.sfx_card_pickKey, pickedKeyTr, TPickedObject::Key); return;
    case TCardKind::Torch:
    case TCardKind::Fire: {
        // Only a torch or a fire held alone joins: a burning torch already holds both cards.
        const TPickedObject other = kind == TCardKind::Torch ? TPickedObject::Fire : TPickedObject::Torch;
        // With a torch in hand and a fire clicked, other is Torch and matches picked, so the two
        // join. With a key in hand there is no match, and take below refuses.
        if (s_LevelCard* first = savedCard.get(); first && picked == other) {
            s_Audio::PlaySfx(sfx.sfx_card_moveBurnedTorch);
            // The earlier card moves to savedCard_additional and the later one becomes savedCard.
            // ReleaseBurningTorch passes them to the undo record in that order.
            savedCard_additional = first;
            savedCard = iCard;
            Hold(pickedBurningTorch, *iCard);
            Burn(true);
            picked = TPickedObject::BurningTorch;
            iCard->gameObject().SetActive(false);
            if (auto* torch = pickedTorchTr.get()) torch->gameObject().SetActive(false);
            if (auto* fire = pickedFireTr.get()) fire->gameObject().SetActive(false);
        } else if (kind == TCardKind::Torch) {
            take(sfx.sfx_card_pickTorch, pickedTorchTr, TPickedObject::Torch);
        } else {
            take(sfx.sfx_card_pickFire, pickedFireTr, TPickedObject::Fire);
        }
        return;
    }
    case TCardKind::Water: take(sfx.sfx_card_pickWater, pickedWaterTr, TPickedObject::Water); return;
    case TCardKind::Scythe: take(sfx.sfx_card_pickScythe, pickedScytheTr, TPickedObject::Scythe); return;
    case TCardKind::Lamp: take(sfx.sfx_card_pickLamp, pickedLampTr, TPickedObject::Lamp); return;
    default: return;
    }
}

// Puts the asteroid in hand if nothing else is held. No card is saved with it, so UnPick has none
// to restore. It appears at a fixed place, and Update then draws it to the pointer.
void s_Cursor::PickBonus(int iKind)
{
    if (iKind != 3 || picked != TPickedObject::None) return;
    if (auto* asteroid = pickedAsteroid.get()) {
        asteroid->SetPosition(kAsteroidPlace);
        asteroid->gameObject().SetActive(true);
    }
    picked = TPickedObject::Asteroid;
}

// The icon is switched on although the card is hidden right after, so the card has its icon if it
// is shown again.
void s_Cursor::SpendCard(s_LevelCard& iCard)
{
    ShowIcon(iCard);
    iCard.gameObject().SetActive(false);
    iCard.status = TCardStatus::DeckOpened;
}

void s_Cursor::Recalculate()
{
    if (auto* level = Table::Level()) level->RecalculateClickableObjects(false);
}

// Uses up the saved card but leaves picked and the tool object as they are; UnPick resets those.
// It writes no undo record itself.
void s_Cursor::ReleasePickedKey()
{
    ResetMoveTimer();
    if (s_LevelCard* card = savedCard.get()) SpendCard(*card);
    savedCard.Reset();
    Recalculate();
}

void s_Cursor::ReleasePickedWater()
{
    ReleasePickedKey();
}

void s_Cursor::ReleaseBurningTorch()
{
    ResetMoveTimer();
    s_Audio::StopSfx(s_Audio::Sfx().sfx_card_moveBurnedTorch);
    // Recorded while both references are still filled and before SpendCard changes the cards.
    RecordUndo(savedCard.get(), savedCard_additional.get());
    for (auto* held : {&savedCard, &savedCard_additional}) {
        if (s_LevelCard* card = held->get()) SpendCard(*card);
        held->Reset();
    }
    Recalculate();
    Burn(false);
}

// The card goes through InstantKill, not SpendCard, so its status and visibility are not set here.
// Like the key, the scythe writes no undo record here.
void s_Cursor::ReleasePickedScythe()
{
    ResetMoveTimer();
    if (s_LevelCard* card = savedCard.get()) {
        ShowIcon(*card);
        card->InstantKill();
    }
    savedCard.Reset();
    Recalculate();
}

void s_Cursor::ReleasePickedLamp()
{
    ResetMoveTimer();
    // Has to come before InstantKill, so the record is made while the card is still untouched.
    RecordUndo(savedCard.get(), nullptr);
    if (s_LevelCard* card = savedCard.get()) {
        ShowIcon(*card);
        card->InstantKill();
    }
    savedCard.Reset();
    Recalculate();
}

// Ends any hold. With restoreSaved the cards still saved return to the table as Opened; without it
// they are just forgotten and stay hidden. It also works with nothing in hand.
void s_Cursor::UnPick(bool restoreSaved)
{
    s_Audio::StopSfx(s_Audio::Sfx().sfx_card_moveBurnedTorch);
    HideHeldObjects();
    Burn(false);
    picked = TPickedObject::None;
    for (auto* held : {&savedCard, &savedCard_additional}) {
        if (s_LevelCard* card = held->get(); card && restoreSaved) {
            card->status = TCardStatus::Opened;
            card->gameObject().SetActive(true);
            // Runs after the card is active again, so the clickable state is worked out with the
            // card back on the table.
            Recalculate();
        }
        held->Reset();
    }
}

void s_Cursor::UpdatePosition(Vector3 v)
{
    if (auto* t = tr.get()) t->SetPosition(v);
}

void s_Cursor::SetPickedObjectsVisibility(bool value)
{
    s_Cursor* cursor = instance.get();
    // Hides the container and not the single tools, so picked and each tool's own active state
    // survive and the same tool appears again.
    if (auto* container = cursor ? cursor->pickedObjects.get() : nullptr) container->gameObject().SetActive(value);
}

TPickedObject s_Cursor::GetPickedObjectStatus()
{
    const s_Cursor* cursor = instance.get();
    // With no cursor on the screen nothing counts as held, so callers need no test of their own.
    return cursor ? cursor->picked : TPickedObject::None;
}
