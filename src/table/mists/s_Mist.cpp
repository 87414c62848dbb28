#include "table/mists/s_Mist.h"

void s_Mist::Hit() {}

int s_Mist::GetCloudsCount() const
{
    return 0;
}
