#pragma once

#include "platform/scene/Template.h"

// The game screen of a level on the 19.2 x 10.8 design canvas: the location's table felt, the level object
// (its groups and cards are placed in world units by the level file), the deck with its open
// pile at the bottom left of centre, the wild-card row to the right of the pile, and the count
// of cards left in the deck above the stack.
// iLocation (0..6) chooses the felt.
platform::Template MakeGameTemplate(int iLocation = 0);
