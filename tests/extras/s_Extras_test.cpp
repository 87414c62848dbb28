#include "extras/s_Extras.h"
#include "extras/s_Extras_OST.h"
#include "extras/s_Extras_panel.h"
#include "extras/s_Extras_track.h"
#include "ui/menus/MenuFixture.h"
#include "ui/menus/s_MainMenu.h"
#include "ui/menus/s_NewGame.h"
#include "ui/panels/s_Panel.h"
#include "ui/widgets/s_Button.h"

#include <gtest/gtest.h>

namespace {

using ExtrasMenuTest = MenuTest;

TEST_F(ExtrasMenuTest, TheMenusExtrasButtonOpensTheChooserAndTheMenuWaitsBelowIt)
{
    s_MainMenu& menu = ShowMainMenu();
    ClickOn(menu.buttonExtras->gameObject());
    Frames(kSettle);
    ASSERT_TRUE(s_Extras::instance->extrasPanel->IsOpen());
    // The play button lies under the chooser's shadow: the menu does not hear it.
    s_Extras::instance->Open_OST();
    Frames(kSettle);
    ClickOn(menu.buttonExit->gameObject());
    EXPECT_TRUE(s_Extras::instance->extrasOST->IsOpen());
    EXPECT_FALSE(menu.sNewGame->gameObject().activeSelf());
}

TEST_F(ExtrasMenuTest, LeavingTheSoundtrackFadesThePiecesOverTheClosing)
{
    ShowMainMenu();
    s_Extras& extras = *s_Extras::instance;
    extras.Open_OST();
    Frames(kSettle);
    s_Extras_OST& ost = *extras.extrasOST;
    s_Extras_track& piece = *ost.tracks[2];
    piece.Play();
    ASSERT_TRUE(piece.track->clip());
    ost.Close();
    // The panel closes in 0.8 seconds: the piece is part way down a third of the way in.
    Frames(16);
    EXPECT_GT(piece.track->volume(), 0.0f);
    EXPECT_LT(piece.track->volume(), 1.0f);
    Frames(kSettle);
    EXPECT_FALSE(piece.IsPlaying());
    EXPECT_FLOAT_EQ(piece.track->volume(), 1.0f) << "ready for the next opening";
    EXPECT_TRUE(extras.extrasPanel->IsOpen()) << "closing leads back to the chooser";
}

} // namespace
