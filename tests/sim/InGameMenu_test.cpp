/*
 * Opens the in-game menu over a small hand-laid table and checks what its buttons do to the clock,
 * the open message and the cards. One test follows the menu through State(); the other looks at
 * the card objects in the scene itself, because it is about which number sprites they carry.
 */
#include "SimFixture.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "table/cards/s_LevelCard.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using InGameMenuTest = SimTest;

TEST_F(InGameMenuTest, TheMenuButtonStopsTheClockAndItsButtonsAskOrLeadBack)
{
    Play(Table({At(0, 1.5f, 3), At(4, 1.5f, 9)}, {2, 4, 6}));
    EXPECT_EQ(State()["inGameMenu"], false);
    Refused("menu continue");
    Do("menu");
    tool::Json state = State();
    EXPECT_EQ(state["inGameMenu"], true);
    EXPECT_EQ(state["timeScale"], 0);

    // Only the first entry spells out std::pair; the element type of the list is deduced from it,
    // which bare braces could not give.
    for (const auto& [button, message] :
         {std::pair{"replay", "Replay"}, {"map", "ExitToMap"}, {"exit", "ExitToMenu"}}) {
        Do(std::string("menu ") + button);
        EXPECT_EQ(State()["message"], message) << button;
        // No: the question goes and the menu is the player's again.
        Do("message press 1");
        EXPECT_TRUE(State()["message"].is_null()) << button;
    }
    Do("menu continue");
    Do("frames 60");
    state = State();
    EXPECT_EQ(state["inGameMenu"], false);
    EXPECT_EQ(state["timeScale"], 1);
    EXPECT_NE(Refused("menu sideways").find("usage: menu"), std::string::npos);
}

} // namespace

namespace {

// The corner number of every face-up card on the table.
std::vector<std::string> TableCornerNumbers()
{
    std::vector<std::string> names;
    platform::Runtime::Current().activeScene().Traverse([&names](platform::GameObject& object) {
        const auto* card = object.GetComponent<s_LevelCard>();
        if (!card || card->status != TCardStatus::Opened) return;
        const auto* number = card->cornerTop_num.get();
        // A card without a number sprite adds an empty name and is not skipped, so it shows up in
        // the comparison.
        names.push_back(number && number->sprite() ? number->sprite()->Name() : std::string());
    });
    return names;
}

TEST_F(InGameMenuTest, TheReadabilityBoxesOfTheInGameOptionsRedrawTheTableAtOnce)
{
    Play(Table({At(0, 1.5f, 3, 1), At(4, 1.5f, 9, 2)}, {2, 4, 6}));
    Do("wait-idle");
    std::vector<std::string> numbers = TableCornerNumbers();
    // Traversal order is not part of the check, so the names are sorted first.
    std::ranges::sort(numbers);
    EXPECT_EQ(numbers, (std::vector<std::string>{"cards/num_black_top_3", "cards/num_red_top_9"}));

    Do("menu");
    Do("menu options");
    Do("press fourColourCheckBox");
    numbers = TableCornerNumbers();
    std::ranges::sort(numbers);
    // The order turns round because blue sorts before green: the red 9 became blue and the black 3
    // green.
    EXPECT_EQ(numbers, (std::vector<std::string>{"cards/num_blue_top_9", "cards/num_green_top_3"}));
    Do("press largeMarksCheckBox");
    numbers = TableCornerNumbers();
    std::ranges::sort(numbers);
    EXPECT_EQ(numbers, (std::vector<std::string>{"cards/num_large_blue_top_9", "cards/num_large_green_top_3"}));
    Do("press fourColourCheckBox");
    numbers = TableCornerNumbers();
    std::ranges::sort(numbers);
    // Large marks stay on when four colours go off, so the two settings are independent.
    EXPECT_EQ(numbers, (std::vector<std::string>{"cards/num_large_black_top_3", "cards/num_large_red_top_9"}));
}

} // namespace
