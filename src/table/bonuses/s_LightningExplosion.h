#pragma once

#include "table/obstacles/s_PlankExplosion.h"

class s_LevelCard;

// The burst where a bolt lands: it starts the card's strike at once and then lives out its
// own pictures.
class s_LightningExplosion : public s_PlankExplosion {
public:
    void Explode(s_LevelCard* iCard);
};
