/*
 * Types into a text field through the shared input state and checks its text, its caret and its
 * change events. Each step starts an input frame and then lets the field process it, in that
 * order. The last test checks the UTF-8 conversion by itself, including malformed bytes.
 */
#include "platform/input/Input.h"
#include "platform/input/TextEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class TextEntryTest : public ::testing::Test {
protected:
    TextEntry entry;
    std::vector<std::u32string> changes;

    void SetUp() override
    {
        Input::Reset();
        entry.onValueChanged = [this](const std::u32string& t) { changes.push_back(t); };
        // Without focus the field ignores typing, as a later test shows.
        entry.ActivateInputField();
    }
    void TearDown() override { Input::Reset(); }

    void Type(std::vector<InputEvent> events)
    {
        Input::BeginFrame(events);
        entry.ProcessInput();
    }
};

TEST_F(TextEntryTest, TypingEditsAtTheCaret)
{
    // Events apply in the order they came: after "helo" the caret is at 4, Left moves it to 3, and
    // the l goes in there, giving "hello" with the caret at 4.
    Type({InputEvent::Text(U"helo"), InputEvent::KeyDown(Key::Left), InputEvent::Text(U"l")});
    EXPECT_EQ(entry.text(), U"hello");
    EXPECT_EQ(entry.caretPosition(), 4u);
    // "hello" loses its h, becomes "Jello", and two Backspaces at the end leave "Jel". The
    // repeated Backspace deletes like the first.
    Type({InputEvent::KeyDown(Key::Home), InputEvent::KeyDown(Key::Delete), InputEvent::Text(U"J"),
          InputEvent::KeyDown(Key::End), InputEvent::KeyDown(Key::Backspace),
          InputEvent::KeyDown(Key::Backspace, true)});
    EXPECT_EQ(entry.text(), U"Jel");
    EXPECT_EQ(entry.caretPosition(), 3u);
    // Tab and the delete character are dropped, so just the exclamation mark is an edit.
    Type({InputEvent::KeyDown(Key::Right), InputEvent::Text(U"\t\x7f!")});
    EXPECT_EQ(entry.text(), U"Jel!");
    // Typed text counts by character: 4 + 1 in the first frame, 4 in the second, 1 in the third.
    EXPECT_EQ(changes.size(), 10u); // one per edit
    EXPECT_EQ(entry.textUtf8(), "Jel!");
}

TEST_F(TextEntryTest, TheValidatorRefusesOrReplacesEachCharacter)
{
    std::vector<std::size_t> positions;
    entry.onValidateInput = [&](const std::u32string&, std::size_t pos, char32_t ch) -> char32_t {
        positions.push_back(pos);
        if (ch >= U'a' && ch <= U'z') return ch - U'a' + U'A';
        // Returning 0 refuses the character.
        return ch == U' ' ? U'_' : (ch >= U'0' && ch <= U'9' ? ch : 0);
    };
    entry.characterLimit = 5;
    Type({InputEvent::Text(U"a1-b c.dé")});
    EXPECT_EQ(entry.text(), U"A1B_C");
    // Past the limit nothing more is asked.
    EXPECT_EQ((std::vector<std::size_t>{0, 1, 2, 2, 3, 4}), positions);
}

TEST_F(TextEntryTest, AChangeHandlerMayPutTheOldTextBack)
{
    entry.SetText(U"abc");
    entry.SetCaretPosition(1);
    entry.onValueChanged = [this](const std::u32string& t) {
        // Runs in the middle of the edit. The text grows to "aXbc" and is put back, and the caret
        // must return to 1 rather than stay after the vanished X.
        if (t.size() > 3) entry.SetText(U"abc");
    };
    Type({InputEvent::Text(U"X")});
    EXPECT_EQ(entry.text(), U"abc");
    EXPECT_EQ(entry.caretPosition(), 1u);
}

TEST_F(TextEntryTest, SettingTheTextClampsTheCaretAndAnUnfocusedFieldIgnoresTyping)
{
    entry.SetTextUtf8("grün");
    entry.MoveTextEnd();
    // Counted in characters: the ü takes two bytes but one position.
    EXPECT_EQ(entry.caretPosition(), 4u);
    entry.SetText(U"ab");
    EXPECT_EQ(entry.caretPosition(), 2u);
    entry.SetText(U"ab"); // no change, no event
    EXPECT_EQ(changes.size(), 2u);
    entry.DeactivateInputField();
    Type({InputEvent::Text(U"zz")});
    EXPECT_EQ(entry.text(), U"ab");
}

TEST(Utf8Test, EncodesAndDecodesWithReplacementForBadBytes)
{
    const std::u32string text = U"Aé€😀";
    EXPECT_EQ(EncodeUtf8(text), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(DecodeUtf8Text(EncodeUtf8(text)), text);
    EXPECT_EQ(DecodeUtf8Text("a\xC3"), U"a\uFFFD"); // cut short
    // The literal is split because a hex escape would otherwise take the b as a further digit.
    EXPECT_EQ(DecodeUtf8Text("\xC0\xAF"
                             "b"),
              U"\uFFFD\uFFFDb");                                      // overlong
    EXPECT_EQ(DecodeUtf8Text("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD"); // a surrogate
    // Values above U+10FFFF encode as the replacement character.
    EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t{0x110000})), "\xEF\xBF\xBD");
}

} // namespace
