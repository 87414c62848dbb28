#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <vector>

class s_LevelCard;

// The spark a hammer card sends from wall to wall, nearest first, one blow each. Table input
// is off while it flies.
class s_HummerImpulse : public platform::Component {
public:
    void StartImpulse();

    // The walls in the order the impulse visits them: nearest the impulse first by exchange, so
    // cards at the same distance end up in the order that exchange leaves them.
    static std::vector<s_LevelCard*> VisitOrder(std::vector<s_LevelCard*> walls, platform::Vector3 from);

private:
    platform::Routine IImpulse(std::vector<s_LevelCard*> walls);
};
