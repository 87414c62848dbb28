#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>

class s_Extras_panel;
class s_Extras_OST;
class s_Extras_Wallpapers;
class s_Extras_characters;
struct TCopyResult;

// The extras of the main menu: a chooser leading to the soundtrack, the wallpapers and the
// characters. Every panel of it closes back to the chooser, the chooser to the menu.
class s_Extras : public platform::Component {
public:
    static inline platform::Ref<s_Extras> instance;
    // Shows a folder in the desktop's file browser; the simulation and tests put their own here.
    static std::function<bool(const std::string&)> showFolder;

    platform::Ref<s_Extras_panel> extrasPanel;
    platform::Ref<s_Extras_OST> extrasOST;
    platform::Ref<s_Extras_Wallpapers> extrasWallpapers;
    platform::Ref<s_Extras_characters> extrasCharacters;

    void Open();
    void Close();
    void Open_OST();
    void Open_Wallpapers();
    void Open_Characters();

    // Tells the player where a copy went, or that it could not be made.
    static void ReportCopy(const TCopyResult& iResult);
    // Shows the folder of the copies, made when missing.
    static void ShowFolder(const std::string& iFolder);

protected:
    void Awake() override;
    void OnDestroy() override;
};
