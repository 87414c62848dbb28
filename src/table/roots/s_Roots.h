#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The roots that grow over cards, cut with the scythe. Their growth and pieces come with the
// level-wide obstacles; until then no level has them.
class s_Roots : public platform::Component {
public:
    static inline platform::Ref<s_Roots> instance;

    // The end of the deal: the roots grow in.
    static void StartRootsAnim();
    static bool isRootsAnimNow();
    void Hit();
};
