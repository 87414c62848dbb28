#pragma once

#include "platform/scene/Component.h"

// Marks a character's picture in a speech panel.
class s_Character : public platform::Component {};
