#pragma once

class s_Deck;
class s_Game;
class s_Gui;
class s_Level;
class s_Results;
class s_Undo;
class s_WildCards;

// The table's parts as one place reaches them: through the game screen that is running now.
// Each answer is null while that screen (or the part) does not exist, so callers test it.
// The level is the one that dealt (s_Level::instance), the rest hang off the controller.
class Table {
public:
    static s_Game* Game();
    static s_Level* Level();
    static s_Deck* Deck();
    // The wild-card row.
    static s_WildCards* Row();
    // The game panel.
    static s_Gui* Gui();
    static s_Undo* Undo();
    static s_Results* Results();
};
