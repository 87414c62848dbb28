#pragma once

#include "campaign/tutorial/TTutorialStep.h"
#include "campaign/tutorial/TutorialHooks.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "ui/text/TextRecords.h"

#include <vector>

class s_Alpha;

// One step of a tutorial: the action it waits for, what it expects of that action, and its
// bubble (panel, text, an arrow towards what it points at).
class s_TutorialObject : public platform::Component {
public:
    // What the step makes of an action: whether the game may carry it out, whether the tutorial
    // moves on, and whether the next step then shows.
    struct TCheck {
        bool allowed = false;
        bool advance = false;
        bool showNext = false;
    };

    TTutorialAction action = TTutorialAction::Click;
    TTutorialTarget target = TTutorialTarget::None;
    bool buttonClickAnyPlace = false;
    bool clickUpdateAnyButton = false;
    bool doContinue = true;
    // The expected table card, row card, level and buttons; found when the step becomes current.
    int groupIndex = -1;
    int indexInGroup = -1;
    int wildNumber = -1;
    int mapClickLevel = -1;
    std::vector<platform::Ref<platform::Object>> sBtn;

    platform::Ref<platform::Transform> panelTr;
    platform::Ref<platform::SpriteRenderer> panelSprRend;
    platform::Ref<platform::SpriteRenderer> shadowRend;
    platform::Ref<s_Alpha> sAlpha;
    platform::Ref<platform::TextLabel> txt;
    platform::Ref<platform::SpriteRenderer> arrow;
    txt_Tutorial txtData;

    // The bubble's shape, 0..5.
    int Template() const { return template_; }
    void SetTemplate(int iTemplate);

    void AssignText(const txt_Tutorial& iText);
    // Finds what the step points at; false when its thing is not there (the step is passed by).
    bool Find(const TutorialHooks& iHooks);
    // Finds its thing again after the table moved; a shown bubble follows it. False when it is gone.
    bool Refresh(const TutorialHooks& iHooks);
    // Shows the bubble beside what it points at, fading in on real time.
    void Open();
    void Close();
    TCheck CheckAction(TTutorialAction iAction, const platform::Object* iObject, const TutorialHooks& iHooks) const;

    bool IsOpening() const { return opening; }

private:
    platform::Routine IOpen();
    void Place();

    int template_ = 2;
    platform::Vector3 pointAt{};
    bool pointing = false;
    bool opening = false;
};
