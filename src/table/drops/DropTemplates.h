#pragma once

#include "platform/scene/Template.h"

// The pieces a table card carries: a coin and a mana bottle, each its own layer over its art.
platform::Template MakeCoinTemplate();
platform::Template MakeManaTemplate();
