/*
 * Turns encoded picture bytes or files into RGBA pixels, writes them back as PNG, and reads and
 * writes single pixels as float colours. Both ways in go through an SDL surface that
 * ImageFromSurface copies and that is freed straight after, so the Image owns its pixels. Failures
 * come back as an Error.
 */
#include "platform/render/Image.h"

#include "platform/render/SdlImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Clamps before scaling, so 1.7 gives 255, and rounds to nearest, so 0.5 (127.5) gives 128.
std::uint8_t ToByte(float v)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

// pixels_ is sized from the clamped members, which are declared and so initialised before it.
Image::Image(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0)
{
}

Result<Image> Image::Decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) return Error{"no image data"};
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return Error{"image data too large"};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Error{SDL_GetError()};
    // The 1 hands rw over to SDL_image, which closes it on failure too.
    SDL_Surface* decoded = IMG_Load_RW(rw, 1);
    if (!decoded) return Error{std::string("cannot decode image: ") + IMG_GetError()};
    Result<Image> image = ImageFromSurface(decoded);
    SDL_FreeSurface(decoded);
    return image;
}

Result<Image> Image::Load(const std::filesystem::path& path)
{
    SDL_Surface* decoded = IMG_Load(path.c_str());
    if (!decoded) return Error{"cannot read image " + path.string() + ": " + IMG_GetError()};
    Result<Image> image = ImageFromSurface(decoded);
    SDL_FreeSurface(decoded);
    return image;
}

Result<void> Image::SavePng(const std::filesystem::path& path) const
{
    if (Empty()) return Error{"cannot save an empty image to " + path.string()};
    SDL_Surface* surface = SurfaceFromImage(*this);
    if (!surface) return Error{SDL_GetError()};
    const int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) return Error{"cannot write " + path.string() + ": " + IMG_GetError()};
    return {};
}

Color Image::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    // Four bytes per pixel: x = 3 starts at byte 12 of its row.
    const std::uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color c)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

} // namespace platform
