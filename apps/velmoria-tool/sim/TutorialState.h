#pragma once

#include "velmoria-tool/json/RecordJson.h"

namespace tool {

// The running tutorial, null when none runs: its name as TTutorialName spells it ("Level_0"),
// the current step and the number of steps, the action the step expects ("CardClick"), whether
// its bubble shows (and is still fading in: opening), what it points at, and the card it expects ({group, index}) or
// null.
Json TutorialState();

} // namespace tool
