#pragma once

#include "platform/scene/Template.h"
#include "table/cards/s_Templates.h"

#include <vector>

// The roots object with its hit area, and the root pieces, each a root on its base.
TRootsTemplate MakeRootsTemplates();
// One splinter burst per root piece template, by the same index.
std::vector<platform::Template> MakeRootsExplosionTemplates();
