#pragma once

#include "core/ValueTypes.h"
#include "platform/render/Image.h"
#include "platform/scene/Component.h"

#include <vector>

// Reads a mask picture into the points of its shape. Rows count from the bottom, as texture
// coordinates do, so a shape read here stands the right way up in the world. A pixel belongs
// to the shape unless it is black or wholly transparent.
class s_ArrayFromImage : public platform::Component {
public:
    platform::Image texture;
    int width = 0;
    int height = 0;
    // Per row, the x of each of the row's shape pixels, ascending.
    std::vector<std::vector<int>> map;
    // Every shape pixel, row by row from y = 0, x ascending.
    std::vector<TPoint> list;

    // Rows read.
    int Count() const { return count; }
    // Reads `texture` again from scratch.
    void Initialize();

private:
    int count = 0;
};
