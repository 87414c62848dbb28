#pragma once

#include "audio/TSfxNames.h"
#include "platform/math/Vector.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class Transform;
}

// A piece a table card carries to the panel: made hidden on the card, it bursts out when the
// card leaves, waits its delay, pops, swings out and flies to its counter, where it pays. While
// it is on its way the controller counts it in flyingResources, so the level end waits for it.
class s_Drop : public platform::Component {
public:
    // The piece's layer: under its card while it waits there, above the table in flight.
    platform::Ref<platform::SortingGroup> sortGroup;
    // Seconds between leaving the card and flying off.
    float delay = 0;

    // Sends the piece off: counted in flight at once (an instant removal may end the level in
    // the same call), freed from its card, paid on arrival.
    void Collect();
    // Pays a piece still on its way at once and removes it (the level ends before it lands);
    // a piece pays only once, and one that goes with its screen pays as it goes.
    void Land();

protected:
    void OnDestroy() override;

    // Where the piece starts from the card's place.
    virtual platform::Vector3 Scatter() const = 0;
    virtual const TSfxNames::Source& Sound() const = 0;
    // The counter it flies to; empty without a panel, and then it pays where it stands.
    virtual platform::Ref<platform::Transform> Target() const = 0;
    virtual float Speed() const = 0;
    virtual float Swell() const = 0;
    // Its turn at flight position t, dt seconds after the last; left: it swings out leftwards.
    virtual void Turn(float t, float dt, bool left) = 0;
    // On arrival, before the level end is checked.
    virtual void Pay() = 0;

private:
    platform::Routine IFly();
    // Pays and leaves the count in flight, once; false when it had paid already.
    bool Settle();

    bool flying = false;
};
