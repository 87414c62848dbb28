/*
 * Fills in the hooks of s_Drop for a mana bottle. Sound, speed and scale are shared settings, the
 * destination comes from the table's panel, and Pay credits the game before it tells the tutorial
 * and the awards.
 */
#include "table/drops/s_Mana.h"

#include "audio/s_Audio.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "core/s_Const.h"
#include "platform/scene/GameObject.h"
#include "table/Table.h"
#include "table/game/s_Game.h"
#include "table/panel/s_Gui.h"

using platform::Vector3;

Vector3 s_Mana::Scatter() const
{
    return {};
}

const TSfxNames::Source& s_Mana::Sound() const
{
    return s_Audio::Sfx().sfx_mana_collect;
}

platform::Ref<platform::Transform> s_Mana::Target() const
{
    // Without a panel the target is an empty reference.
    const s_Gui* gui = Table::Gui();
    return gui ? gui->manaTargetDummy : platform::Ref<platform::Transform>{};
}

float s_Mana::Speed() const
{
    return s_Const::manaCollectSpeed;
}

float s_Mana::Swell() const
{
    return s_Const::manaCollectScale;
}

void s_Mana::Turn(float t, float, bool left)
{
    const Vector3 angles = transform().eulerAngles();
    // The start angle is read on the first call only, as later calls would read back an angle
    // already turned. Starting at 30 degrees, a left turn at t = 0.25 sets 30 - 90 = -60.
    if (!turning) {
        turning = true;
        startAngle = angles.z;
    }
    transform().SetEulerAngles({angles.x, angles.y, startAngle + (left ? -360.0f : 360.0f) * t});
}

void s_Mana::Pay()
{
    if (auto* game = Table::Game()) game->AddMana(1);
    s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForManaCollect);
    s_Awards::Count(&TDifficultyData::manaCollected);
}
