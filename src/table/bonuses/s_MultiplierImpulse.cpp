#include "table/bonuses/s_MultiplierImpulse.h"

#include "audio/s_Audio.h"
#include "table/Table.h"
#include "table/game/s_Game.h"
#include "table/panel/s_Gui.h"

// The spark's flight comes with the bonuses; until then the caption takes the new multiplier
// at once.
void s_MultiplierImpulse::CreateImpulse(platform::Vector3)
{
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_comboComplete);
    const s_Game* game = Table::Game();
    if (auto* gui = Table::Gui(); game && gui) gui->ShowMultiplier(game->multiplier);
}
