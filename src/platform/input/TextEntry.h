#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// A single-line text field's model: the text, the caret and the typing of this frame. The
// widget that shows it calls ProcessInput once per frame while the field is focused.
// Typed characters go through the validation hook: it returns the character to insert (the
// same or another) or 0 to refuse it. Each change of the text fires the change event.
class TextEntry {
public:
    using Validator = std::function<char32_t(const std::u32string& text, std::size_t pos, char32_t ch)>;
    using ChangeHandler = std::function<void(const std::u32string& text)>;

    Validator onValidateInput;
    ChangeHandler onValueChanged;
    // Longest text typing may make; 0 for no limit.
    std::size_t characterLimit = 0;

    const std::u32string& text() const { return text_; }
    std::string textUtf8() const;
    // Fires the change event when the text differs; the caret stays, clamped to the new text.
    void SetText(std::u32string text);
    void SetTextUtf8(std::string_view text);

    std::size_t caretPosition() const { return caret_; }
    void SetCaretPosition(std::size_t position) { caret_ = position < text_.size() ? position : text_.size(); }
    void MoveTextStart() { caret_ = 0; }
    void MoveTextEnd() { caret_ = text_.size(); }

    bool isFocused() const { return focused_; }
    void ActivateInputField() { focused_ = true; }
    void DeactivateInputField() { focused_ = false; }

    // Replays this frame's typing (Input::editEvents): characters, Backspace, Delete and the
    // caret keys Left, Right, Home and End. Control characters are never inserted.
    void ProcessInput();

private:
    void Insert(char32_t ch);
    void Erase(std::size_t at);

    std::u32string text_;
    std::size_t caret_ = 0;
    bool focused_ = false;
};

std::string EncodeUtf8(std::u32string_view text);
// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8Text(std::string_view text);

} // namespace platform
