#pragma once

#include "platform/io/Result.h"
#include "platform/render/Image.h"

#include <filesystem>
#include <memory>

namespace platform {

// An SVG picture that can be rasterised at any pixel size. It keeps its bytes, which are far
// smaller than librsvg's parsed tree: the tree is parsed again for each rasterising and kept
// only once the picture is asked for at a second size (a picture that grows or shrinks).
class SvgDocument {
public:
    static Result<SvgDocument> Load(const std::filesystem::path& path);
    static Result<SvgDocument> Parse(std::span<const std::uint8_t> bytes);
    // librsvg runs its filters on a pool of its own, one thread per core, which costs the first
    // frame a few milliseconds to start; pictures are already drawn several at a time and in
    // bands, so one pool thread does. It sets the environment, so it belongs at the start of
    // main, before any other thread runs.
    static void LimitLibraryThreads();

    // The picture's own size in pixels (its width and height attributes).
    Vector2 Size() const { return size_; }

    // The whole picture scaled into width x height pixels; an empty image when a side is
    // beyond what cairo can draw. Large pictures are drawn in bands on several threads at
    // once. Safe on several threads at once.
    Image Rasterize(int width, int height) const;

private:
    struct Handle;
    explicit SvgDocument(std::shared_ptr<Handle> handle, Vector2 size) : handle_(std::move(handle)), size_(size) {}
    Image Draw(int width, int height) const;

    std::shared_ptr<Handle> handle_;
    Vector2 size_;
};

} // namespace platform
