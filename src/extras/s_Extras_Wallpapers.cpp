/*
 * Shows one wallpaper at a time, cross-fades to its neighbours and copies the current one out.
 * NextWallpaper and PreviousWallpaper go through ChangeTo, which records the new index and starts
 * the IChange routine; that brings the picture up through Shown, fades it against the others and
 * finally hides them. wpIndex is shared by the browsing, the index caption and SaveToFile, and it
 * outlasts a closing, so Open returns to the wallpaper last chosen.
 */
#include "extras/s_Extras_Wallpapers.h"

#include "audio/s_Audio.h"
#include "extras/ExtrasCopies.h"
#include "extras/ExtrasLook.h"
#include "extras/s_Extras.h"
#include "platform/io/Paths.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {
// Flags left set would make Shown skip SetSprite for renderers that have no picture yet.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Extras_Wallpapers::isLoaded.reset(); });
    return true;
}();

// A wallpaper fades in over half a second.
constexpr float kFadeSpeed = 2;

std::size_t At(int iIndex)
{
    return static_cast<std::size_t>(iIndex);
}
} // namespace

bool s_Extras_Wallpapers::IsOpen() const
{
    const s_Panel* shown = panel.get();
    return shown && shown->IsOpen();
}

// Indices start at 0 but file names at 1: index 0 at 1920x1080 gives Wallpaper_1_1920x1080.png.
std::string s_Extras_Wallpapers::SourceFile(int iIndex, const char* iSize)
{
    return (platform::Paths::GameDataFolder() / "extras" / "wallpapers" /
            ("Wallpaper_" + std::to_string(iIndex + 1) + "_" + iSize + ".png"))
        .string();
}

void s_Extras_Wallpapers::Open()
{
    s_Panel* shown = panel.get();
    if (!shown || shown->IsOpen()) return;
    if (!isLoaded) isLoaded.emplace();
    ExtrasLook::Apply(titleCaption.get(), s_TextData::extras_wp_title);
    ExtrasLook::Apply(buttonPrevious.get(), s_TextData::extras_wp_previous);
    ExtrasLook::Apply(buttonNext.get(), s_TextData::extras_wp_next);
    ExtrasLook::Apply(buttonSet.get(), s_TextData::extras_wp_set);
    ExtrasLook::Apply(buttonGotoFolder.get(), s_TextData::extras_wp_gotoFolder);
    ShowIndex();
    // A change that did not run to its end can leave the picture half transparent, so its alpha is
    // put back to 1.
    if (platform::SpriteRenderer* picture = Shown(wpIndex)) picture->SetAlpha(1);
    HideAllWallpapersExceptOne(wpIndex);
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_panel_open);
    shown->Open();
}

void s_Extras_Wallpapers::Close()
{
    s_Panel* shown = panel.get();
    if (!shown || !shown->IsOpen()) return;
    if (auto* extras = s_Extras::instance.get()) extras->Open();
    shown->Close();
}

void s_Extras_Wallpapers::NextWallpaper()
{
    ChangeTo(wpIndex == kWallpapers - 1 ? 0 : wpIndex + 1);
}

void s_Extras_Wallpapers::PreviousWallpaper()
{
    ChangeTo(wpIndex == 0 ? kWallpapers - 1 : wpIndex - 1);
}

void s_Extras_Wallpapers::ShowIndex()
{
    if (auto* caption = indexCaption.get())
        caption->SetText(std::to_string(wpIndex + 1) + "/" + std::to_string(kWallpapers));
}

// Readies a picture for display, setting its sprite on the first look and activating its object,
// or returns null where no renderer is set. iIndex must lie in 0..6; it goes into the array
// unchecked.
platform::SpriteRenderer* s_Extras_Wallpapers::Shown(int iIndex)
{
    platform::SpriteRenderer* picture = wallpapersRends[At(iIndex)].get();
    if (!picture) return nullptr;
    // Each location's picture is drawn only once it is first looked at.
    if (isLoaded && !(*isLoaded)[At(iIndex)]) {
        picture->SetSprite(platform::SpriteLibrary::Get("locations/" + std::to_string(iIndex) + "/background"));
        (*isLoaded)[At(iIndex)] = true;
    }
    picture->gameObject().SetActive(true);
    return picture;
}

void s_Extras_Wallpapers::ChangeTo(int iIndex)
{
    wpIndex = iIndex;
    // Two running changes would both set every alpha, so the old one stops first. Pictures it left
    // active are hidden when the new one ends.
    StopRoutine(changing);
    changing = StartRoutine(IChange(iIndex));
}

platform::Routine s_Extras_Wallpapers::IChange(int iIndex)
{
    if (Shown(iIndex)) {
        ShowIndex();
        isAnimating = true;
        for (float t = 0; t < 1;) {
            // Clamping makes the last step land on exactly 1: at 0.125 s a frame, t goes 0.25,
            // 0.5, 0.75, 1. Unscaled time keeps the fade independent of the game's time scale.
            t = std::min(1.0f, t + platform::Time::unscaledDeltaTime() * kFadeSpeed);
            SetAlpha(iIndex, t);
            co_await platform::NextFrame{};
        }
    }
    HideAllWallpapersExceptOne(iIndex);
    isAnimating = false;
}

void s_Extras_Wallpapers::SetAlpha(int iWallpaperIndex, float iAlpha)
{
    // At 0.25 the chosen picture is a quarter visible and the others, hidden or not, get 0.75.
    for (int i = 0; i < kWallpapers; ++i)
        if (auto* picture = wallpapersRends[At(i)].get()) picture->SetAlpha(i == iWallpaperIndex ? iAlpha : 1 - iAlpha);
}

void s_Extras_Wallpapers::HideAllWallpapersExceptOne(int iExceptIndex)
{
    for (int i = 0; i < kWallpapers; ++i)
        if (auto* picture = wallpapersRends[At(i)].get(); picture && i != iExceptIndex)
            picture->gameObject().SetActive(false);
}

void s_Extras_Wallpapers::SaveToFile()
{
    // Both sizes go together; the first failure is the one the player hears of.
    TCopyResult report;
    for (const char* size : kSizes) {
        const std::string source = SourceFile(wpIndex, size);
        TCopyResult result = ExtrasCopies::CopyOut(source, ExtrasCopies::Folder("Wallpapers"),
                                                   "Wallpaper_" + std::to_string(wpIndex + 1) + "_" + size + ".png");
        if (result.outcome == TCopyOutcome::NoSource) continue;
        // The worse outcome wins, Failed over CopiedBeside over Copied: if one size is Copied and
        // the other CopiedBeside, the player is told CopiedBeside in either order.
        if (report.outcome == TCopyOutcome::NoSource || result.outcome == TCopyOutcome::Failed ||
            (result.outcome == TCopyOutcome::CopiedBeside && report.outcome == TCopyOutcome::Copied))
            report = result;
    }
    s_Extras::ReportCopy(report);
}

void s_Extras_Wallpapers::OpenExtrasFolder()
{
    s_Extras::ShowFolder(ExtrasCopies::Folder("Wallpapers").string());
}
