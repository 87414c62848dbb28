#include "table/bonuses/s_Asteroid.h"

void s_Asteroid::StartFlying(s_LevelCard*) {}
