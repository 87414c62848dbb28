#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

// One web of the spider over the table; it remembers its picture for the level writer.
class s_SpiderWeb : public platform::Component {
public:
    // Index of the picture in the spider's web templates.
    std::int32_t template_ = 0;
};
