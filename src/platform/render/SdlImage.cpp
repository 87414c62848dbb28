/*
 * Copies pixels between Image buffers and SDL surfaces, using RGBA32 because its bytes lie in the
 * same r, g, b, a order as an Image on every platform.
 */
#include "platform/render/SdlImage.h"

#include <SDL.h>

#include <cstring>

namespace platform {

// The given surface stays the caller's to free; only the converted copy is freed here.
Result<Image> ImageFromSurface(SDL_Surface* surface)
{
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return Error{std::string("cannot convert image: ") + SDL_GetError()};
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row, since an SDL row may be padded beyond width * 4 bytes while an Image row
    // is not.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.Row(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    image.Pitch());
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

SDL_Surface* SurfaceFromImage(const Image& image)
{
    // The caller owns this surface and must free it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                    image.Row(y), image.Pitch());
    SDL_UnlockSurface(surface);
    return surface;
}

} // namespace platform
