/*
 * Emits on a timer, and stops asking for frames when the base Start leaves no points.
 */
#include "presentation/s_BurnFx.h"

void s_BurnFx::Start()
{
    s_MaskFx::Start();
    if (Points() == 0) KeepAwake(false);
}

void s_BurnFx::Update()
{
    EmitOnTimer();
}
