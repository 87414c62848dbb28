/*
 * Scales a sprite's alpha with the build progress, relative to the alpha it had on Awake.
 */
#include "campaign/building/s_BuildingFadeObject.h"

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"

void s_BuildingFadeObject::Awake()
{
    sprite = GetComponent<platform::SpriteRenderer>();
    if (auto* s = sprite.get()) ownAlpha = s->alpha();
}

void s_BuildingFadeObject::SetProgress(float t, bool iFadeIn)
{
    auto* s = sprite.get();
    if (!doFadeAnimation || !s) return;
    t = platform::Mathf::Clamp01(t);
    if (!iFadeIn) {
        s->SetAlpha(ownAlpha * (1 - t));
        return;
    }
    // With startFading 0.5, progress 0.75 gives a share of 0.5, half the own alpha. A startFading
    // of 1 would divide by zero, so its share is 0.
    const float share = startFading < 1 ? (t - startFading) / (1 - startFading) : 0;
    s->SetAlpha(t < startFading ? 0 : ownAlpha * platform::Mathf::Clamp01(share));
}

void s_BuildingFadeObject::Restore()
{
    if (auto* s = sprite.get()) s->SetAlpha(ownAlpha);
}
