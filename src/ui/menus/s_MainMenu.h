#pragma once

#include "platform/anim/Animation.h"
#include "platform/curve/AnimationCurve.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

class s_BacksPanel;
class s_Button;
class s_ChoosePlayer;
class s_Credits;
class s_EnterName;
class s_NewGame;
class s_Options;
class s_Panel;

// A panel of the main menu, named for the command line and the simulation.
enum class TMenuPanel {
    None,
    NewGame,
    Profiles,
    EnterName,
    Options,
    Backs,
    Credits,
    Extras,
    ExtrasOST,
    ExtrasWallpapers,
    ExtrasCharacters,
    Awards,
    Statistics
};

// The main menu: the welcome lines with the player's name, the logo of the language, and the
// buttons to play, see the awards, the options and the credits, or quit. On its first showing
// in a run it takes the last profile (or makes one); a finished campaign rolls the credits.
class s_MainMenu : public platform::Component {
public:
    static inline platform::Ref<s_MainMenu> instance;
    // The main menu has not been shown yet in this run.
    static inline bool mainMenuFirstEnter = true;
    // The clips of the background.
    static constexpr std::string_view kShowClip = "mm_bg_show";
    static constexpr std::string_view kHideClip = "mm_bg_hide";
    // The panel that opens once the menu has shown (velmoria --menu-panel).
    static inline TMenuPanel openAtStart = TMenuPanel::None;

    // The cover that lifts as the menu shows, and its alpha over the show.
    platform::Ref<platform::SpriteRenderer> fadeRend;
    platform::AnimationCurve showCurve;
    platform::Ref<platform::Animation> bgAnim;
    // The menu buttons' panel: it fades them in and walks them with the keyboard.
    platform::Ref<s_Panel> panel;
    platform::Ref<s_Options> sOptions;
    platform::Ref<s_BacksPanel> sBacksPanel;
    platform::Ref<s_NewGame> sNewGame;
    platform::Ref<s_ChoosePlayer> sChoosePlayer;
    platform::Ref<s_EnterName> sEnterName;
    platform::Ref<s_Credits> sCredits;
    platform::Ref<platform::TextLabel> welcomeCaption_0;
    // The second welcome line, which opens the profile list.
    platform::Ref<s_Button> welcomeButton_1;
    // The logo: the game's name in the language, over its shadow.
    platform::Ref<platform::TextLabel> logoCaption, logoShadow;
    platform::Ref<s_Button> buttonPlay, buttonAchievements, buttonOptions, buttonCredits, buttonExit;
    platform::Ref<s_Button> buttonExtras;

    // Shows the menu; the run's first showing (mainMenuFirstEnter, not the argument) takes the
    // last profile.
    void Open(bool iFirst);
    void Play();
    void StartGame();
    void Options();
    void Awards();
    void Credits();
    // The soundtrack, wallpapers and characters.
    void Extras();
    void Exit();
    void ChoosePlayer();
    // The current profile starts again from nothing, in memory and in its file.
    void ClearProgress();
    void SetWelcomeName(const std::string& iName);
    void OpenPanel(TMenuPanel iPanel);
    // The logo, welcome lines and buttons in the language loaded now.
    void ApplyTexts();
    bool IsAnimating() const { return isAnimating; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine IShow();
    void TakeFirstProfile();
    void RollCreditsIfDue();

    bool isAnimating = false;
};
