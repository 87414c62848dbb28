#pragma once

#include "platform/io/Result.h"
#include "platform/render/Image.h"

struct SDL_Surface;

namespace platform {

// Conversions between our RGBA images and SDL surfaces, for the back ends only.
Result<Image> ImageFromSurface(SDL_Surface* surface);
// A new RGBA32 surface holding a copy of the image; null on failure (SDL_GetError says why).
SDL_Surface* SurfaceFromImage(const Image& image);

} // namespace platform
