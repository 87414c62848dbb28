/*
 * Shows the plate's effect object when the burst begins, if there is one.
 */
#include "table/obstacles/s_ArmorSuiteExplosion.h"

void s_ArmorSuiteExplosion::OnBurst()
{
    if (auto* effect = effectObj.get()) effect->SetActive(true);
}
