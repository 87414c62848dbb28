#pragma once

#include "campaign/location/BuildingScreenLink.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "startup/InputClaim.h"
#include "ui/widgets/ScreenFocus.h"

#include <functional>
#include <vector>

class s_BuildButton;
class s_BuildStage;
class s_Button;
class s_preBuildPanel;

// The building screen of a location: mana buys its buildings stage by stage. It slides in
// over the location's background after a level (when a building is in reach) or at once when
// the map opens the location to build; a purchase slides it away, plays the building's
// reveal, stores the buildings in the profile and may finish a stage (its effect and story
// dialogue) or the whole location, which opens the next one.
class s_BuildingScreen : public BuildingScreenLink {
public:
    static inline platform::Ref<s_BuildingScreen> instance;

    int location = 0;
    // The screen's panels and buttons, hidden while a building rises or a level is played.
    platform::Ref<platform::GameObject> obj;
    // The location's background with its buildings.
    platform::Ref<platform::GameObject> backgroundObj;
    platform::Ref<platform::GameObject> buildPanelObj, manaPanelObj, arrowsPanelObj;
    platform::Ref<s_preBuildPanel> preBuildPanel;
    std::vector<platform::Ref<s_BuildStage>> stages;
    platform::Ref<s_Button> leftButton, rightButton, buttonMap, buttonContinue;
    // Tab and Enter over the screen's buttons.
    ScreenFocus focus;
    platform::Ref<platform::TextLabel> manaCaption, nextCaption;
    platform::Color defaultPriceColor{1.0f, 0.96f, 0.85f, 1};
    platform::Color naPriceColor{0.9f, 0.35f, 0.3f, 1};
    platform::SpritePtr spriteMana, spriteMana_gs;
    // The panels' resting places.
    platform::Vector3 buildPanelRest, manaPanelRest, arrowsPanelRest;

    int GetLowestBuildingPrice() const override;
    void Show() override;

    void MapButtonClick();
    void PlayButtonClick();
    void LeftButtonClick();
    void RightButtonClick();
    // A build button was clicked: the pre-build panel weighs it.
    void BuildClick(s_BuildButton& iButton);
    // The purchase: nothing for a missing or built target; else the button is bought, its
    // price taken, and the screen slides away while the building rises.
    void DoBuild(s_BuildButton& iButton);

    void SaveAllBuildings() const;
    void LoadAllBuildings();
    void UpdateBuildProgress();
    void UpdateNextCaption();
    void TurnOffAllPreviews();
    void IClose(std::function<void()> iCallback);

    int GetLastCompletedStage() const;
    int GetLastUncompletedStage() const;
    int CheckForBuildingComplete(bool& oCompleted) const;

    int CurrentStage() const { return currentStage; }
    bool LocationCompleted() const { return locationCompleted; }
    // The screen is shown and idle: no opening, closing, build or stage effect runs.
    bool IsIdle() const;
    bool IsShown() const;
    // The stage buttons shown now, one per group of the current stage (null where a group is
    // completed).
    std::vector<s_BuildButton*> ShownButtons() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What the tutorial needs of the screen: whether the first building's tutorial is due, its
    // build buttons, their owner.
    static void LendToTutorial();
    void UpdateActualStage();
    void UpdateBuildButtons();
    void UpdateManaCaption();
    void BuildFinish();
    void StageEffectEnded(int iStage, bool iCompletedLocation);
    void StageDialogEnded(bool iCompletedLocation);
    void CompleteLocation();
    void CompleteLocationFlag() const;
    // The location-complete message has closed: the credits when the campaign is done.
    void LocationCompleteClosed();
    void ShowAgain();
    void GoToScreen(const std::string& iName, float iSpeed);
    platform::Routine IOpen();
    platform::Routine IMove(std::function<void()> iCallback);

    InputClaim claim;
    bool buildingMode = false;
    int currentStage = 0;
    bool locationCompleted = false;
    // The last purchase finished a stage.
    bool doStageAnimCheck = false;
    bool updateInput = true;
    bool busy = false;
    // The location-complete message this screen showed is still open.
    bool locationMessageOpen = false;
};
