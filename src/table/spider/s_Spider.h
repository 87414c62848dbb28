#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The spider that hangs over the table and webs cards in, killed with a burning torch. Its
// drop, webs and death come with the level-wide obstacles; until then no level has one.
class s_Spider : public platform::Component {
public:
    static inline platform::Ref<s_Spider> instance;

    // The controller's start-up: a shown spider drops onto the table.
    static void ShowSpider();
    static bool isSpiderAnimNow();
    void Kill();
};
