/*
 * Keeps displacementsCount equal to the bursts of this kind now running.
 */
#include "table/obstacles/s_FreezeExplosion.h"

#include "table/bonuses/s_DisplacementCamera.h"

void s_FreezeExplosion::OnBurst()
{
    ++s_DisplacementCamera::displacementsCount;
    counted = true;
}

void s_FreezeExplosion::OnDestroy()
{
    // An object destroyed before its burst never added itself, so it must not subtract.
    if (counted) --s_DisplacementCamera::displacementsCount;
    counted = false;
}
