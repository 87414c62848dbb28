#pragma once

namespace platform {
class GameObject;
}
class s_Game;

// The game panel below the game screen object iRoot, in two halves that slide in and out: along
// the top the level, the wild-card shop, shop and menu buttons; at the bottom a plate in the
// deck strip's left end with coins, mana, multiplier, the four bonuses and undo, and beside
// the deck the move timer, the finish button, the cards left and the combo. Buttons are owned
// by iRoot, so only the game screen's input reaches them.
void BuildGui(platform::GameObject& iRoot, s_Game& iGame);
