#pragma once

#include "platform/scene/Component.h"

// Marks its object for the faders and sways that are told to take only, or to leave out, the
// marked objects of their subtree.
class targetObject : public platform::Component {};
