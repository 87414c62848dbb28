#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The mists over parts of the table, lifted with the lamp. Their clouds come with the
// level-wide obstacles; until then no level has them.
class s_Mists : public platform::Component {
public:
    static inline platform::Ref<s_Mists> instance;

    // Set while the mists fade in.
    bool isAnimating = false;

    // The end of the deal: the mists fade in.
    static void StartMistsAnim();
    static bool isMistAnimNow();
};
