#pragma once

#include <filesystem>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The game's one typeface (DejaVu Sans: Latin and Cyrillic) opened at whole pixel sizes.
class Fonts {
public:
    // Null when the font file cannot be opened (logged once).
    static TTF_Font* At(int pixels);
    static std::filesystem::path FontFile();
    // Whether the typeface draws this character (false when the font cannot be opened), so the
    // texts of every language can be checked against it.
    static bool HasGlyph(char32_t code);
};

} // namespace platform
