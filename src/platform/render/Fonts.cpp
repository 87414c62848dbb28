/*
 * Opens one font file at the pixel sizes asked for and keeps each opened size for later calls. The
 * first request starts SDL_ttf and reads the file into memory, whether it comes through At or
 * HasGlyph. A failure to start or open is remembered, and later requests then get null without
 * another try.
 */
#include "platform/render/Fonts.h"

#include "platform/io/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace platform {

namespace {

struct Registry {
    bool initialised = false;
    bool failed = false;
    std::map<int, TTF_Font*> open;
    // The font file, read once: every size opens from these bytes.
    std::vector<std::uint8_t> bytes;
};

// Kept for the whole run (fonts are needed until the last frame), so never destroyed.
Registry& State()
{
    static Registry* registry = new Registry;
    return *registry;
}

} // namespace

std::filesystem::path Fonts::FontFile()
{
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TTF_Font* Fonts::At(int pixels)
{
    Registry& r = State();
    if (r.failed) return nullptr;
    // Clamped before the lookup, so 0 and 1 share one entry and 5000 gives the font of 2048.
    pixels = std::clamp(pixels, 1, 2048);
    if (auto it = r.open.find(pixels); it != r.open.end()) return it->second;
    if (!r.initialised) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("cannot start the font renderer: ") + TTF_GetError());
            r.failed = true;
            return nullptr;
        }
        r.initialised = true;
        std::ifstream in(FontFile(), std::ios::binary);
        r.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // SDL reads these bytes in place, so they must not change while a font is open.
    SDL_RWops* rw = r.bytes.empty() ? nullptr : SDL_RWFromConstMem(r.bytes.data(), static_cast<int>(r.bytes.size()));
    // The 1 hands rw over to SDL_ttf, which closes it even when opening fails.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (!font) {
        Log::Error("cannot open font " + FontFile().string() + ": " + (rw ? TTF_GetError() : "it cannot be read"));
        r.failed = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    r.open[pixels] = font;
    return font;
}

bool Fonts::HasGlyph(char32_t code)
{
    // Coverage does not change with the size.
    TTF_Font* font = At(16);
    // Also false when no font could be opened.
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) != 0;
}

} // namespace platform
