#pragma once

#include "platform/scene/Component.h"

class s_LevelCard;

// The asteroid of the hearts bonus, flying at the card the player aimed it at.
class s_Asteroid : public platform::Component {
public:
    // The flight, the burst and the strike come with the bonuses; until then nothing flies.
    void StartFlying(s_LevelCard* iCard);
};
