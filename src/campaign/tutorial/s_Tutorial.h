#pragma once

#include "campaign/tutorial/TTutorialAction.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// A running tutorial. Input asks its gate before acting and reports what was done; with no
// tutorial running everything is allowed.
class s_Tutorial : public platform::Component {
public:
    static inline platform::Ref<s_Tutorial> instance;

    // The current step, -1 when not running.
    int stage = -1;

    // Whether the running step allows the action on the object (a card, a button), and the
    // report that the action happened. The steps come with the tutorial itself; until then
    // every action is allowed.
    static bool CheckForTutorialAction(TTutorialAction iAction, const platform::Object* iObject = nullptr);
};
