#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The panel that ends a level. Booking the outcome into the profile and the Replay, Continue
// and Map buttons come with the results; until then opening records the stars, blocks the
// table and shows them.
class s_Results : public platform::Component {
public:
    platform::Ref<platform::TextLabel> captionMedal;

    // Open has run in this level.
    bool isOpen = false;
    // The stars Open was given, 0..3.
    int givenStars = 0;

    void Open(int iStars);
    // The mana line, rewritten when mana arrives while the panel is open.
    void UpdateManaCaption();

protected:
    // Until the panel has its buttons, the cancel key leaves the game from it.
    void Update() override;
};
