#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

enum class BlendMode { Alpha, Additive };

// Texture coordinates of a quad's corners: u right, v down, both 0..1 across the picture.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool operator==(const UvRect&) const = default;
};

// One drawing surface and its textures: a window's renderer, or a software renderer on an
// image in memory that needs no display at all. Textures are cached by an owner id and a
// variant (a pixel size, a text revision) and dropped when unused for a while.
//
// Drawing is recorded and carried out when the frame is read, shown or ended. The steps a
// frame shares with the start of the last one (the felt, cards at rest) are kept as one
// picture and copied, not drawn and blended again.
class Canvas {
public:
    // Draws into memory with SDL's software renderer; works with no video driver.
    static std::unique_ptr<Canvas> Offscreen(int width, int height);
    // Draws into the window: accelerated when asked and possible, else with the software renderer.
    static std::unique_ptr<Canvas> ForWindow(SDL_Window* window, bool accelerated);

    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Output size in pixels (a window's drawable size, which is larger on dense displays).
    int Width() const;
    int Height() const;
    // Offscreen canvases take a new size; window canvases follow their window.
    void Resize(int width, int height);
    // Draws at most this many pixels wide (0: no cap), the height in the output's shape; a
    // wider output shows the drawing scaled up. Width and Height are the drawing's size.
    void CapWidth(int width);

    void Clear(Color color);
    // Draws the texture on the quad given by its screen corners in the order top-left,
    // top-right, bottom-right, bottom-left of the picture. Any shape is allowed, so a turned
    // card narrows and a card seen from behind still shows.
    void DrawQuad(SDL_Texture* texture, const std::array<Vector2, 4>& corners, UvRect uv, Color tint, BlendMode blend);
    // A tinted quad with no texture.
    void FillQuad(const std::array<Vector2, 4>& corners, Color color, BlendMode blend);

    // The cached texture of (owner, variant), made from make() (an Image) the first time it is
    // asked for. Null when the picture is empty or the texture cannot be created. A template,
    // so a lookup costs no heap-held function.
    template <class Make>
    SDL_Texture* Texture(std::uint64_t owner, std::uint64_t variant, Make&& make)
    {
        if (const Entry* entry = Find({owner, variant})) return entry->texture;
        return Store({owner, variant}, make());
    }
    // As Texture(), for a picture of a known pixel size that may well be covered (a backdrop
    // under another): make() runs only when a frame first shows some of it, so it must own
    // what it reads.
    template <class Make>
    SDL_Texture* LazyTexture(std::uint64_t owner, std::uint64_t variant, int width, int height, Make&& make)
    {
        if (const Entry* entry = Find({owner, variant})) return entry->texture;
        return Pend({owner, variant}, width, height, std::function<Image()>(std::forward<Make>(make)));
    }
    // A fresh owner id for Texture(): sprites, labels and anything else that caches pictures.
    static std::uint64_t NewOwnerId();
    // A soft round spot, white in the middle, fading to clear at the edge (lights, particles).
    SDL_Texture* SoftSpot();
    // Ends a frame: textures not used for a while are released.
    void EndFrame();
    size_t CachedTextures() const { return textures_.size(); }

    // The SDL render driver drawing here: "opengl", "opengles2", "software", ...
    std::string DriverName() const;

    // What has been drawn so far, as an RGBA image.
    Image ReadPixels();
    void Present();

    // A rectangle of pixels, [x0, x1) x [y0, y1).
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x0 >= x1 || y0 >= y1; }
        long Area() const { return Empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    };
    // What drawing needs to know of a texture's pixels; the texture's user data points here.
    struct Shape {
        std::uint64_t serial = 0; // a freed texture's address may come back
        Box inked;                // the pixels that are not clear
        Box solid;                // opaque pixels: copied, and what they cover is not drawn
        bool opaque = false;      // no clear pixel at all
    };

private:
    Canvas(SDL_Renderer* renderer, SDL_Surface* surface);
    // Where a frame is drawn: the capped drawing's texture, or null for the output itself.
    SDL_Texture* DrawTarget();

    // A texture's user data points to its entry (map nodes stay put).
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
        Shape shape;
        std::function<Image()> pending; // the pixels, while they are still to be made
        // The size the texture stands for. While its pixels are still to be made it is a
        // one-pixel stand-in: a texture's memory is taken when it is made, and much art
        // (the tabletop under the felt) never shows.
        int width = 0, height = 0;
    };
    struct Key {
        std::uint64_t owner, variant;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const
        {
            return std::hash<std::uint64_t>{}(k.owner * 0x9E3779B97F4A7C15ull ^ k.variant);
        }
    };

    // One recorded drawing step; a null texture clears to the tint.
    struct Step {
        SDL_Texture* texture;
        std::uint64_t serial; // the texture's: a freed texture's address may come back
        std::array<Vector2, 4> corners;
        UvRect uv;
        Color tint;
        BlendMode blend;
        bool operator==(const Step&) const = default;
    };

    // How a step is carried out: skipped (hidden under later opaque pixels), as recorded, or
    // as the copied pieces pieces_[first, first + count) of the screen, texture at (dx, dy).
    struct Plan {
        enum Kind : std::uint8_t { Hidden, Whole, Pieces } kind;
        std::uint32_t first, count;
        int dx, dy;
    };
    struct Piece {
        Box box;
        bool solid; // copied without blending
    };

    // Carries out the recorded steps, reusing the picture of those shared with the last frame.
    void Flush();
    // Carries out steps [from, to) onto the current target, drawing only what later steps of
    // the range leave visible.
    void Run(size_t from, size_t to);
    void PlanRun(size_t from, size_t to, int width, int height);
    // Sets cut_ to what the occluders leave of the box, in at most kMaxPieces boxes.
    void Cut(Box box);
    // Makes the pixels of the textures still to be made that steps [from, to) show, several
    // at a time.
    void MakeShown(size_t from, size_t to, int width, int height);
    void DropKept();

    // The entry of a key, marked as used this frame; null when there is none yet.
    const Entry* Find(Key key);
    SDL_Texture* Store(Key key, const Image& image);
    SDL_Texture* Pend(Key key, int width, int height, std::function<Image()> make);
    // Makes (once) and uploads the pixels of a texture from LazyTexture(); null when the
    // texture is none of this canvas's.
    Entry* Ready(SDL_Texture* texture);
    static Entry* EntryOf(SDL_Texture* texture);
    // The image into the entry's texture, and its shape measured; false when it cannot be.
    static bool Upload(Entry& entry, const Image& image);
    // Uploads a made picture, if it has the texture's size, into a texture of that size that
    // takes the stand-in's place, in the steps recorded too.
    void Finish(Entry& entry, const Image& image);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_; // offscreen only
    std::unordered_map<Key, Entry, KeyHash> textures_;
    std::uint64_t frame_ = 0;
    std::vector<Step> steps_;
    std::vector<Step> last_;
    // Run's working space, kept so a frame allocates nothing.
    std::vector<Plan> plans_;
    std::vector<Piece> pieces_;
    std::vector<Box> occluders_, cut_, uncut_;
    // The picture of last_[0, kept_), at the output size it was made at.
    SDL_Texture* keptPicture_ = nullptr;
    // The capped drawing, scaled onto the output when shown; null when drawing directly.
    SDL_Texture* capped_ = nullptr;
    int cappedWidth_ = 0, cappedHeight_ = 0;
    int capWidth_ = 0;
    size_t kept_ = 0;
    int keptWidth_ = 0, keptHeight_ = 0;
};

} // namespace platform
