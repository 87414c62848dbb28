#pragma once

#include "velmoria-tool/sim/Simulation.h"

#include <vector>

class s_LevelCard;

namespace tool {

// One thing a player may do on an idle table, as the clicks that do it: a free card onto the
// target, a row card, the deck, or a tool onto what it clears.
class Choice {
public:
    enum class Target { Card, Wild, Deck, Spider, Roots, Mist };
    struct Click {
        Target target = Target::Deck;
        int group = 0; // the card's group, the row slot or the mist
        int index = 0; // the card's index in its group
    };

    // What the table offers now, best guess first: tools onto their obstacles, free cards one rank
    // from the target in group order, row cards that give the table a match (the most matches
    // first), the deck. Empty when the table takes no input or nothing is left to do. Playing the
    // first choice every time is a greedy player that uses every tool.
    static std::vector<Choice> List();
    // The free cards lying open on the table (no obstacle, no shield; table wild cards aside), in
    // group order.
    static std::vector<s_LevelCard*> FreeCards();

    // Clicks through the simulation and runs frames until the table is at rest again.
    void Play(Simulation& sim) const;

    std::vector<Click> clicks;
};

} // namespace tool
