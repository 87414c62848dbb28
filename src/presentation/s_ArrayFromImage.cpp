#include "presentation/s_ArrayFromImage.h"

namespace {

// Transparent pixels are no part of a shape: vector masks are drawn on a clear ground.
bool InShape(platform::Color c)
{
    return c.a > 0 && (c.r != 0 || c.g != 0 || c.b != 0);
}

} // namespace

void s_ArrayFromImage::Initialize()
{
    width = texture.Width();
    height = texture.Height();
    map.assign(static_cast<std::size_t>(height), {});
    list.clear();
    for (int y = 0; y < height; ++y) {
        auto& row = map[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            if (!InShape(texture.GetPixel(x, height - 1 - y))) continue;
            row.push_back(x);
            list.emplace_back(x, y);
        }
    }
    count = height;
}
