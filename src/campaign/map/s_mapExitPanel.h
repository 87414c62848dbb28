#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class s_Button;
class s_Panel;

// The panel the cancel key opens over the map: go on, go to the main menu or quit. While it
// is open the game's time stands still and every sound is held.
class s_mapExitPanel : public platform::Component {
public:
    platform::Ref<s_Panel> panel;
    platform::Ref<s_Button> buttonContinue, buttonMainMenu, buttonExitGame;

    bool IsOpen() const;
    void Open();
    void Close();
    void Continue();
    void ExitToMenu();
    void ExitGame();
    // Time runs and the sounds play again.
    void Unpause();

protected:
    void Update() override;

private:
    bool paused = false;
};
