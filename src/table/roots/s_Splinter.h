#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

// One splinter of a root burst: it leaves the burst and flies up over a random point, then
// falls away below the table, turning as it goes.
class s_Splinter : public platform::Component {
public:
    platform::Vector2 middlePoint_min{-3, 5};
    platform::Vector2 middlePoint_max{3, 6};
    // How far below its start the flight ends.
    float fallDepth = 15;

    // Detaches the splinter and starts its flight; it destroys itself at the end.
    void Fly();

private:
    platform::Routine IFly();
};
