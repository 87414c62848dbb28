#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class s_Button;
class s_Options;
class s_Panel;

// The in-game menu: it stops the game's clock (the move timer, flights and effects) and holds
// the sounds while open, and every way out gives them back.
class s_IGM : public platform::Component {
public:
    static inline platform::Ref<s_IGM> instance;

    platform::Ref<s_Panel> panel;
    platform::Ref<s_Button> sButtonContinue, sButtonReplay, sButtonOptions, sButtonMap, sButtonExit;
    platform::Ref<s_Options> options;

    void Open();
    void Close();
    bool IsOpen() const;
    // The clock and the sounds run again.
    void Unpause();
    void Continue();
    // Asks first (Replay).
    void Replay();
    // The level starts again (the Replay message's Yes).
    void DoReplay();
    void Options();
    // Asks first (ExitToMap).
    void Map();
    // Asks first (ExitToMenu).
    void Exit();

protected:
    void OnDisable() override;

private:
    bool paused = false;
};
