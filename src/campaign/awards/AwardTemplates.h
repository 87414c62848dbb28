#pragma once

#include "platform/scene/Template.h"

namespace platform {
class Transform;
}
class s_Awards;

// The awards' screen pieces, drawn from the art under assets/art/awards.
namespace AwardTemplates {

// The new-medal notice: a plate by medal, the award's icon, its name, description and
// threshold, and three bursts of sparks.
platform::Template Notice();
// The awards panel, closed, below iScreenRoot: ten rows in two columns and a back button.
// Any screen that offers the awards makes one and opens it with s_Awards::Open.
s_Awards* MakeAwardsPanel(platform::Transform& iScreenRoot);

} // namespace AwardTemplates
