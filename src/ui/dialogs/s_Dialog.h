#pragma once

#include <functional>

// The story dialogues between levels.
class s_Dialog {
public:
    s_Dialog() = delete;
    // Opens the dialogue due before the current level and tells whether one opened; the game
    // screen then waits for its end. The dialogues come later; until then none is due.
    static bool CheckForDialog();
    // Opens the story dialogue of template iTemplate after a building stage and tells whether
    // one opened. iOnFinish runs when it ends (the building screen comes back); a dialogue that
    // cannot open runs nothing and returns false, so the caller goes on at once.
    static bool OpenStageDialog(int iTemplate, bool iCompletedLocationAfterAnim, std::function<void()> iOnFinish);
};
