#pragma once

#include "campaign/tutorial/TTutorialAction.h"
#include "campaign/tutorial/TTutorialTarget.h"

// One step of a tutorial as the catalogue writes it.
struct TTutorialStep {
    TTutorialAction action = TTutorialAction::Click;
    TTutorialTarget target = TTutorialTarget::None;
    // Show the next step at once when this one is done; otherwise it becomes current unseen.
    bool doContinue = true;
    // Any button moves the tutorial on; clickUpdateAnyButton says whether that button then acts.
    bool buttonClickAnyPlace = false;
    bool clickUpdateAnyButton = false;
};
