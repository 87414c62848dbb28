/*
 * Runs the soundtrack panel and fades its pieces along with it. Open quiets the scene's music and
 * restores full track volume before showing the panel; Close brings back the chooser and the
 * music, then starts a routine that lowers the tracks with the closing panel. Closed finishes the
 * job by stopping the tracks and resetting their volume.
 */
#include "extras/s_Extras_OST.h"

#include "audio/s_Audio.h"
#include "audio/s_MusicAndAmbience.h"
#include "extras/ExtrasCopies.h"
#include "extras/ExtrasLook.h"
#include "extras/s_Extras.h"
#include "extras/s_Extras_track.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

#include <cstddef>

namespace {
constexpr platform::Color kPlayingColor{1.0f, 0.84f, 0.42f, 1};
} // namespace

void s_Extras_OST::Awake()
{
    // Frames only while the tracks fade out.
    KeepAwake(false);
}

bool s_Extras_OST::IsOpen() const
{
    const s_Panel* shown = panel.get();
    return shown && shown->IsOpen();
}

void s_Extras_OST::Open()
{
    s_Panel* shown = panel.get();
    if (!shown || shown->IsOpen()) return;
    if (auto* music = s_MusicAndAmbience::instance.get()) music->FadeOutForOST_panel();
    ExtrasLook::Apply(titleCaption.get(), s_TextData::extras_ost_title);
    for (std::size_t i = 0; i < tracksCaptions.size(); ++i)
        ExtrasLook::Apply(tracksCaptions[i].get(), s_TextData::extras_ost_track[i]);
    ExtrasLook::Apply(buttonGotoFolder.get(), s_TextData::extras_ost_gotoFolder);
    SetVolumeForTracks(1);
    ShowPlaying();
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_panel_open);
    shown->Open();
}

void s_Extras_OST::Close()
{
    s_Panel* shown = panel.get();
    if (!shown || !shown->IsOpen()) return;
    if (auto* extras = s_Extras::instance.get()) extras->Open();
    if (auto* music = s_MusicAndAmbience::instance.get()) music->StartPlaying();
    shown->Close();
    // Has to follow shown->Close(): the routine ends at once if it finds the panel open.
    StartRoutine(IFadeOut());
}

platform::Routine s_Extras_OST::IFadeOut()
{
    // The panel's own closing progress, before its easing; its end (Closed) stops them.
    while (const s_Panel* shown = panel.get()) {
        // A reopened panel ends the fade here, so it cannot pull down the volume that Open has set
        // to 1. Until then the volume follows the panel: at 0.25 shown, each track plays at 0.25.
        if (shown->IsOpen() || shown->Shown() <= 0) co_return;
        SetVolumeForTracks(shown->Shown());
        co_await platform::NextFrame{};
    }
}

void s_Extras_OST::Closed()
{
    StopAll();
    SetVolumeForTracks(1);
}

void s_Extras_OST::StopAll()
{
    // Stops the sources directly instead of through s_Extras_track::Stop, which would refresh the
    // captions once per track.
    for (const auto& entry : tracks)
        if (auto* track = entry.get(); track && track->track.get()) track->track->Stop();
    ShowPlaying();
}

void s_Extras_OST::SetVolumeForTracks(float iValue)
{
    for (const auto& entry : tracks)
        if (auto* track = entry.get(); track && track->track.get()) track->track->SetVolume(iValue);
}

void s_Extras_OST::ShowPlaying()
{
    // tracks is a vector of varying length while the captions are fixed at kTracks, so the shorter
    // one sets the limit.
    for (std::size_t i = 0; i < tracks.size() && i < tracksCaptions.size(); ++i) {
        auto* caption = tracksCaptions[i].get();
        const auto* track = tracks[i].get();
        if (!caption) continue;
        // The panel's fade owns the alpha.
        platform::Color color = track && track->IsPlaying() ? kPlayingColor : WidgetTemplates::kCaptionColor;
        color.a = caption->color().a;
        caption->SetColor(color);
    }
}

void s_Extras_OST::OpenExtrasFolder()
{
    s_Extras::ShowFolder(ExtrasCopies::Folder("OST").string());
}
