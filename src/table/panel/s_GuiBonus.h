#pragma once

#include "core/TBonus.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class GameObject;
}
class s_Button;
class s_CropedTexture;

// One in-play bonus of the panel: its charge bar, the suit light that blinks when charge comes
// in, and the button that fires it. The bar runs to a new charge in a second; the bonus is
// ready once the bar has arrived at full.
class s_GuiBonus : public platform::Component {
public:
    TBonus kind = TBonus::CardChanger;
    // The charge bar, cropped to the charge shown.
    platform::Ref<s_CropedTexture> chargeBar;
    // Shown while the bonus is charged; the bonus effects start at its position.
    platform::Ref<platform::GameObject> activeObj;
    platform::Ref<platform::SpriteRenderer> suitLightRend;
    // Shown while the bonus is not bought.
    platform::Ref<platform::GameObject> buyBlock;
    platform::Ref<s_Button> buyButton;
    platform::Ref<s_Button> activateButton;

    float Progress() const { return progress; }
    // Clamped to at most 1; the bar runs there in a second and blinks the suit light while the
    // bonus is not ready. Arriving at full makes it ready.
    void SetProgress(float iProgress);
    // The charge the bar shows now.
    float ShownProgress() const { return realProgress; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    void SetProgressInstant(float iProgress);
    void ResetProgress();
    // Shows the bonus as bought or not for the current difficulty.
    void Initialize();
    // Fires the bonus; its button is offered only while it is charged. The card changer and
    // the shuffle empty the charge at once, the lightning once a bolt finds a card, the
    // asteroid once it is spent on one.
    void Activate();
    void Blink();

private:
    void ShowBar(float iProgress);
    platform::Routine ICharge(float iFrom, float iTo);
    platform::Routine IBlink();

    float progress = 0;
    float realProgress = 0;
    bool isActive = false;
    platform::RoutineHandle charging;
    platform::RoutineHandle blinking;
};
