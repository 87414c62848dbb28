/*
 * Finds art by name, loads it as vector or bitmap, and keeps the result in a map for the run.
 * SpriteLibrary::Get asks the map first and calls LoadSprite on a miss, which checks the name,
 * tries the file types in turn and builds the Sprite through FromSvg or FromImage.
 */
#include "platform/render/Sprite.h"

#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/render/Canvas.h"

#include <cmath>
#include <unordered_map>

namespace platform {

namespace {

// Names are paths below the art folder; anything that could climb out of it is refused.
bool SafeName(const std::string& name)
{
    // A leading slash must be refused because joining an absolute path would replace the art
    // folder.
    if (name.empty() || name.front() == '/') return false;
    // Whole path parts are compared, so "cards/a..b" passes and "cards/../b" does not.
    for (const auto& part : std::filesystem::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

std::unordered_map<std::string, SpritePtr>& Loaded()
{
    static std::unordered_map<std::string, SpritePtr> sprites;
    return sprites;
}

SpritePtr LoadSprite(const std::string& name)
{
    if (!SafeName(name)) {
        Log::Error("sprite name '" + name + "' is not a path below the art folder");
        return nullptr;
    }
    const std::filesystem::path base = Paths::GameDataFolder() / "art" / name;
    std::filesystem::path svgPath = base;
    // Appended rather than replacing an extension, so a name with a dot keeps it: "a.b" becomes
    // "a.b.svg".
    svgPath += ".svg";
    std::error_code ec;
    // An SVG wins over a bitmap of the same name. A file that exists but fails to load ends the
    // search with null; the other types are not tried.
    if (std::filesystem::exists(svgPath, ec)) {
        auto svg = SvgDocument::Load(svgPath);
        if (svg) return Sprite::FromSvg(name, std::move(*svg));
        Log::Error("sprite '" + name + "': " + svg.ErrorMessage());
        return nullptr;
    }
    for (const char* ext : {".png", ".jpg"}) {
        std::filesystem::path path = base;
        path += ext;
        if (!std::filesystem::exists(path, ec)) continue;
        auto image = Image::Load(path);
        if (image) return Sprite::FromImage(name, std::move(*image));
        Log::Error("sprite '" + name + "': " + image.ErrorMessage());
        return nullptr;
    }
    Log::Warning("missing sprite '" + name + "'");
    return nullptr;
}

} // namespace

Sprite::Sprite(std::string name, Vector2 pixelSize, float pixelsPerUnit)
    : name_(std::move(name)), pixelSize_(pixelSize), pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      id_(Canvas::NewOwnerId())
{
}

std::shared_ptr<const Sprite> Sprite::FromImage(std::string name, Image image, float pixelsPerUnit)
{
    // The constructor is private, so std::make_shared could not call it. The size is read here,
    // before the image is moved away below.
    std::shared_ptr<Sprite> sprite(
        new Sprite(std::move(name), Vector2{static_cast<float>(image.Width()), static_cast<float>(image.Height())},
                   pixelsPerUnit));
    sprite->bitmap_ = std::move(image);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::FromSvg(std::string name, SvgDocument svg, float pixelsPerUnit)
{
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(name), svg.Size(), pixelsPerUnit));
    sprite->svg_ = std::move(svg);
    return sprite;
}

// Each factory fills either svg_ or bitmap_, so without an svg_ the bitmap is present. A bitmap
// ignores the requested size.
Image Sprite::Pixels(int width, int height) const
{
    if (svg_) return svg_->Rasterize(width, height);
    return *bitmap_;
}

Image Sprite::Pixels() const
{
    return Pixels(static_cast<int>(std::lround(pixelSize_.x)), static_cast<int>(std::lround(pixelSize_.y)));
}

SpritePtr SpriteLibrary::Get(const std::string& name)
{
    auto& loaded = Loaded();
    // A remembered entry may be null, for a name that failed to load.
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    // A failed load is remembered too, so a missing picture is logged once, not every frame.
    return loaded[name] = LoadSprite(name);
}

// Sprites still held elsewhere stay alive; the next Get loads a separate one with a new id.
void SpriteLibrary::Clear()
{
    Loaded().clear();
}

} // namespace platform
