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
};

} // namespace platform
