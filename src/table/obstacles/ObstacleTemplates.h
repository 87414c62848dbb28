#pragma once

class s_LevelCard;
struct TEffectsTemplates;

// The clips of the card's rope, lock and fire pictures with their clip-end hooks: each rests
// in an idle clip (its default) and plays its removal clip on demand. The card template calls
// this once its pictures exist.
void AddObstacleClips(s_LevelCard& card);

// The bursts of the obstacles and the hammer's impulse, into the effect catalogue.
void MakeObstacleEffects(TEffectsTemplates& effects);
