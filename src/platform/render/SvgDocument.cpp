#include "platform/render/SvgDocument.h"

#include "platform/io/Log.h"
#include "platform/xml/Xml.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

struct SvgDocument::Handle {
    std::vector<std::uint8_t> bytes;
    RsvgHandle* rsvg = nullptr; // the parsed tree, while there is one
    int width = 0, height = 0;  // the one size drawn so far
    bool severalSizes = false;
    std::mutex rasterising; // pictures are made on several threads at once

    void Drop()
    {
        if (rsvg) g_object_unref(rsvg);
        rsvg = nullptr;
    }
    ~Handle() { Drop(); }
};

namespace {

std::string TakeMessage(GError* error)
{
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

// A length of the root element in pixels, when it is a plain number (or px).
std::optional<double> PixelLength(std::string_view text)
{
    if (text.ends_with("px")) text.remove_suffix(2);
    double value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc{} || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
    return value;
}

// The size the root <svg> element gives in pixels, read without librsvg: its parse costs many
// times more than the XML's, and at start-up every picture is loaded for its size alone.
std::optional<Vector2> RootSize(std::span<const std::uint8_t> bytes)
{
    const auto xml = XmlDocument::Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!xml) return std::nullopt;
    const XmlNode root = xml->Root();
    if (root.Name() != "svg") return std::nullopt;
    const auto w = PixelLength(root.Attribute("width").Value());
    const auto h = PixelLength(root.Attribute("height").Value());
    if (!w || !h) return std::nullopt;
    return Vector2{static_cast<float>(*w), static_cast<float>(*h)};
}

} // namespace

Result<SvgDocument> SvgDocument::Parse(std::span<const std::uint8_t> bytes)
{
    auto handle = std::make_shared<Handle>();
    handle->bytes.assign(bytes.begin(), bytes.end());
    // Much of the art loaded is never drawn, or not before long: only the bytes wait for it.
    if (const auto size = RootSize(bytes)) return SvgDocument(std::move(handle), *size);
    // Other units, a view box only or a fault: librsvg decides, and names the fault.
    GError* error = nullptr;
    handle->rsvg = rsvg_handle_new_from_data(bytes.data(), bytes.size(), &error);
    if (!handle->rsvg) return Error{"cannot parse SVG: " + TakeMessage(error)};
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
    if (!(w > 0 && h > 0)) return Error{"SVG has no size"};
    handle->Drop();
    return SvgDocument(std::move(handle), Vector2{static_cast<float>(w), static_cast<float>(h)});
}

void SvgDocument::LimitLibraryThreads()
{
    // Someone who set a number keeps it.
    setenv("RAYON_NUM_THREADS", "1", 0);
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
    if (!doc) return Error{path.string() + ": " + doc.ErrorMessage()};
    return doc;
}

namespace {

// Beyond this many pixels a picture is drawn in bands on several threads at once, and one
// scaled by a fraction is drawn at a whole scale and resampled.
constexpr long kBandedPixels = 512L * 512L;
// Cairo's largest image side.
constexpr int kLargestSide = 32767;

// A cairo surface drawing straight into an image's bytes (premultiplied native ARGB until
// Straighten turns them into straight RGBA), so no second copy of the pixels is needed.
cairo_surface_t* SurfaceOn(Image& image, int y0, int y1)
{
    return cairo_image_surface_create_for_data(image.Row(y0), CAIRO_FORMAT_ARGB32, image.Width(), y1 - y0,
                                               static_cast<int>(image.Pitch()));
}

// Cairo keeps premultiplied native-endian ARGB; images keep straight RGBA bytes.
void Straighten(Image& image, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* px = image.Row(y);
        for (int x = 0; x < image.Width(); ++x, px += 4) {
            std::uint32_t p;
            std::memcpy(&p, px, 4);
            const std::uint32_t a = p >> 24;
            std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (a != 0 && a != 255) {
                r = std::min<std::uint32_t>((r * 255 + a / 2) / a, 255);
                g = std::min<std::uint32_t>((g * 255 + a / 2) / a, 255);
                b = std::min<std::uint32_t>((b * 255 + a / 2) / a, 255);
            }
            px[0] = static_cast<std::uint8_t>(r);
            px[1] = static_cast<std::uint8_t>(g);
            px[2] = static_cast<std::uint8_t>(b);
            px[3] = static_cast<std::uint8_t>(a);
        }
    }
}

} // namespace

Image SvgDocument::Rasterize(int width, int height) const
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width > kLargestSide || height > kLargestSide)
        return Image(); // far too large: nothing to draw rather than a crash
    Handle& handle = *handle_;
    const std::lock_guard hold(handle.rasterising);
    if (!handle.rsvg) {
        GError* error = nullptr;
        handle.rsvg = rsvg_handle_new_from_data(handle.bytes.data(), handle.bytes.size(), &error);
        if (!handle.rsvg) {
            // Well-formed XML that librsvg refuses: the picture stays clear.
            Log::Warning("cannot rasterise SVG: " + TakeMessage(error));
            return Image();
        }
    }
    if (handle.width != 0 && (handle.width != width || handle.height != height)) handle.severalSizes = true;
    handle.width = width;
    handle.height = height;
    Image image = Draw(width, height);
    if (!handle.severalSizes) handle.Drop();
    return image;
}

Image SvgDocument::Draw(int width, int height) const
{
    // A large picture scaled by a fraction is drawn at a whole scale and resampled: fine
    // repeating patterns (the tabletop's planks) are slow in cairo at a fractional scale.
    const double sx = static_cast<double>(width) / size_.x, sy = static_cast<double>(height) / size_.y;
    const double whole = std::max(1.0, std::round(std::max(sx, sy)));
    const bool backdrop = static_cast<long>(width) * static_cast<long>(height) > kBandedPixels &&
                          (sx != whole || sy != whole) && size_.x * whole <= kLargestSide &&
                          size_.y * whole <= kLargestSide;
    const int drawnWidth = backdrop ? static_cast<int>(std::lround(size_.x * whole)) : width;
    const int drawnHeight = backdrop ? static_cast<int>(std::lround(size_.y * whole)) : height;
    Image drawn(drawnWidth, drawnHeight);
    const RsvgRectangle own{0, 0, size_.x, size_.y};
    // Rows y0..y1 of the picture, drawn by `rsvg` into their own part of the image.
    const auto drawRows = [&](RsvgHandle* rsvg, int y0, int y1) {
        cairo_surface_t* surface = SurfaceOn(drawn, y0, y1);
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
            cairo_t* cr = cairo_create(surface);
            cairo_translate(cr, 0, -y0);
            // Scale non-uniformly when asked: the picture always fills the requested box.
            cairo_scale(cr, static_cast<double>(drawnWidth) / size_.x, static_cast<double>(drawnHeight) / size_.y);
            rsvg_handle_render_document(rsvg, cr, &own, nullptr);
            cairo_destroy(cr);
            cairo_surface_flush(surface);
        }
        cairo_surface_destroy(surface);
        if (!backdrop) Straighten(drawn, y0, y1);
    };
    const long pixels = static_cast<long>(drawnWidth) * static_cast<long>(drawnHeight);
    const int bands = pixels > kBandedPixels ? static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 4U))
                                             : 1;
    const int rows = (drawnHeight + bands - 1) / bands;
    // A backdrop alone would keep one core busy for tens of milliseconds while the first frame
    // waits: its bands are drawn at once, each by a tree parsed from the bytes of its own, as a
    // librsvg handle draws on one thread at a time. Pixels do not depend on where a band ends.
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) {
        const int y0 = band * rows, y1 = std::min(drawnHeight, y0 + rows);
        if (y0 >= y1) break;
        others.push_back(std::async(std::launch::async, [&, y0, y1] {
            if (RsvgHandle* rsvg = rsvg_handle_new_from_data(handle_->bytes.data(), handle_->bytes.size(), nullptr)) {
                drawRows(rsvg, y0, y1);
                g_object_unref(rsvg);
            }
        }));
    }
    drawRows(handle_->rsvg, 0, std::min(drawnHeight, rows));
    for (auto& other : others) other.get();
    if (!backdrop) return drawn;

    Image image(width, height);
    cairo_surface_t* source = SurfaceOn(drawn, 0, drawnHeight);
    cairo_surface_t* target = SurfaceOn(image, 0, height);
    cairo_t* cr = cairo_create(target);
    cairo_scale(cr, static_cast<double>(width) / drawnWidth, static_cast<double>(height) / drawnHeight);
    cairo_set_source_surface(cr, source, 0, 0);
    // Bilinear is exact enough down to half size and several times quicker than cairo's
    // box-filtered GOOD.
    const bool nearSize = width * 2 >= drawnWidth && height * 2 >= drawnHeight;
    cairo_pattern_set_filter(cairo_get_source(cr), nearSize ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    cairo_surface_destroy(source);
    Straighten(image, 0, height);
    return image;
}

} // namespace platform
