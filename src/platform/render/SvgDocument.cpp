#include "platform/render/SvgDocument.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>

namespace platform {

struct SvgDocument::Handle {
    RsvgHandle* rsvg = nullptr;
    ~Handle()
    {
        if (rsvg)
            g_object_unref(rsvg);
    }
};

namespace {

std::string TakeMessage(GError* error)
{
    std::string message = error ? error->message : "unknown error";
    if (error)
        g_error_free(error);
    return message;
}

} // namespace

Result<SvgDocument> SvgDocument::Parse(std::span<const std::uint8_t> bytes)
{
    GError* error = nullptr;
    auto handle = std::make_shared<Handle>();
    handle->rsvg = rsvg_handle_new_from_data(bytes.data(), bytes.size(), &error);
    if (!handle->rsvg)
        return Error{"cannot parse SVG: " + TakeMessage(error)};
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle->rsvg, &w, &h)) {
        // No width and height: fall back to the view box.
        RsvgRectangle viewport{0, 0, 0, 0};
        RsvgRectangle ink{}, logical{};
        if (!rsvg_handle_get_geometry_for_layer(handle->rsvg, nullptr, &viewport, &ink, &logical, nullptr))
            return Error{"SVG has no size"};
        w = logical.width;
        h = logical.height;
    }
    if (!(w > 0 && h > 0))
        return Error{"SVG has no size"};
    return SvgDocument(std::move(handle), Vector2{static_cast<float>(w), static_cast<float>(h)});
}

Result<SvgDocument> SvgDocument::Load(const std::filesystem::path& path)
{
    GError* error = nullptr;
    gchar* data = nullptr;
    gsize length = 0;
    if (!g_file_get_contents(path.c_str(), &data, &length, &error))
        return Error{"cannot read " + path.string() + ": " + TakeMessage(error)};
    Result<SvgDocument> doc = Parse({reinterpret_cast<const std::uint8_t*>(data), length});
    g_free(data);
    if (!doc)
        return Error{path.string() + ": " + doc.ErrorMessage()};
    return doc;
}

Image SvgDocument::Rasterize(int width, int height) const
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        // Too large for memory (or for cairo): nothing to draw rather than a crash.
        cairo_surface_destroy(surface);
        return Image();
    }
    cairo_t* cr = cairo_create(surface);
    // Scale non-uniformly when asked: the picture always fills the requested box.
    cairo_scale(cr, static_cast<double>(width) / size_.x, static_cast<double>(height) / size_.y);
    const RsvgRectangle own{0, 0, size_.x, size_.y};
    rsvg_handle_render_document(handle_->rsvg, cr, &own, nullptr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied native-endian ARGB; we keep straight RGBA bytes.
    Image image(width, height);
    const unsigned char* src = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(src + static_cast<size_t>(y) * static_cast<size_t>(stride));
        std::uint8_t* out = image.Row(y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            out[0] = static_cast<std::uint8_t>(std::min<std::uint32_t>(r, 255));
            out[1] = static_cast<std::uint8_t>(std::min<std::uint32_t>(g, 255));
            out[2] = static_cast<std::uint8_t>(std::min<std::uint32_t>(b, 255));
            out[3] = static_cast<std::uint8_t>(a);
            out += 4;
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

} // namespace platform
