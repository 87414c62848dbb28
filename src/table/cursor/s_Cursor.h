#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "table/cursor/TPickedObject.h"

namespace platform {
class GameObject;
class Transform;
} // namespace platform
class s_LevelCard;

// The tool the player holds with the pointer: picked up from a free tool card, spent on an
// obstacle, or put back on its card.
class s_Cursor : public platform::Component {
public:
    static inline platform::Ref<s_Cursor> instance;

    platform::Ref<platform::Transform> tr;
    // Holds the held-tool objects; detached from its parent when the cursor starts.
    platform::Ref<platform::Transform> pickedObjects;
    platform::Ref<platform::Transform> pickedKeyTr;
    platform::Ref<platform::Transform> pickedTorchTr;
    platform::Ref<platform::Transform> pickedFireTr;
    platform::Ref<platform::Transform> pickedBurningTorch;
    platform::Ref<platform::Transform> pickedAsteroid;
    platform::Ref<platform::Transform> pickedWaterTr;
    platform::Ref<platform::Transform> pickedScytheTr;
    platform::Ref<platform::Transform> pickedLampTr;
    TPickedObject picked = TPickedObject::None;
    // The table card whose tool is held, and the torch or fire card picked first when the two
    // were joined into a burning torch.
    platform::Ref<s_LevelCard> savedCard;
    platform::Ref<s_LevelCard> savedCard_additional;

    void Pick(s_LevelCard* iCard);
    // The asteroid bonus (kind 3) is aimed with the pointer.
    void PickBonus(int iKind);
    // A held tool is spent: its card leaves play.
    void ReleasePickedKey();
    void ReleaseBurningTorch();
    void ReleasePickedWater();
    void ReleasePickedScythe();
    void ReleasePickedLamp();
    // Drops what is held; with restoreSaved its card comes back onto the table.
    void UnPick(bool restoreSaved);
    void UpdatePosition(platform::Vector3 v);

    static void SetPickedObjectsVisibility(bool value);
    static TPickedObject GetPickedObjectStatus();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Shows a held-tool object where the card's tool icon lies.
    void Hold(const platform::Ref<platform::Transform>& iObject, s_LevelCard& iCard);
    void HideHeldObjects();
    // The card of a spent tool: its icon back for undo, hidden, out of play.
    static void SpendCard(s_LevelCard& iCard);
    static void Recalculate();

    platform::Vector2 mPos;
};
