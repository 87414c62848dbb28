#pragma once

#include "platform/scene/Template.h"

namespace platform {
class Transform;
}
class s_Awards;
class s_StatisticsPanel;

// The awards' screen pieces, drawn from the art under assets/art/awards.
namespace AwardTemplates {

// The new-medal notice: a plate by medal, the award's icon, its name, description and
// threshold, and three bursts of sparks.
platform::Template Notice();
// The awards panel, closed, below iScreenRoot: ten rows in two columns, a back button and the
// button to the statistics page, which it makes beside itself.
// Any screen that offers the awards makes one and opens it with s_Awards::Open.
s_Awards* MakeAwardsPanel(platform::Transform& iScreenRoot);
// The statistics page, closed, below iScreenRoot: difficulty tabs, the figures, the stars of
// each location and a back button.
s_StatisticsPanel* MakeStatisticsPanel(platform::Transform& iScreenRoot);

} // namespace AwardTemplates
