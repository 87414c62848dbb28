#pragma once

namespace platform {
class Transform;
}
class s_BacksPanel;
class s_ChoosePlayer;
class s_Credits;
class s_EnterName;
class s_IGM;
class s_NewGame;
class s_Options;
class s_Pause;

// The builders of the menu panels. Each puts its panel, hidden, below iScreenRoot of any screen
// (the main menu, the map, a location); the panel's buttons are owned by the panel itself.
namespace MenuTemplates {

// With iWithDifficulties the three difficulty boxes show (not in the in-game options).
s_Options* MakeOptionsPanel(platform::Transform& iScreenRoot, bool iWithDifficulties);
s_BacksPanel* MakeBacksPanel(platform::Transform& iScreenRoot);
// The options and the card backs of one screen, knowing each other.
s_Options* MakeOptionsWithBacks(platform::Transform& iScreenRoot, bool iWithDifficulties);
s_NewGame* MakeNewGamePanel(platform::Transform& iScreenRoot);
s_ChoosePlayer* MakeChoosePlayerPanel(platform::Transform& iScreenRoot);
s_EnterName* MakeEnterNamePanel(platform::Transform& iScreenRoot);
s_Credits* MakeCreditsPanel(platform::Transform& iScreenRoot);
// The in-game menu with its options and card backs, under an s_Pause of the location screen.
s_Pause* MakePause(platform::Transform& iScreenRoot);

} // namespace MenuTemplates
