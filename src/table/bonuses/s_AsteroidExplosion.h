#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class s_LevelCard;

// The asteroid's burst on its card: it starts the card's strike at once, then its shock ring
// swells and fades and the burst removes itself.
class s_AsteroidExplosion : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> dispRend;

    void Explode(s_LevelCard* iCard);

protected:
    void OnDestroy() override;

private:
    platform::Routine IBurst();

    bool counted = false;
};
