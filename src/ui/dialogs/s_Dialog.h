#pragma once

// The story dialogues between levels.
class s_Dialog {
public:
    s_Dialog() = delete;
    // Opens the dialogue due before the current level and tells whether one opened; the game
    // screen then waits for its end. The dialogues come later; until then none is due.
    static bool CheckForDialog();
};
