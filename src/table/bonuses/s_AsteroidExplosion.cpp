/*
 * Starts the card's strike and, beside it, the burst's own pictures. Explode plays the particles,
 * counts the burst into the shared distortion count and starts IBurst, which animates the ring and
 * then destroys the object. The count is lowered in OnDestroy, so it also comes right when the
 * burst is removed early.
 */
#include "table/bonuses/s_AsteroidExplosion.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "table/Table.h"
#include "table/bonuses/s_DisplacementCamera.h"
#include "table/cards/s_LevelCard.h"
#include "table/game/s_Game.h"

#include <algorithm>

using platform::Vector3;

void s_AsteroidExplosion::Explode(s_LevelCard* iCard)
{
    // The strike hides the card, so it runs on the controller.
    if (s_Game* game = Table::Game(); game && iCard) game->StartRoutine(iCard->IMatchFromAsteroid());
    for (auto* particles : gameObject().GetComponentsInChildren<platform::ParticleSystem>(false)) particles->Play();
    ++s_DisplacementCamera::displacementsCount;
    counted = true;
    StartRoutine(IBurst());
}

platform::Routine s_AsteroidExplosion::IBurst()
{
    platform::SpriteRenderer* disp = dispRend.get();
    // Size and alpha are worked out from these starting values each frame, not from the previous
    // frame's.
    const Vector3 scale = disp ? disp->transform().localScale() : Vector3{1, 1, 1};
    const float alpha = disp ? disp->color().a : 1;
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + 0.35f * platform::Time::deltaTime());
        if (disp) {
            // The ring swells by half its size again and is gone half-way.
            const float grow = 1.5f * t;
            // The growth is added, not multiplied: a ring of scale 0.8 ends at 2.3.
            disp->transform().SetLocalScale({scale.x + grow, scale.y + grow, scale.z});
            disp->SetAlpha(alpha * (1 - std::min(1.0f, 2 * t)));
        }
        co_await platform::NextFrame{};
    }
    platform::Destroy(&gameObject());
}

void s_AsteroidExplosion::OnDestroy()
{
    // A burst destroyed before Explode never raised the count and must not lower it.
    if (counted) --s_DisplacementCamera::displacementsCount;
    counted = false;
}
