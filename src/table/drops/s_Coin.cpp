/*
 * Supplies what is particular to a coin in the flight that s_Drop runs: its sound, target, speed,
 * swell, spin and payment.
 */
#include "table/drops/s_Coin.h"

#include "audio/s_Audio.h"
#include "campaign/awards/s_Awards.h"
#include "core/s_Const.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"
#include "table/Table.h"
#include "table/game/s_Game.h"
#include "table/panel/s_Gui.h"

using platform::Vector3;

Vector3 s_Coin::Scatter() const
{
    // Several coins of one card would otherwise leave as one.
    return {platform::Random::Range(-0.25f, 0.25f), platform::Random::Range(-0.25f, 0.25f), 0};
}

const TSfxNames::Source& s_Coin::Sound() const
{
    return s_Audio::Sfx().sfx_coin_collect;
}

platform::Ref<platform::Transform> s_Coin::Target() const
{
    const s_Gui* gui = Table::Gui();
    return gui ? gui->moneyTargetDummy : platform::Ref<platform::Transform>{};
}

float s_Coin::Speed() const
{
    return s_Const::coinCollectSpeed;
}

float s_Coin::Swell() const
{
    return s_Const::coinCollectScale;
}

// Adds to the current angle each frame, so the spin depends on elapsed time and not on the flight
// position. A coin that swings out leftwards turns the opposite way to one that goes right.
void s_Coin::Turn(float, float dt, bool left)
{
    const float spin = left ? -s_Const::coinCollectRotateSpeed : s_Const::coinCollectRotateSpeed;
    const Vector3 angles = transform().eulerAngles();
    transform().SetEulerAngles({angles.x, angles.y, angles.z + dt * spin});
}

// Settle calls this once per coin. Both totals are raised before the awards are checked, so the
// check runs with this coin already counted.
void s_Coin::Pay()
{
    if (auto* game = Table::Game()) game->AddMoney(s_Const::bonusCoins);
    if (TDifficultyData* data = s_Player::CurrentData()) data->coinsCollected += s_Const::bonusCoins;
    s_Awards::CheckForNewAwards();
}
