#pragma once

#include "presentation/s_Grain.h"

// The grain of the studio logo screen, named apart so that screen can find its own.
class s_StudioGrain : public s_Grain {};
