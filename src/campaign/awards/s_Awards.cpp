#include "campaign/awards/s_Awards.h"

#include "profile/s_Player.h"

void s_Awards::CheckForNewAwards()
{
}

void s_Awards::Count(std::int32_t TDifficultyData::*iCounter)
{
    if (TDifficultyData* data = s_Player::CurrentData()) {
        ++(data->*iCounter);
        CheckForNewAwards();
    }
}
