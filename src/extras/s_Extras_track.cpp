/*
 * Plays, stops and copies out one piece, working with its s_Extras_OST so that starting it
 * silences the others and the lit title follows each start and stop.
 */
#include "extras/s_Extras_track.h"

#include "audio/SoundFiles.h"
#include "extras/ExtrasCopies.h"
#include "extras/s_Extras.h"
#include "extras/s_Extras_OST.h"
#include "platform/io/Files.h"

#include <filesystem>

void s_Extras_track::Play()
{
    if (auto* all = ost.get()) all->StopAll();
    auto* source = track.get();
    if (!source) return;
    // Loaded on first play: the menu does not open seven streams it may never need.
    if (!source->clip())
        if (auto clip = SoundFiles::Load(soundPath, true)) source->SetClip(std::move(clip));
    // A failed load leaves no clip, so nothing starts and the piece stays silent after StopAll.
    if (source->clip()) source->Play();
    if (auto* all = ost.get()) all->ShowPlaying();
}

void s_Extras_track::Stop()
{
    if (auto* source = track.get()) source->Stop();
    if (auto* all = ost.get()) all->ShowPlaying();
}

bool s_Extras_track::IsPlaying() const
{
    const auto* source = track.get();
    return source && source->isPlaying();
}

std::string s_Extras_track::SourceFile() const
{
    const std::filesystem::path loose = SoundFiles::LoosePath(soundPath);
    if (platform::Files::FileExists(loose)) return loose.string();
    // relative_path drops the leading slash: appending a rooted path such as /Music/x.ogg would
    // replace OwnFolder instead of extending it.
    return (SoundFiles::OwnFolder() / std::filesystem::path(soundPath).relative_path()).string();
}

void s_Extras_track::SaveToFile()
{
    const std::filesystem::path source = SourceFile();
    const std::string name = saveName.empty() ? source.filename().string() : saveName;
    s_Extras::ReportCopy(ExtrasCopies::CopyOut(source, ExtrasCopies::Folder("OST"), name));
}
