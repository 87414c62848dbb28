#include "platform/render/Canvas.h"

#include "platform/io/Log.h"
#include "platform/render/SdlImage.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace platform {

namespace {

// Textures unused for this many frames are let go (about two seconds).
constexpr std::uint64_t kTextureLifetime = 120;

SDL_Color ToSdl(Color c)
{
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_BlendMode ToSdl(BlendMode mode)
{
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void Geometry(SDL_Renderer* renderer, SDL_Texture* texture, const std::array<Vector2, 4>& c, UvRect uv, Color tint)
{
    const SDL_Color color = ToSdl(tint);
    const SDL_Vertex v[4] = {
        {{c[0].x, c[0].y}, color, {uv.u0, uv.v0}},
        {{c[1].x, c[1].y}, color, {uv.u1, uv.v0}},
        {{c[2].x, c[2].y}, color, {uv.u1, uv.v1}},
        {{c[3].x, c[3].y}, color, {uv.u0, uv.v1}},
    };
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
}

} // namespace

Canvas::Canvas(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface)
{
}

std::unique_ptr<Canvas> Canvas::Offscreen(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("cannot make an offscreen image: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("cannot start the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Canvas>(new Canvas(renderer, surface));
}

std::unique_ptr<Canvas> Canvas::ForWindow(SDL_Window* window)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Canvas>(new Canvas(renderer, nullptr));
}

Canvas::~Canvas()
{
    for (auto& [key, entry] : textures_)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

int Canvas::Width() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Canvas::Height() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Canvas::Resize(int width, int height)
{
    if (!surface_ || (width == surface_->w && height == surface_->h))
        return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("cannot resize the offscreen image: ") + SDL_GetError());
        if (surface)
            SDL_FreeSurface(surface);
        return;
    }
    // Textures belong to their renderer, so they go with the old one.
    for (auto& [key, entry] : textures_)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    textures_.clear();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = renderer;
    surface_ = surface;
}

void Canvas::Clear(Color color)
{
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Canvas::DrawQuad(SDL_Texture* texture, const std::array<Vector2, 4>& corners, UvRect uv, Color tint, BlendMode blend)
{
    if (!texture || tint.a <= 0)
        return;
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
    Geometry(renderer_, texture, corners, uv, tint);
}

void Canvas::FillQuad(const std::array<Vector2, 4>& corners, Color color, BlendMode blend)
{
    // Through a white texture: SDL's software renderer blends textured triangles in every
    // mode but untextured ones only with plain alpha.
    static const std::uint64_t owner = NewOwnerId();
    DrawQuad(Texture(owner, 0, [] {
        Image white(1, 1);
        white.SetPixel(0, 0, Color::white());
        return white;
    }), corners, UvRect{}, color, blend);
}

SDL_Texture* Canvas::Texture(std::uint64_t owner, std::uint64_t variant, const std::function<Image()>& make)
{
    const Key key{owner, variant};
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    // A picture that cannot be made is remembered as none, so it is not tried (and logged)
    // again every frame.
    SDL_Texture* texture = nullptr;
    if (const Image image = make(); !image.Empty()) {
        SDL_Surface* surface = SurfaceFromImage(image);
        texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
        if (surface)
            SDL_FreeSurface(surface);
        if (!texture)
            Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
    }
    textures_[key] = {texture, frame_};
    return texture;
}

std::uint64_t Canvas::NewOwnerId()
{
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

SDL_Texture* Canvas::SoftSpot()
{
    static const std::uint64_t owner = NewOwnerId();
    return Texture(owner, 0, [] {
        constexpr int size = 64;
        Image spot(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
                const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
                const float fall = (1 - d) * (1 - d);
                spot.SetPixel(x, y, Color{1, 1, 1, fall});
            }
        return spot;
    });
}

void Canvas::EndFrame()
{
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastFrame > kTextureLifetime) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

std::string Canvas::DriverName() const
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name)
        return "unknown";
    return info.name;
}

Image Canvas::ReadPixels() const
{
    Image image(Width(), Height());
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Row(0), static_cast<int>(image.Pitch())) != 0)
        Log::Error(std::string("cannot read the drawn picture: ") + SDL_GetError());
    return image;
}

void Canvas::Present()
{
    SDL_RenderPresent(renderer_);
}

} // namespace platform
