/*
 * Swaps in a loose sound file, then has the music and map ambience start again so that the new
 * clip is heard.
 */
#include "audio/s_LoadAudioFile.h"

#include "audio/SoundFiles.h"
#include "audio/s_MusicAndAmbience.h"
#include "audio/s_mapAmbience.h"

void s_LoadAudioFile::Start()
{
    audioSrc = GetComponent<platform::AudioSource>();
    auto* source = audioSrc.get();
    if (!source) return;
    // Music and ambience are long: read as they play.
    clip = SoundFiles::LoadLoose(fileName, source->group() != platform::MixerGroup::Sfx);
    if (!clip) return;
    source->SetClip(clip);
    // With a music object present and no restart wanted, playAfterLoading alone decides; without a
    // music object the source plays regardless.
    if (auto* music = s_MusicAndAmbience::instance.get(); music && restartMusicAndAmbience) music->StartPlaying();
    else if (!music || playAfterLoading)
        source->Play();
    if (auto* map = s_mapAmbience::instance.get(); map && restartMusicAndAmbience) map->StartPlaying();
}
