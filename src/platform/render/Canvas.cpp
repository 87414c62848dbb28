#include "platform/render/Canvas.h"

#include "platform/io/Log.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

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

// Opaque parts smaller than this are not worth a copy of their own, nor checking others against.
constexpr long kMinSolid = 32L * 32L;
// Threads that rasterise pictures beside the drawing one, when many are made at once.
constexpr size_t kRasterHelpers = 3;
// A step cut into more pieces than this by what covers it is drawn in the fewer pieces before
// the cut: drawing pixels that end up covered changes nothing.
constexpr size_t kMaxPieces = 16;

using Box = Canvas::Box;

// Every texture's own number, so a step naming a texture freed since, whose address came back
// for another, is not taken for the same step.
std::uint64_t NextSerial()
{
    static std::uint64_t serial = 0;
    return ++serial;
}

Box Intersect(Box a, Box b)
{
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Box Shift(Box b, int dx, int dy)
{
    return {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy};
}

// What is left of a with b taken out, in up to four boxes.
void Subtract(Box a, Box b, std::vector<Box>& out)
{
    const Box both = Intersect(a, b);
    if (both.Empty()) {
        out.push_back(a);
        return;
    }
    for (const Box part : {Box{a.x0, a.y0, a.x1, both.y0}, Box{a.x0, both.y1, a.x1, a.y1},
                           Box{a.x0, both.y0, both.x0, both.y1}, Box{both.x1, both.y0, a.x1, both.y1}})
        if (!part.Empty()) out.push_back(part);
}

// The inked box of an image, and a large opaque box about its middle: grown a row up and down
// at a time over the opaque run through the middle column, keeping the largest.
Canvas::Shape MeasureShape(const Image& image)
{
    const int w = image.Width(), h = image.Height();
    auto alpha = [&](int x, int y) { return image.Row(y)[static_cast<size_t>(x) * 4 + 3]; };
    Canvas::Shape shape;
    Box inked{w, h, 0, 0};
    bool opaque = true;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t a = alpha(x, y);
            opaque = opaque && a == 255;
            if (a != 0)
                inked = {std::min(inked.x0, x), std::min(inked.y0, y), std::max(inked.x1, x + 1),
                         std::max(inked.y1, y + 1)};
        }
    shape.inked = inked;
    shape.opaque = opaque;
    if (opaque) {
        shape.solid = {0, 0, w, h};
        return shape;
    }
    const int cx = w / 2;
    auto run = [&](int y, int& left, int& right) {
        if (alpha(cx, y) != 255) return false;
        int l = cx, r = cx + 1;
        while (l > left && alpha(l - 1, y) == 255) --l;
        while (r < right && alpha(r, y) == 255) ++r;
        left = l;
        right = r;
        return true;
    };
    int left = 0, right = w, top = h / 2, bottom = h / 2;
    if (!run(top, left, right)) return shape;
    ++bottom;
    Box best{left, top, right, bottom};
    for (bool grew = true; grew;) {
        grew = false;
        if (top > 0 && run(top - 1, left, right)) {
            --top;
            grew = true;
        }
        if (bottom < h && run(bottom, left, right)) {
            ++bottom;
            grew = true;
        }
        const Box box{left, top, right, bottom};
        if (box.Area() > best.Area()) best = box;
    }
    if (best.Area() >= kMinSolid) shape.solid = best;
    return shape;
}

// The quad as an upright rectangle the size of its texture part, when it is one: then it can
// be copied pixel for pixel instead of sampled. Mirrored ones are left to the general path
// (SDL's software renderer flips through a temporary surface).
bool AsCopy(int w, int h, const std::array<Vector2, 4>& c, UvRect uv, SDL_Rect& src, SDL_Rect& dst)
{
    constexpr float kSlack = 0.01f, kHalfPixel = 0.5f;
    auto near = [&](float a, float b) { return std::abs(a - b) <= kSlack; };
    if (!near(c[0].y, c[1].y) || !near(c[2].y, c[3].y) || !near(c[0].x, c[3].x) || !near(c[1].x, c[2].x)) return false;
    if (c[1].x < c[0].x || c[3].y < c[0].y || uv.u1 < uv.u0 || uv.v1 < uv.v0) return false;
    const float u0 = uv.u0 * static_cast<float>(w), u1 = uv.u1 * static_cast<float>(w);
    const float v0 = uv.v0 * static_cast<float>(h), v1 = uv.v1 * static_cast<float>(h);
    src = {static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)), static_cast<int>(std::lround(u1 - u0)),
           static_cast<int>(std::lround(v1 - v0))};
    // Texture parts must fall on whole texels, and the drawn size within half a pixel of it.
    if (!near(u0, static_cast<float>(src.x)) || !near(v0, static_cast<float>(src.y)) ||
        !near(u1 - u0, static_cast<float>(src.w)) || !near(v1 - v0, static_cast<float>(src.h)))
        return false;
    const float width = c[1].x - c[0].x, height = c[3].y - c[0].y;
    if (src.w <= 0 || src.h <= 0 || std::abs(width - static_cast<float>(src.w)) > kHalfPixel ||
        std::abs(height - static_cast<float>(src.h)) > kHalfPixel)
        return false;
    const float centreX = (c[0].x + c[1].x) / 2, centreY = (c[0].y + c[3].y) / 2;
    // Whole pixels, so the copy lands where the quad's own edges would.
    dst = {static_cast<int>(std::lround(centreX - static_cast<float>(src.w) / 2)),
           static_cast<int>(std::lround(centreY - static_cast<float>(src.h) / 2)), src.w, src.h};
    return true;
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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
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

std::unique_ptr<Canvas> Canvas::ForWindow(SDL_Window* window, bool accelerated)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Unasked, SDL would put the software renderer's picture on the screen through OpenGL too.
    if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = accelerated
                                 ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                                 : nullptr;
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Canvas>(new Canvas(renderer, nullptr));
}

Canvas::~Canvas()
{
    DropKept();
    if (capped_) SDL_DestroyTexture(capped_);
    for (auto& [key, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

int Canvas::Width() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return capWidth_ > 0 && w > capWidth_ ? capWidth_ : w;
}

int Canvas::Height() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (capWidth_ <= 0 || w <= capWidth_) return h;
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * capWidth_ / w)));
}

void Canvas::CapWidth(int width)
{
    capWidth_ = std::max(width, 0);
}

SDL_Texture* Canvas::DrawTarget()
{
    // Measured on the output itself: while a texture is the target, SDL reports its size.
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const int width = Width(), height = Height();
    if (width == w && height == h) {
        if (capped_) SDL_DestroyTexture(capped_);
        capped_ = nullptr;
        return nullptr;
    }
    if (!capped_ || cappedWidth_ != width || cappedHeight_ != height) {
        if (capped_) SDL_DestroyTexture(capped_);
        capped_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        cappedWidth_ = width;
        cappedHeight_ = height;
        if (!capped_) Log::Error(std::string("cannot make the capped drawing: ") + SDL_GetError());
    }
    return capped_;
}

void Canvas::Resize(int width, int height)
{
    if (!surface_ || (width == surface_->w && height == surface_->h)) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("cannot resize the offscreen image: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    // Textures belong to their renderer, so they go with the old one, and so do the steps
    // that name them.
    DropKept();
    steps_.clear();
    last_.clear();
    for (auto& [key, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = renderer;
    surface_ = surface;
}

void Canvas::Clear(Color color)
{
    steps_.push_back({nullptr, 0, {}, {}, color, BlendMode::Alpha});
}

void Canvas::DrawQuad(SDL_Texture* texture, const std::array<Vector2, 4>& corners, UvRect uv, Color tint,
                      BlendMode blend)
{
    if (texture && tint.a > 0)
        steps_.push_back({texture, EntryOf(texture) ? EntryOf(texture)->shape.serial : 0, corners, uv, tint, blend});
}

void Canvas::Cut(Box box)
{
    cut_.clear();
    if (!box.Empty()) cut_.push_back(box);
    for (const Box& above : occluders_) {
        if (cut_.empty()) break;
        // Most opaque art lies elsewhere on the table, and leaves every part as it is.
        if (Intersect(above, box).Empty()) continue;
        uncut_.clear();
        for (const Box& part : cut_) Subtract(part, above, uncut_);
        if (uncut_.size() <= kMaxPieces) std::swap(cut_, uncut_);
    }
}

void Canvas::MakeShown(size_t from, size_t to, int width, int height)
{
    const Box screen{0, 0, width, height};
    std::vector<Entry*> wanted;
    std::vector<Box> unknown; // where pictures still to be made are drawn
    auto want = [&](Entry* entry) {
        if (std::find(wanted.begin(), wanted.end(), entry) == wanted.end()) wanted.push_back(entry);
    };
    // Pictures wholly inside another still to be made wait for it in a first round: it may
    // cover them.
    for (bool waited = true, first = true; waited; first = false) {
        waited = false;
        if (std::none_of(steps_.begin() + static_cast<std::ptrdiff_t>(from),
                         steps_.begin() + static_cast<std::ptrdiff_t>(to), [](const Step& step) {
                             return step.texture && EntryOf(step.texture) && EntryOf(step.texture)->pending;
                         }))
            return;
        wanted.clear();
        unknown.clear();
        occluders_.clear();
        for (size_t i = to; i-- > from;) {
            const Step& step = steps_[i];
            if (!step.texture) break; // nothing under a clear shows
            Entry* entry = EntryOf(step.texture);
            SDL_Rect src, dst;
            if (!entry || !AsCopy(entry->width, entry->height, step.corners, step.uv, src, dst)) {
                if (entry && entry->pending) want(entry);
                continue;
            }
            const Box box = Intersect({dst.x, dst.y, dst.x + dst.w, dst.y + dst.h}, screen);
            Cut(box);
            if (cut_.empty()) continue;
            if (entry->pending) {
                const bool waits = first && std::any_of(unknown.begin(), unknown.end(), [&](const Box& b) {
                                       return b.x0 <= box.x0 && b.y0 <= box.y0 && box.x1 <= b.x1 && box.y1 <= b.y1;
                                   });
                if (waits) waited = true;
                else
                    want(entry);
                unknown.push_back(box);
            } else if (step.blend == BlendMode::Alpha && step.tint.a >= 1) {
                const Box solid = Intersect(Shift(entry->shape.solid, dst.x - src.x, dst.y - src.y), box);
                if (solid.Area() >= kMinSolid) occluders_.push_back(solid);
            }
        }
        // Each picture is rasterised on its own, so several go at once.
        std::vector<Image> images(wanted.size());
        std::atomic<size_t> next{0};
        auto work = [&] {
            for (size_t k; (k = next++) < wanted.size();) images[k] = std::exchange(wanted[k]->pending, nullptr)();
        };
        {
            std::vector<std::jthread> helpers;
            const size_t helping = std::min<size_t>(wanted.size() / 2, kRasterHelpers);
            for (size_t k = 0; k < helping; ++k) helpers.emplace_back(work);
            work();
        }
        // Each picture's pixels go as soon as its texture has them: the first frame's peak of
        // memory is where every texture and picture would otherwise stand at once.
        for (size_t k = 0; k < wanted.size(); ++k) {
            Finish(*wanted[k], images[k]);
            images[k] = Image();
        }
    }
}

void Canvas::PlanRun(size_t from, size_t to, int width, int height)
{
    MakeShown(from, to, width, height);
    plans_.resize(to - from);
    pieces_.clear();
    occluders_.clear();
    const Box screen{0, 0, width, height};
    // From the top down, so each step knows what the opaque pixels above it cover.
    bool cleared = false;
    for (size_t i = to; i-- > from;) {
        const Step& step = steps_[i];
        Plan& plan = plans_[i - from];
        plan = {cleared ? Plan::Hidden : Plan::Whole, 0, 0, 0, 0};
        if (cleared) continue;
        if (!step.texture) {
            cleared = true; // nothing under a clear shows
            continue;
        }
        SDL_Rect src, dst;
        const Entry* known = EntryOf(step.texture);
        if (!known || !AsCopy(known->width, known->height, step.corners, step.uv, src, dst)) {
            Ready(step.texture);
            continue;
        }
        plan.dx = src.x - dst.x;
        plan.dy = src.y - dst.y;
        const Box box = Intersect({dst.x, dst.y, dst.x + dst.w, dst.y + dst.h}, screen);
        Cut(box);
        plan.kind = Plan::Pieces;
        plan.first = static_cast<std::uint32_t>(pieces_.size());
        // Only now, when some of it shows, are its pixels needed.
        const Shape& shape = cut_.empty() ? Shape{} : Ready(step.texture)->shape;
        const Box inked = Shift(shape.inked, -plan.dx, -plan.dy);
        const bool covers = step.blend == BlendMode::Alpha && step.tint.a >= 1;
        const Box solid = covers ? Intersect(Shift(shape.solid, -plan.dx, -plan.dy), box) : Box{};
        for (const Box& cut : cut_) {
            const Box part = Intersect(cut, inked);
            if (part.Empty()) continue;
            const Box inside = Intersect(part, solid);
            if (inside.Empty()) {
                pieces_.push_back({part, false});
                continue;
            }
            pieces_.push_back({inside, true});
            uncut_.clear();
            Subtract(part, solid, uncut_);
            for (const Box& rest : uncut_) pieces_.push_back({rest, false});
        }
        plan.count = static_cast<std::uint32_t>(pieces_.size()) - plan.first;
        if (plan.count == 0) plan.kind = Plan::Hidden;
        if (solid.Area() >= kMinSolid) occluders_.push_back(solid);
    }
}

void Canvas::Run(size_t from, size_t to)
{
    PlanRun(from, to, Width(), Height());
    for (size_t i = from; i < to; ++i) {
        const Step& step = steps_[i];
        const Plan& plan = plans_[i - from];
        if (plan.kind == Plan::Hidden) continue;
        const SDL_Color c = ToSdl(step.tint);
        if (!step.texture) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderClear(renderer_);
            continue;
        }
        if (plan.kind == Plan::Pieces) {
            // Pixel for pixel, so the pieces make up exactly the picture of the whole copy.
            SDL_SetTextureColorMod(step.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(step.texture, c.a);
            for (std::uint32_t p = plan.first; p < plan.first + plan.count; ++p) {
                const Box& box = pieces_[p].box;
                const SDL_Rect onto{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
                const SDL_Rect part{onto.x + plan.dx, onto.y + plan.dy, onto.w, onto.h};
                SDL_SetTextureBlendMode(step.texture, pieces_[p].solid ? SDL_BLENDMODE_NONE : ToSdl(step.blend));
                SDL_RenderCopy(renderer_, step.texture, &part, &onto);
            }
            continue;
        }
        const Entry* entry = EntryOf(step.texture);
        const bool cover = step.blend == BlendMode::Alpha && step.tint.a >= 1 && entry && entry->shape.opaque;
        SDL_SetTextureBlendMode(step.texture, cover ? SDL_BLENDMODE_NONE : ToSdl(step.blend));
        Geometry(renderer_, step.texture, step.corners, step.uv, step.tint);
    }
}

void Canvas::Flush()
{
    if (steps_.empty()) return;
    SDL_Texture* target = DrawTarget();
    SDL_SetRenderTarget(renderer_, target);
    size_t shared = 0;
    while (shared < steps_.size() && shared < last_.size() && steps_[shared] == last_[shared]) ++shared;
    const int width = Width(), height = Height();
    if (shared < kept_ || width != keptWidth_ || height != keptHeight_) kept_ = 0;
    if (shared > kept_) {
        // More of the frame is as it was: add it to the kept picture.
        if (!keptPicture_ || width != keptWidth_ || height != keptHeight_) {
            DropKept();
            keptPicture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width,
                                             height);
            keptWidth_ = width;
            keptHeight_ = height;
        }
        if (keptPicture_ && SDL_SetRenderTarget(renderer_, keptPicture_) == 0) {
            Run(kept_, shared);
            SDL_SetRenderTarget(renderer_, target);
            kept_ = shared;
        }
    }
    size_t from = 0;
    if (kept_ > 0) {
        SDL_SetTextureBlendMode(keptPicture_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, keptPicture_, nullptr, nullptr);
        from = kept_;
    }
    Run(from, steps_.size());
    std::swap(steps_, last_);
    steps_.clear();
    // Between frames the output is the target, so its size reads true.
    if (target) SDL_SetRenderTarget(renderer_, nullptr);
}

void Canvas::DropKept()
{
    if (keptPicture_) SDL_DestroyTexture(keptPicture_);
    keptPicture_ = nullptr;
    kept_ = 0;
    keptWidth_ = keptHeight_ = 0;
}

void Canvas::FillQuad(const std::array<Vector2, 4>& corners, Color color, BlendMode blend)
{
    // Through a white texture: SDL's software renderer blends textured triangles in every
    // mode but untextured ones only with plain alpha.
    static const std::uint64_t owner = NewOwnerId();
    DrawQuad(Texture(
                 owner, 0,
                 [] {
        Image white(1, 1);
        white.SetPixel(0, 0, Color::white());
        return white;
                 }),
             corners, UvRect{}, color, blend);
}

const Canvas::Entry* Canvas::Find(Key key)
{
    const auto it = textures_.find(key);
    if (it == textures_.end()) return nullptr;
    it->second.lastFrame = frame_;
    return &it->second;
}

SDL_Texture* Canvas::Store(Key key, const Image& image)
{
    // A picture that cannot be made is remembered as none, so it is not tried (and logged)
    // again every frame.
    SDL_Texture* texture = nullptr;
    if (!image.Empty()) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(),
                                    image.Height());
        if (!texture) Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
    }
    Entry& entry = textures_[key];
    entry = {texture, frame_, {}, {}, image.Width(), image.Height()};
    if (texture && !Upload(entry, image)) {
        SDL_DestroyTexture(texture);
        entry.texture = nullptr;
    }
    return entry.texture;
}

SDL_Texture* Canvas::Pend(Key key, int width, int height, std::function<Image()> make)
{
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!texture) Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
    Entry& entry = textures_[key];
    entry = {texture, frame_, {}, std::move(make), std::max(width, 1), std::max(height, 1)};
    if (texture) {
        entry.shape.serial = NextSerial();
        SDL_SetTextureUserData(texture, &entry);
    } else {
        entry.pending = nullptr;
    }
    return texture;
}

Canvas::Entry* Canvas::EntryOf(SDL_Texture* texture)
{
    return static_cast<Entry*>(SDL_GetTextureUserData(texture));
}

Canvas::Entry* Canvas::Ready(SDL_Texture* texture)
{
    Entry* entry = EntryOf(texture);
    if (entry && entry->pending) Finish(*entry, std::exchange(entry->pending, nullptr)());
    return entry;
}

void Canvas::Finish(Entry& entry, const Image& image)
{
    if (image.Width() != entry.width || image.Height() != entry.height) {
        Log::Error("a picture came out " + std::to_string(image.Width()) + " x " + std::to_string(image.Height()) +
                   " for a texture of " + std::to_string(entry.width) + " x " + std::to_string(entry.height));
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
    if (w != entry.width || h != entry.height) {
        SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, entry.width,
                                              entry.height);
        if (!made) {
            Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
            return;
        }
        SDL_Texture* standIn = entry.texture;
        for (Step& step : steps_)
            if (step.texture == standIn) step.texture = made;
        SDL_DestroyTexture(standIn);
        entry.texture = made;
        SDL_SetTextureUserData(made, &entry);
    }
    Upload(entry, image);
}

bool Canvas::Upload(Entry& entry, const Image& image)
{
    if (SDL_UpdateTexture(entry.texture, nullptr, image.Row(0), static_cast<int>(image.Pitch())) != 0) {
        Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
        return false;
    }
    const std::uint64_t serial = entry.shape.serial;
    entry.shape = MeasureShape(image);
    entry.shape.serial = serial != 0 ? serial : NextSerial();
    SDL_SetTextureUserData(entry.texture, &entry);
    return true;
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
    Flush();
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastFrame > kTextureLifetime) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

std::string Canvas::DriverName() const
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

Image Canvas::ReadPixels()
{
    Flush();
    // The drawing itself: a capped one is read from its texture, shown or not.
    if (capped_) SDL_SetRenderTarget(renderer_, capped_);
    Image image(Width(), Height());
    const SDL_Rect all{0, 0, image.Width(), image.Height()};
    if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, image.Row(0), static_cast<int>(image.Pitch())) !=
        0)
        Log::Error(std::string("cannot read the drawn picture: ") + SDL_GetError());
    if (capped_) SDL_SetRenderTarget(renderer_, nullptr);
    return image;
}

void Canvas::Present()
{
    Flush();
    if (capped_) {
        // The capped drawing, scaled up onto the whole output.
        SDL_SetTextureBlendMode(capped_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, capped_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

} // namespace platform
