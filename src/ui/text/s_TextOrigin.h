#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

// Where a label stood before any text moved it. A text's offset is taken from here, so a panel
// that applies its texts on every opening leaves its labels where the first opening put them.
class s_TextOrigin : public platform::Component {
public:
    // The label's origin, remembered at its current place the first time it is asked for.
    static s_TextOrigin& Of(platform::GameObject& iLabel);

    // Moves the label to its origin plus iOffSet.
    void Place(platform::Vector2 iOffSet);

private:
    platform::Vector3 origin{};
};
