#include "campaign/awards/s_Awards.h"

void s_Awards::CheckForNewAwards() {}
