/*
 * Keeps a text with its style and turns it into a textured quad. Two layouts are held: one at
 * scale 1, made on demand for bounds and line count, and one at the scale last drawn. Setters go
 * through Changed, which drops the first layout and raises the revision; Draw compares that
 * revision and the scale to decide whether the second can be used again.
 */
#include "platform/render/TextLabel.h"

#include "platform/scene/GameObject.h"

#include <cmath>

namespace platform {

TextLabel::TextLabel() : owner_(Canvas::NewOwnerId())
{
}

void TextLabel::Changed()
{
    // drawn_ stays in place here: Draw notices the raised revision and rebuilds it.
    ++revision_;
    design_.reset();
}

void TextLabel::SetText(std::string text)
{
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void TextLabel::SetFontSize(float size)
{
    style_.fontSize = size;
    Changed();
}

void TextLabel::SetCharacterSpacing(float spacing)
{
    style_.characterSpacing = spacing;
    Changed();
}

void TextLabel::SetLineSpacing(float spacing)
{
    style_.lineSpacing = spacing;
    Changed();
}

void TextLabel::SetAlignment(TextAlignment alignment)
{
    style_.alignment = alignment;
    Changed();
}

void TextLabel::SetWordWrap(bool wrap)
{
    style_.wordWrap = wrap;
    Changed();
}

void TextLabel::SetRectSize(Vector2 size)
{
    style_.box = size;
    Changed();
}

const TextLayout& TextLabel::DesignLayout() const
{
    if (!design_) design_ = TextLayout::Make(text_, style_, 1);
    return *design_;
}

Bounds TextLabel::bounds() const
{
    return DesignLayout().LocalBounds();
}

int TextLabel::lineCount() const
{
    return DesignLayout().LineCount();
}

void TextLabel::ForceMeshUpdate()
{
    DesignLayout();
}

void TextLabel::Draw(const DrawContext& context)
{
    if (text_.empty()) return;
    const Matrix4x4 world = transform().localToWorldMatrix();
    // Rasterise at whole font pixels so a label that grows smoothly is not redrawn each frame.
    const float scale = context.rasterScale() * DrawScale(world);
    // Font size 24 at scale 0.7 gives 16.8, so 17 pixels and a raster scale of 17/24. A font size
    // of zero leaves at the next test, before the division.
    const float pixels = std::round(style_.fontSize * scale);
    if (pixels < 1) return;
    const float rasterScale = pixels / style_.fontSize;
    if (!drawn_ || drawnScale_ != rasterScale || drawnRevision_ != revision_) {
        drawn_ = TextLayout::Make(text_, style_, rasterScale);
        drawnScale_ = rasterScale;
        drawnRevision_ = revision_;
    }
    const TextLayout& layout = *drawn_;
    // The pixel size sits in the low 16 bits and the revision above them: revision 3 at 17 pixels
    // gives 196625, so a change of either asks for another variant.
    const std::uint64_t variant = (revision_ << 16) ^ static_cast<std::uint64_t>(pixels);
    SDL_Texture* texture = context.canvas().Texture(owner_, variant, [&] { return layout.Rasterize(); });
    const Vector2 origin = layout.RasterOrigin();
    const Vector2 size{static_cast<float>(layout.RasterWidth()) * layout.UnitsPerPixel(),
                       static_cast<float>(layout.RasterHeight()) * layout.UnitsPerPixel()};
    context.canvas().DrawQuad(texture,
                              context.Project(world, {origin.x, origin.y - size.y}, {origin.x + size.x, origin.y}),
                              UvRect{}, color(), BlendMode::Alpha);
}

} // namespace platform
