#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>
#include <optional>

class s_Button;
class s_Panel;

// The wallpapers: the seven locations' pictures, browsed one at a time (each fades over the
// last) and copied out at 1920 x 1080 and 3840 x 2160.
class s_Extras_Wallpapers : public platform::Component {
public:
    static constexpr int kWallpapers = 7;
    // The sizes each wallpaper is copied out at.
    static constexpr std::array<const char*, 2> kSizes{"1920x1080", "3840x2160"};
    // Which wallpaper has its picture; made on first opening, a picture given when first shown.
    static inline std::optional<std::array<bool, kWallpapers>> isLoaded;

    std::array<platform::Ref<platform::SpriteRenderer>, kWallpapers> wallpapersRends;
    platform::Ref<s_Panel> panel;
    platform::Ref<platform::TextLabel> titleCaption, indexCaption;
    platform::Ref<s_Button> buttonPrevious, buttonNext, buttonSet, buttonGotoFolder;
    bool isAnimating = false;

    void Open();
    void Close();
    void NextWallpaper();
    void PreviousWallpaper();
    void SetAlpha(int iWallpaperIndex, float iAlpha);
    void HideAllWallpapersExceptOne(int iExceptIndex);
    void OpenExtrasFolder();
    // Copies the shown wallpaper out in both sizes.
    void SaveToFile();
    int Index() const { return wpIndex; }
    bool IsOpen() const;
    // The game's file of wallpaper iIndex (0..6) at one of kSizes.
    static std::string SourceFile(int iIndex, const char* iSize);

private:
    void ChangeTo(int iIndex);
    void ShowIndex();
    platform::SpriteRenderer* Shown(int iIndex);
    platform::Routine IChange(int iIndex);

    int wpIndex = 0;
    platform::RoutineHandle changing;
};
