#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "startup/InputClaim.h"
#include "ui/dialogs/TDialogFinish.h"

#include <functional>
#include <optional>
#include <vector>

class s_DialogObject;

// A story dialogue: speech panels shown one after another, each advanced by a click (or
// Enter, Space), with the screen below dimmed and deaf. Dialogues come before the first level
// of each location and after building stages; their lines are the Dialogs section of the
// texts ("dialog_<index>_<line>"), one line a panel.
//
// The dialogues sit below the table, so the game screen lends them what they need of it
// through `game`, set when a game screen is made:
//   levelDue  the level about to be dealt, none while no level is due (also while the
//             building screen is shown, or with no game screen)
//   start     the game screen's deferred set-up, run when a dialogue before a level ends
// and a rate panel, when one is made, sets `openRateMyApp`.
class s_Dialog : public platform::Component {
public:
    struct GameLink {
        std::function<std::optional<int>()> levelDue;
        std::function<void()> start;
    };
    static inline GameLink game;
    static inline std::function<void()> openRateMyApp;
    // Development switch: a first level shows its dialogue however often it was played.
    static inline bool testDialogsAlwaysShow = false;

    // The dialogue being shown.
    static platform::Ref<s_Dialog> instance;

    TDialogFinish dialogFinish = TDialogFinish::Game;
    // Which dialogue of the text list.
    int index = 0;
    // The panel shown, -1 when none.
    int stage = -1;
    std::vector<platform::Ref<s_DialogObject>> sDialogObjs;
    // A panel is opening: clicks wait for it.
    bool isAnimating = false;
    // The rate prompt opens after this dialogue.
    bool rateMyAppMessage = false;
    // The dimming over the screen below, shown with the first panel.
    platform::Ref<platform::SpriteRenderer> shadowRend;

    // Opens the dialogue due before the level about to be dealt and tells whether one opened;
    // the game screen then waits for its end, which runs game.start. A dialogue that cannot be
    // shown (no panels, or fewer lines than panels) is logged and none opens.
    static bool CheckForDialog();
    // Opens the story dialogue of template iTemplate after a building stage and tells whether
    // one opened. When it ends iOnFinish runs (the building screen comes back and completes its
    // location when the stage did); with no iOnFinish the LocationComplete message shows and the
    // location is marked completed if iCompletedLocationAfterAnim. With dialogues switched off
    // none opens, and one that cannot open is logged; then false comes back and nothing runs, so
    // the caller goes on at once.
    static bool OpenStageDialog(int iTemplate, bool iCompletedLocationAfterAnim, std::function<void()> iOnFinish);
    // A copy of template iTemplate of the catalogue at the origin, opened; null when it cannot
    // be shown (logged; nothing of it stays).
    static s_Dialog* OpenDialogTemplate(int iTemplate, bool iCompletedLocationAfterAnim);
    // A dialogue is on the screen.
    static bool IsOpen();

    // The first opening takes the lines and opens panel 0; false when it cannot be shown.
    bool Open();
    // A click: the next panel, or the end after the last one. Ignored while a panel opens.
    void Continue();
    void Finish();
    int Count() const { return count; }

    // The panel's opening has ended.
    void PanelOpened();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OpenStage(int iStage);
    void RunFinish();

    InputClaim claim;
    std::function<void()> onFinish;
    bool initialized = false;
    bool completedLocationAfterAnim = false;
    int count = 0;
    float shadowAlpha = 0.55f;
};
