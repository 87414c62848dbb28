/*
 * Applies typing to a text and its caret, and converts between UTF-32 and UTF-8. ProcessInput
 * replays the frame's edit events through Insert and Erase, which change a copy and hand it to
 * SetText, the one place that replaces text_ and fires the change handler. The caret counts code
 * points, not bytes, and stays between 0 and the text's length.
 */
#include "platform/input/TextEntry.h"

#include "platform/input/Input.h"

namespace platform {

std::string TextEntry::textUtf8() const
{
    return EncodeUtf8(text_);
}

void TextEntry::SetText(std::u32string text)
{
    // Equal text fires no event, so a handler that sets a corrected text from inside the event
    // stops recursing once nothing changes.
    if (text == text_) return;
    text_ = std::move(text);
    // Clamps before the handler runs, so the handler does not see a caret past the end.
    SetCaretPosition(caret_);
    if (onValueChanged) onValueChanged(text_);
}

void TextEntry::SetTextUtf8(std::string_view text)
{
    SetText(DecodeUtf8Text(text));
}

void TextEntry::Insert(char32_t ch)
{
    if (ch < 0x20 || ch == 0x7f) return;
    if (characterLimit > 0 && text_.size() >= characterLimit) return;
    if (onValidateInput) ch = onValidateInput(text_, caret_, ch);
    if (ch == 0) return;
    std::u32string next = text_;
    next.insert(caret_, 1, ch);
    // SetText leaves the caret in place, so the handler runs with it still before the new
    // character; the step past it follows.
    const std::size_t caret = caret_ + 1;
    const std::u32string made = next;
    SetText(std::move(next));
    // The change handler may have put the old text back; then the caret stays where it was.
    if (text_ == made) caret_ = caret;
}

void TextEntry::Erase(std::size_t at)
{
    if (at >= text_.size()) return;
    std::u32string next = text_;
    next.erase(at, 1);
    caret_ = at;
    SetText(std::move(next));
}

void TextEntry::ProcessInput()
{
    if (!focused_) return;
    // Reading does not clear the events: a second call in the same frame would apply them again.
    for (const InputEvent& e : Input::editEvents()) {
        if (e.type == InputEvent::Type::Text) {
            for (char32_t ch : e.text) Insert(ch);
            continue;
        }
        switch (e.key) {
        case Key::Backspace:
            if (caret_ > 0) Erase(caret_ - 1);
            break;
        case Key::Delete: Erase(caret_); break;
        case Key::Left:
            if (caret_ > 0) --caret_;
            break;
        case Key::Right: SetCaretPosition(caret_ + 1); break;
        case Key::Home: MoveTextStart(); break;
        case Key::End: MoveTextEnd(); break;
        default: break;
        }
    }
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u32string DecodeUtf8Text(std::string_view text)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // The last continuation byte must lie inside the text; a sequence cut off by the end
        // becomes replacements, byte by byte.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. E2
        // 82 AC starts as 2, becomes 0x82, then 0x20AC.
        char32_t c = extra == 0 ? lead : lead & (0x3Fu >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        // Least value each length may carry, which refuses overlong forms: C0 80 decodes to 0,
        // below 0x80, and yields two U+FFFD.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += U'\uFFFD';
            // Skips the lead byte alone, so a valid character right after a broken sequence is
            // still decoded.
            ++i;
            continue;
        }
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

} // namespace platform
