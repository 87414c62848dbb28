/*
 * Counts frame time and, once the delay is reached, gives the sprite a fresh random texture
 * offset.
 */
#include "presentation/s_Grain.h"

#include "platform/diag/Assert.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

void s_Grain::Start()
{
    if (!material) material = GetComponent<platform::SpriteRenderer>();
    VM_ASSERT(material, "grain needs a sprite renderer");
}

void s_Grain::LateUpdate()
{
    TimeCounter += platform::Time::deltaTime();
    if (TimeCounter < delay) return;
    // Restarts from zero and drops the excess, so jumps are never closer than the delay; a delay
    // of 0 jumps every frame.
    TimeCounter = 0;
    const float x = platform::Random::Range(min, max);
    const float y = platform::Random::Range(min, max);
    if (auto* renderer = material.get()) renderer->SetTextureOffset({x, y});
}
