#include "platform/render/Fonts.h"

#include "platform/io/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace platform {

namespace {

struct Registry {
    bool initialised = false;
    bool failed = false;
    std::map<int, TTF_Font*> open;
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
    if (r.failed)
        return nullptr;
    pixels = std::clamp(pixels, 1, 2048);
    if (auto it = r.open.find(pixels); it != r.open.end())
        return it->second;
    if (!r.initialised) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("cannot start the font renderer: ") + TTF_GetError());
            r.failed = true;
            return nullptr;
        }
        r.initialised = true;
    }
    TTF_Font* font = TTF_OpenFont(FontFile().c_str(), pixels);
    if (!font) {
        Log::Error("cannot open font " + FontFile().string() + ": " + TTF_GetError());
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
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) != 0;
}

} // namespace platform
