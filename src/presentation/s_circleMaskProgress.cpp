/*
 * Maps clamped progress linearly to the mask's z angle: with a range of 0 to 360, 0.25 gives 90
 * degrees.
 */
#include "presentation/s_circleMaskProgress.h"

#include "platform/math/Mathf.h"

void s_circleMaskProgress::SetProgress(float value)
{
    progress = platform::Mathf::Clamp01(value);
    auto* mask = maskObjTr.get();
    if (!mask) return;
    const platform::Vector3 own = transform().eulerAngles();
    mask->SetEulerAngles({own.x, own.y, platform::Mathf::LerpUnclamped(rotationRange.A, rotationRange.B, progress)});
}
