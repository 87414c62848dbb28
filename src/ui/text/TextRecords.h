#pragma once

#include "platform/math/Vector.h"

#include <string>
#include <vector>

// The text records of the catalogue (s_TextData): plain values the loader fills and screens
// apply to their labels. The values at construction are what a screen sees before any load.

// A laid-out text: the words and how its label shows them.
struct txt_Text {
    std::string text;
    float fontSize = 12;
    float spacing = 0;
    float leading = 0;
    // 0 left, 1 centre, 2 right; any other value leaves the label unaligned.
    int alignmentX = 1;
    // 0 top, 1 middle, 2 bottom.
    int alignmentY = 1;
    bool wordWrap = true;
    // Added to the label's original local position when the text is applied.
    platform::Vector2 textOffSet{0, 0};
    // Zero until parameters arrive, so an unloaded text stays invisible.
    platform::Vector3 textScale{0, 0, 0};
};

// A button's caption, with the number of the look it takes from the button templates.
struct txt_Button : txt_Text {
    // No template carries 250: the button keeps its own look.
    static constexpr int kNoTemplate = 250;
    int templateNumber = kNoTemplate;
    platform::Vector3 buttonScale{1, 1, 1};
};

// A message box's text and the size and place of its panel.
struct txt_Message : txt_Text {
    static constexpr float kMinHeight = 0.17f;
    static constexpr float kMaxHeight = 1;
    float height = 0.6f;
    platform::Vector2 offSet{1, 1};
    platform::Vector3 scale{1, 1, 1};
    bool fadeinText = false;
};

// One tutorial bubble, or one line of a story dialogue, with the look of its panel.
struct txt_Tutorial : txt_Text {
    int templateNumber = 2;
    platform::Vector2 offSet{1, 1};
    platform::Vector3 scale{1, 1, 1};
};

struct txt_Dialog : txt_Tutorial {};

// One block of the credits: a title over names, in file order.
struct txt_Credit {
    std::string title;
    std::vector<std::string> names;
};
