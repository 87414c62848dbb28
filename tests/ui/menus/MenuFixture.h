#pragma once

#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/io/TempFolder.h"
#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "ui/UiFixture.h"
#include "ui/menus/MainMenuScreen.h"
#include "ui/menus/s_MainMenu.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <string>
#include <vector>

// The main menu screen in English over a save folder of its own, driven through the real
// frame loop. "Map" is an empty screen to arrive at.
class MenuTest : public UiFixture {
protected:
    static constexpr std::string_view kMap = "Map";

    void SetUp() override
    {
        UiFixture::SetUp();
        platform::Paths::SetRoots(platform::Paths::RootsUnder(folder.path()));
        platform::Settings::Reload();
        s_TextData::debugLanguage = "en";
        s_TextData::LoadTexts();
        RegisterMainMenuScreen(runtime);
        runtime.RegisterScene(std::string(kMap), [](platform::Scene&) {});
    }
    void TearDown() override
    {
        platform::Statics::ResetAll();
        platform::Settings::Reload();
        platform::Paths::Reset();
    }

    // The main menu, shown and taking input.
    s_MainMenu& ShowMainMenu()
    {
        runtime.LoadScene(MainMenuScreen::kName);
        Frames(kSettle);
        return *s_MainMenu::instance;
    }
    // Profiles of these names, each in its own file, written in order.
    static void MakeProfiles(const std::vector<std::string>& iNames)
    {
        for (const std::string& name : iNames) {
            s_SaveData::CreateNewProfile().playerName = name;
            ASSERT_TRUE(s_SaveData::SaveCurrentProfile());
        }
    }
    void ClickOn(const platform::GameObject& iObject)
    {
        const platform::Vector3 at = iObject.transform().position();
        Click({at.x, at.y});
        // A button holds input until the middle of its press.
        Frames(kPress);
    }
    void Type(std::u32string iText)
    {
        backend.At(frame + 1, platform::InputEvent::Text(std::move(iText)));
        Frames(1);
    }

    // Long enough for the menu's show and any panel's opening or closing.
    static constexpr int kSettle = 130;
    static constexpr int kPress = 15;
    TempFolder folder;
};
