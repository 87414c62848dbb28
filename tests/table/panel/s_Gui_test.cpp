/*
 * Checks that the in-game panel shows the state of play: captions, undo button, timer, shop notice
 * and the slide in and out. The tests write the profile and the difficulty, deal with Play, then
 * act on the game and let frames pass, because some counters catch up gradually. The text of a
 * caption is compared as the player would read it, so the English table is loaded before a level
 * starts.
 */
#include "table/panel/s_Gui.h"

#include "table/TableFixture.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <string>

namespace {

std::string Shown(const s_Gui::Caption& caption)
{
    // A missing caption gives a readable mismatch instead of a null access.
    return caption ? caption->text() : "<none>";
}

// A table whose panel speaks the English table's words.
class EnglishTable : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        // The language is chosen before the load, which would otherwise read the texts for another
        // one.
        s_TextData::debugLanguage = "en";
        s_TextData::LoadTexts();
    }
};

// The panel as it comes in over a dealt table, on each difficulty.
class PanelAtStart : public EnglishTable, public ::testing::WithParamInterface<int> {};

TEST_P(PanelAtStart, ShowsLevelPurseManaMultiplierUndosAndTheTimerOnlyWhenTimed)
{
    s_Player::saveData.difficulty = GetParam();
    Data().money = 250;
    Data().mana = 40;
    // Levels are counted from 0, so index 6 reads as "Level 7".
    level->level = 6;
    Play(Level(12, {Pile(3, -3), Pile(3, 3)}));
    const s_Gui& gui = *game->sGui;

    EXPECT_EQ(Shown(gui.levelCaption), "Level 7");
    EXPECT_EQ(Shown(gui.moneyCaption), "250");
    EXPECT_EQ(Shown(gui.manaCaption), "40");
    EXPECT_EQ(Shown(gui.multiplierCaption), "x1.0");
    EXPECT_EQ(gui.undoButton->Text(), "Undo " + std::to_string(game->undosLeft));
    // The deal counts the deck cards as they land, not the first target.
    EXPECT_EQ(Shown(gui.cardsLeftCaption), std::to_string(deck->GetCardsLeft()));
    // Difficulty 1 is the timed one; on 0 and 2 the time panel stays hidden.
    EXPECT_EQ(gui.timePanel->activeSelf(), GetParam() == 1);
}

INSTANTIATE_TEST_SUITE_P(Difficulty, PanelAtStart, ::testing::Values(0, 1, 2), [](const auto& test) {
    return std::string(test.param == 0 ? "Normal" : test.param == 1 ? "Timed" : "Relaxed");
});

class PanelTest : public EnglishTable {
protected:
    s_Gui& Gui() const { return *game->sGui; }
};

TEST_F(PanelTest, CountersFollowTheCoinsManaDeckAndTimerOfThePlay)
{
    s_Player::saveData.difficulty = 1;
    Play(Level(12, {Pile(3, -3), Pile(3, 3)}));
    const int left = deck->GetCardsLeft();

    game->AddMoney(15);
    game->AddMana(3);
    // Two seconds give the rolling coin counter time to arrive before it is compared with the
    // purse.
    Frames(120);
    EXPECT_EQ(Shown(Gui().moneyCaption), std::to_string(Data().money));
    EXPECT_EQ(Shown(Gui().manaCaption), std::to_string(Data().mana));

    // A press on the last deck card deals it, so the deck caption must drop by one.
    const auto deckAt = deck->GetLastDeckCard()->transform().position();
    Press({deckAt.x, deckAt.y});
    Frames(60);
    EXPECT_EQ(Shown(Gui().cardsLeftCaption), std::to_string(left - 1));

    // The timer counts down from the first press, a step a second.
    EXPECT_EQ(Shown(Gui().timeCaption), std::to_string(s_Player::time));
    const int before = s_Player::time;
    // One frame more than a second, so exactly one step of the timer falls in between.
    Frames(61);
    EXPECT_EQ(s_Player::time, before - 1);
    EXPECT_EQ(Shown(Gui().timeCaption), std::to_string(before - 1));

    game->multiplier = 1.5f;
    Gui().ShowMultiplier(game->multiplier);
    EXPECT_EQ(Shown(Gui().multiplierCaption), "x1.5");
}

TEST_F(PanelTest, TheCoinCounterRollsUpToThePurseFasterTheFurtherBehind)
{
    Data().money = 100;
    Play(Level(12, {Pile(3, -3), Pile(3, 3)}));
    game->AddMoney(300);
    Frames(1);
    const int first = std::stoi(Shown(Gui().moneyCaption));
    // Strict bounds on both sides: a counter that has not moved fails the first, one that jumps
    // straight to 400 fails the second.
    EXPECT_GT(first, 100);
    EXPECT_LT(first, 400);
    Frames(30);
    const int half = std::stoi(Shown(Gui().moneyCaption));
    EXPECT_GT(half, first);
    EXPECT_LT(half, 400);
    // With these, 121 frames have passed, a good two seconds, and the roll must be over.
    Frames(90);
    EXPECT_EQ(Shown(Gui().moneyCaption), "400");
    // A purchase writes the lower purse at once.
    Data().money = 150;
    Gui().UpdateGameGui();
    // Only the way up is animated; a lower purse shows without a frame in between.
    EXPECT_EQ(Shown(Gui().moneyCaption), "150");
}

TEST_F(PanelTest, TheShopButtonCarriesANoticeWhileAnUpgradeIsAffordable)
{
    Data().money = 100;
    Play(Level(12, {Pile(3, -3), Pile(3, 3)}));
    EXPECT_FALSE(Gui().shopNotification->activeSelf());
    // The purse goes from 100 to 500, and one frame is enough for the notice to appear.
    game->AddMoney(400);
    Frames(1);
    EXPECT_TRUE(Gui().shopNotification->activeSelf());
}

TEST_F(PanelTest, ThePanelSlidesInWithTheDealAndOutWithTheResults)
{
    Play(Level(12, {Pile(3, -3), Pile(3, 3)}));
    Frames(60);
    // Read anew at each call, since the position changes between the checks. At rest both panels
    // have local y 0; hidden, the top one is above and the bottom one below.
    const auto top = [&] { return Gui().topPanelAnim->transform().localPosition().y; };
    const auto bottom = [&] { return Gui().bottomPanelAnim->transform().localPosition().y; };
    EXPECT_FLOAT_EQ(top(), 0);
    EXPECT_FLOAT_EQ(bottom(), 0);
    Gui().HideGui();
    Frames(60);
    EXPECT_GT(top(), 1);
    EXPECT_LT(bottom(), -3);
    Gui().ShowGui();
    Frames(60);
    EXPECT_FLOAT_EQ(top(), 0);
    EXPECT_FLOAT_EQ(bottom(), 0);
}

TEST_F(PanelTest, TheUndoButtonShowsTheUndosLeftAndIsDisabledAtNone)
{
    Play(Level(12, {Pile(3, -3), Pile(3, 3)}));
    s_Button& undo = *Gui().undoButton;
    Gui().SetUndoButtonCaption(3);
    EXPECT_EQ(undo.Text(), "Undo 3");
    EXPECT_FALSE(undo.Disabled());
    Gui().SetUndoButtonCaption(0);
    EXPECT_TRUE(undo.Disabled());
    // At none the caption is empty, not "Undo 0".
    EXPECT_EQ(undo.Text(), "");
}

} // namespace
