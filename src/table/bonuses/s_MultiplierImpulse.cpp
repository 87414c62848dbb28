#include "table/bonuses/s_MultiplierImpulse.h"

void s_MultiplierImpulse::CreateImpulse(platform::Vector3) {}
