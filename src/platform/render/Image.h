#pragma once

#include "platform/io/Result.h"
#include "platform/math/Vector.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace platform {

// Decoded pixels, 8-bit RGBA with straight alpha, rows from the top. Mask images are read
// through GetPixel; sprites and textures are made from it.
class Image {
public:
    Image() = default;
    // A transparent image of that size (negative sizes count as zero).
    Image(int width, int height);

    // PNG or JPEG bytes.
    static Result<Image> Decode(std::span<const std::uint8_t> bytes);
    static Result<Image> Load(const std::filesystem::path& path);

    Result<void> SavePng(const std::filesystem::path& path) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // Pixel (x, y) counted from the top-left; outside the image gives a clear colour.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);

    std::uint8_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * Pitch(); }
    const std::uint8_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * Pitch(); }
    size_t Pitch() const { return static_cast<size_t>(width_) * 4; }
    const std::vector<std::uint8_t>& Bytes() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace platform
