#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

#include <optional>
#include <string>

namespace platform {

// A text in the world: DejaVu Sans, font size in design pixels (100 to a world unit), laid
// out in a box centred on its object and rasterised at the size it is drawn on this screen.
// Spacing is in hundredths of the font size. Layout is redone lazily after a change, or at
// once with ForceMeshUpdate.
class TextLabel : public Renderer {
public:
    TextLabel();
    explicit TextLabel(std::string text) : TextLabel() { SetText(std::move(text)); }

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return style_.fontSize; }
    void SetFontSize(float size);
    float characterSpacing() const { return style_.characterSpacing; }
    void SetCharacterSpacing(float spacing);
    float lineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing);
    TextAlignment alignment() const { return style_.alignment; }
    void SetAlignment(TextAlignment alignment);
    bool wordWrap() const { return style_.wordWrap; }
    void SetWordWrap(bool wrap);
    // The box the text is aligned and wrapped in, in local units; zero for none.
    Vector2 rectSize() const { return style_.box; }
    void SetRectSize(Vector2 size);
    const TextStyle& style() const { return style_; }

    // The shown text's rectangle in the label's local space (before its transform), and its
    // width; empty for no text.
    Bounds bounds() const;
    float width() const { return bounds().Size().x; }
    int lineCount() const;
    // Lays the text out now rather than when next asked or drawn.
    void ForceMeshUpdate();

    void Draw(const DrawContext& context) override;

private:
    void Changed();
    const TextLayout& DesignLayout() const;

    std::string text_;
    TextStyle style_;
    std::uint64_t owner_;
    std::uint64_t revision_ = 0;
    mutable std::optional<TextLayout> design_;
    // The layout last drawn, at its raster scale.
    std::optional<TextLayout> drawn_;
    float drawnScale_ = 0;
    std::uint64_t drawnRevision_ = 0;
};

} // namespace platform
