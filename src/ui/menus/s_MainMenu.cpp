/*
 * Shows the main menu and sends its buttons on to the panels, the map and the quit question. Start
 * calls Open, which fills in the texts, takes the last profile on the run's first showing and
 * starts IShow. IShow lifts the cover frame by frame and, part of the way through, clears
 * isAnimating, rolls the credits if they are due and opens the panel asked for in openAtStart.
 * Until then isAnimating makes Play, Options, Awards, Extras and ChoosePlayer do nothing. The
 * player's data is shared through s_Player::saveData and stored through s_SaveData.
 */
#include "ui/menus/s_MainMenu.h"

#include "campaign/awards/s_Awards.h"
#include "campaign/awards/s_StatisticsPanel.h"
#include "core/s_Const.h"
#include "extras/s_Extras.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "startup/s_Common.h"
#include "startup/s_Fade.h"
#include "ui/menus/MenuLook.h"
#include "ui/menus/s_ChoosePlayer.h"
#include "ui/menus/s_Credits.h"
#include "ui/menus/s_NewGame.h"
#include "ui/menus/s_Options.h"
#include "ui/messages/s_Message.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>
#include <utility>

namespace {
// The constant exists only so that its initializer runs and registers the callback, which puts
// both class-wide values back to what the header gives them.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        s_MainMenu::mainMenuFirstEnter = true;
        s_MainMenu::openAtStart = TMenuPanel::None;
    });
    return true;
}();

// Fraction of the show per second of game time.
constexpr float kShowSpeed = 0.6f;
// From here on the menu takes input.
constexpr float kShowInteractive = 0.7f;

// Does nothing when the list is absent or the index falls outside it: with three flags, 2 marks
// the last one, while 3 and -1 are ignored.
void Set(std::optional<std::vector<bool>>& iFlags, int iIndex)
{
    if (iFlags && iIndex >= 0 && static_cast<std::size_t>(iIndex) < iFlags->size())
        (*iFlags)[static_cast<std::size_t>(iIndex)] = true;
}
} // namespace

void s_MainMenu::Awake()
{
    instance = this;
}

void s_MainMenu::OnDestroy()
{
    // Another menu may have taken instance in its Awake before this one is destroyed, and that
    // reference must stay.
    if (instance.get() == this) instance.Reset();
}

void s_MainMenu::Start()
{
    Open(false);
}

void s_MainMenu::TakeFirstProfile()
{
    // A missing or unreadable last profile has been replaced by a new current one.
    if (auto profile = s_SaveData::LoadProfileData(false)) s_Player::saveData = std::move(*profile);
}

void s_MainMenu::Open(bool)
{
    s_Common::ChangeCursor(s_SaveData::cursor);
    ApplyTexts();
    if (mainMenuFirstEnter) {
        TakeFirstProfile();
        mainMenuFirstEnter = false;
    }
    // ApplyTexts has already shown a name, but TakeFirstProfile may have replaced the profile
    // since, so the name is set again.
    SetWelcomeName(s_Player::saveData.playerName.value_or(s_TextData::player));
    isAnimating = true;
    if (auto* anim = bgAnim.get()) anim->Play(kShowClip);
    StartRoutine(IShow());
}

void s_MainMenu::ApplyTexts()
{
    MenuLook::Apply(logoCaption.get(), s_TextData::mm_logo);
    MenuLook::Apply(logoShadow.get(), s_TextData::mm_logo);
    MenuLook::Apply(buttonPlay.get(), s_TextData::mm_buttonPlay);
    MenuLook::Apply(buttonAchievements.get(), s_TextData::mm_buttonAchievements);
    MenuLook::Apply(buttonOptions.get(), s_TextData::mm_buttonOptions);
    MenuLook::Apply(buttonCredits.get(), s_TextData::mm_buttonCredits);
    MenuLook::Apply(buttonExit.get(), s_TextData::mm_buttonExit);
    MenuLook::Apply(buttonExtras.get(), s_TextData::extras_button);
    MenuLook::Apply(welcomeButton_1.get(), s_TextData::mm_welcomeMessage_1);
    SetWelcomeName(s_Player::saveData.playerName.value_or(s_TextData::player));
}

// At 0.6 a second the show lasts about 1.67 seconds of game time. Input opens after about 1.17 of
// them, while the cover goes on following its curve to the end.
platform::Routine s_MainMenu::IShow()
{
    auto* cover = fadeRend.get();
    if (cover) cover->gameObject().SetActive(true);
    if (auto* buttons = panel.get()) buttons->Open();
    bool interactive = false;
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + platform::Time::deltaTime() * kShowSpeed);
        if (cover) {
            platform::Color color = cover->color();
            // The curve may leave the range 0 to 1, so the alpha is clamped; red, green and blue
            // stay as they were.
            color.a = platform::Mathf::Clamp01(showCurve.Evaluate(t));
            cover->SetColor(color);
        }
        // t ends at exactly 1, above the threshold, so even a single very long frame passes
        // through here before the loop ends; the local flag keeps it to one pass.
        if (!interactive && t > kShowInteractive) {
            interactive = true;
            // Cleared before the calls below, because Options, Awards, Extras and ChoosePlayer
            // refuse to open while it is set.
            isAnimating = false;
            RollCreditsIfDue();
            // The exchange leaves None behind, so a later showing opens no panel unless one is
            // asked for again.
            OpenPanel(std::exchange(openAtStart, TMenuPanel::None));
        }
        co_await platform::NextFrame{};
    }
    if (cover) cover->gameObject().SetActive(false);
}

void s_MainMenu::RollCreditsIfDue()
{
    if (!s_Player::exitToCredits) return;
    // Cleared at once, so coming back to the menu later does not roll the credits a second time.
    s_Player::exitToCredits = false;
    if (TDifficultyData* data = s_Player::CurrentData()) data->exitToCreditsWasMade = true;
    // The difficulty number, 0 to 2 as s_NewGame stores it, is also the index of its flag.
    Set(s_Player::saveData.completedDifficulties, s_Player::saveData.difficulty);
    // Stored now: quitting during the credits keeps the finished campaign.
    static_cast<void>(s_SaveData::SaveCurrentProfile());
    Credits();
}

void s_MainMenu::OpenPanel(TMenuPanel iPanel)
{
    switch (iPanel) {
    case TMenuPanel::None: break;
    case TMenuPanel::NewGame:
        if (auto* choice = sNewGame.get()) choice->Open();
        break;
    case TMenuPanel::Profiles: ChoosePlayer(); break;
    case TMenuPanel::EnterName:
        ChoosePlayer();
        if (auto* list = sChoosePlayer.get()) list->CreateNew();
        break;
    case TMenuPanel::Options: Options(); break;
    case TMenuPanel::Backs:
        Options();
        if (auto* settings = sOptions.get()) settings->GoToChooseBack();
        break;
    case TMenuPanel::Credits: Credits(); break;
    case TMenuPanel::Extras: Extras(); break;
    case TMenuPanel::ExtrasOST:
        if (s_Extras* extras = s_Extras::instance.get()) extras->Open_OST();
        break;
    case TMenuPanel::ExtrasWallpapers:
        if (s_Extras* extras = s_Extras::instance.get()) extras->Open_Wallpapers();
        break;
    case TMenuPanel::ExtrasCharacters:
        if (s_Extras* extras = s_Extras::instance.get()) extras->Open_Characters();
        break;
    case TMenuPanel::Awards: Awards(); break;
    case TMenuPanel::Statistics:
        Awards();
        if (const s_Awards* awards = s_Awards::instance.get())
            if (auto* page = awards->statistics.get()) page->Open();
        break;
    }
}

void s_MainMenu::SetWelcomeName(const std::string& iName)
{
    if (auto* caption = welcomeCaption_0.get())
        s_TextData::AssignText(caption->gameObject(), s_TextData::mm_welcomeMessage_0,
                               s_TextData::Format(s_TextData::mm_welcomeMessage_0.text, iName));
}

void s_MainMenu::Exit()
{
    s_Message::Show(TMessageName::ExitGame);
}

void s_MainMenu::Play()
{
    if (isAnimating) return;
    // A profile without a mode goes to s_NewGame first, whose choice then calls StartGame itself.
    if (s_Player::saveData.difficultyWasChosen) StartGame();
    else if (auto* choice = sNewGame.get())
        choice->Open();
}

void s_MainMenu::StartGame()
{
    if (auto* anim = bgAnim.get()) anim->Play(kHideClip);
    s_Fade::ChangeScene("Map", s_Const::fadeSlow, true);
}

void s_MainMenu::Options()
{
    if (auto* settings = sOptions.get(); settings && !isAnimating) settings->Open();
}

void s_MainMenu::Awards()
{
    if (s_Awards* awards = s_Awards::instance.get(); awards && !isAnimating) awards->Open();
}

void s_MainMenu::Credits()
{
    if (auto* credits = sCredits.get()) credits->Open();
}

void s_MainMenu::Extras()
{
    if (s_Extras* extras = s_Extras::instance.get(); extras && !isAnimating) extras->Open();
}

void s_MainMenu::ChoosePlayer()
{
    if (auto* list = sChoosePlayer.get(); list && !isAnimating) list->Open();
}

void s_MainMenu::ClearProgress()
{
    // Both are copied out before the profile is deleted and made anew, so the new one keeps its
    // name and its file.
    const std::string name = s_Player::saveData.playerName.value_or(s_TextData::player);
    const std::string file = s_Player::saveData.fileName.value_or(std::string());
    s_SaveData::DeleteProfile();
    // The profile in memory starts again too, or the next save would write the old one back.
    s_Player::New(name, file);
    static_cast<void>(s_SaveData::SaveCurrentProfile());
    SetWelcomeName(name);
}
