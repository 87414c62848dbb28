#pragma once

namespace platform {
class GameObject;
}
class s_Game;

// The game panel below the game screen object iRoot: level, coins, mana and multiplier along
// the top, the undo and menu buttons in the corners, the cards left and the combo beside the
// deck, the finish button left of the deck, the move timer and the four bonuses. Buttons are
// owned by iRoot, so only the game screen's input reaches them.
void BuildGui(platform::GameObject& iRoot, s_Game& iGame);
