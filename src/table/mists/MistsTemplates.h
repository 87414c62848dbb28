#pragma once

#include "table/cards/s_Templates.h"

// The mists container, one mist with its hit area, and the cloud pictures.
TMistsTemplate MakeMistsTemplates();
