#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "table/obstacles/s_PlankExplosion.h"

// The burst of one shield plate: its effect object (the plate flying off) is hidden in the
// template and shown when the burst begins.
class s_ArmorSuiteExplosion : public s_PlankExplosion {
public:
    platform::Ref<platform::GameObject> effectObj;

protected:
    void OnBurst() override;
};
