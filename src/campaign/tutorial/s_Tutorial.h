#pragma once

#include "campaign/tutorial/TTutorialAction.h"
#include "campaign/tutorial/TTutorialName.h"
#include "campaign/tutorial/TutorialHooks.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <vector>

class s_TutorialObject;

// A running tutorial: a row of steps, each a bubble waiting for one action of the player. While
// one runs, input asks its gate before acting: an action the current step does not expect is
// refused, the expected one moves the tutorial on. The skip button ends it and switches
// tutorials off for the profile.
class s_Tutorial : public platform::Component {
public:
    static inline platform::Ref<s_Tutorial> instance;
    static inline TutorialHooks hooks;

    TTutorialName tutorialName = TTutorialName::Map;
    // The current step, -1 when not running.
    int stage = -1;
    std::vector<platform::Ref<s_TutorialObject>> sTutObjs;
    platform::Ref<platform::GameObject> skipButton;

    // Starts the tutorial that fits the moment (the map's first visit, a level's deal, the
    // building screen shown), if any and tutorials are on; the one it started, or null.
    static s_Tutorial* CheckForTutorial();
    // Starts that tutorial whatever the profile says; null when one runs already.
    static s_Tutorial* Create(TTutorialName iName);
    // Whether the game may carry out the action on the object (a card, a button, a level
    // button); the expected action moves the tutorial on. True with no tutorial running.
    static bool CheckForTutorialAction(TTutorialAction iAction, const platform::Object* iObject = nullptr);
    // Ends the running tutorial, if any (tutorials switched off, a level replayed).
    static void FinishRunning();

    void Open();
    void Continue(bool iShowNew, bool iIncStage);
    void Finish();
    void skipButtonClick();
    int Count() const { return count; }
    // A bubble is still fading in.
    bool IsAnimating() const;

private:
    void Initialize();
    // Makes stage current: finds its thing, shows it when asked; passes over steps whose thing
    // is missing (and the unseen step that would have waited for them).
    void Enter(bool iShow);
    // The table has settled after a move: the current step looks for its thing again, and is
    // passed over when it has gone.
    void Refresh();
    // Some step points at something.
    bool Points() const;

    bool initialized = false;
    int count = 0;
    // A step has pointed at something; without that a closing word has nothing to close.
    bool pointedAny = false;
    // The frame the current step came: the press that brought it is not also its click.
    std::int64_t enteredFrame = -1;
};
