/*
 * Plays the game's sound effects through one object that is kept across scene changes. Ensure
 * builds it once: each catalogue entry gets a source of its own under "Sfx" with its clip, and the
 * mixer takes the stored volumes. The PlaySfx overloads differ in whether a sound starts and with
 * which clip, but all end in PlayFromStart, which restarts the source and notes its name. An empty
 * field makes a call do nothing, so callers need no check of their own.
 */
#include "audio/s_Audio.h"

#include "audio/SoundFiles.h"
#include "audio/s_MusicAndAmbience.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/random/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "startup/s_Common.h"

namespace {
// Held inside a function so that the deque is built on first use, whatever order the statics of
// different files are set up in.
std::deque<std::string>& Recent()
{
    static std::deque<std::string> recent;
    return recent;
}

[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        s_Audio::instance.Reset();
        s_Audio::locationAmbiences.Reset();
        Recent().clear();
    });
    return true;
}();

// Every overload that starts an effect comes through here, so the list of recent names misses none
// of them.
void PlayFromStart(platform::AudioSource& iSource)
{
    iSource.Stop();
    iSource.Play();
    Recent().push_back(iSource.gameObject().name());
    // The 21st name pushes out the oldest, keeping the list at 20.
    if (Recent().size() > s_Audio::kRecentCount) Recent().pop_front();
    // A device that went away is noticed (and logged) here; play goes on silently.
    platform::AudioDevice::Connected();
}

// Looping, audible sources of the location's extra ambiences.
std::vector<platform::AudioSource*> LocationLoops()
{
    // Gathered anew at each call: resuming plays whatever loops audibly at that moment, not a list
    // kept from the stop.
    std::vector<platform::AudioSource*> loops;
    if (auto* location = s_Audio::locationAmbiences.get())
        for (auto* source : location->GetComponentsInChildren<platform::AudioSource>())
            if (source->loop() && source->volume() > 0) loops.push_back(source);
    return loops;
}
} // namespace

void s_Audio::Awake()
{
    // The first object to wake keeps the place; a later one leaves it alone.
    if (!instance) instance = this;
}

void s_Audio::OnDestroy()
{
    // The end of a second object must not clear the reference to the first.
    if (instance == this) instance.Reset();
}

s_Audio& s_Audio::Ensure()
{
    if (auto* audio = instance.get()) return *audio;
    auto* object = platform::GameObject::Create("Audio");
    platform::Runtime::Current().KeepAcrossScenes(*object);
    auto* audio = object->AddComponent<s_Audio>();
    audio->LoadSounds();
    UpdateVolume();
    return *audio;
}

void s_Audio::LoadSounds()
{
    auto* folder = platform::GameObject::Create("Sfx", &transform());
    for (const TSfxNames::Entry& entry : sfx.Entries()) {
        auto* source =
            platform::GameObject::Create(entry.name, &folder->transform())->AddComponent<platform::AudioSource>();
        source->SetGroup(platform::MixerGroup::Sfx);
        // The entry's name gives both object and file: sfx_map_open loads "/Sfx/sfx_map_open.ogg".
        source->SetClip(SoundFiles::Load("/Sfx/" + entry.name + ".ogg"));
        *entry.field = source;
    }
    // The burning torch sounds for as long as it is held.
    if (auto* torch = sfx.sfx_card_moveBurnedTorch.get()) torch->SetLoop(true);
}

const TSfxNames& s_Audio::Sfx()
{
    // Static because a reference to it is returned; its fields hold no source, so playing them
    // does nothing.
    static const TSfxNames none;
    const s_Audio* audio = instance.get();
    return audio ? audio->sfx : none;
}

void s_Audio::UpdateVolume()
{
    platform::AudioMixer::SetFloat("musicVolume", s_Common::GetMusicVolume());
    platform::AudioMixer::SetFloat("sfxVolume", s_Common::GetSfxVolume());
    platform::AudioMixer::SetFloat("ambienceVolume", s_Common::GetAmbienceVolume());
}

void s_Audio::PlaySfx(const TSfxNames::Source& iSound)
{
    if (auto* source = iSound.get()) PlayFromStart(*source);
}

void s_Audio::PlaySfx(const TSfxNames::Source& iSound, bool iMultiplyPlays)
{
    if (auto* source = iSound.get(); source && (iMultiplyPlays || !source->isPlaying())) PlayFromStart(*source);
}

void s_Audio::PlaySfx(const TSfxNames::Source& iSound, float iPlaysOnlyAfter)
{
    auto* source = iSound.get();
    if (!source) return;
    if (source->isPlaying()) {
        // With a 2-second clip and a threshold of 0.5, a call at 0.6 s gives 0.3 and is dropped,
        // while one at 1.2 s gives 0.6 and restarts the sound. A length of 0 counts as no
        // progress, which also avoids dividing by it.
        const float length = source->clipLength();
        const float progress = length > 0 ? source->time() / length : 0;
        if (progress < iPlaysOnlyAfter) return;
    }
    PlayFromStart(*source);
}

void s_Audio::PlaySfx(const TSfxNames::Source& iSound, platform::AudioClipPtr iClip)
{
    if (auto* source = iSound.get()) {
        source->SetClip(std::move(iClip));
        PlayFromStart(*source);
    }
}

void s_Audio::PlaySfx(const TSfxNames::Source& iSound, std::span<const platform::AudioClipPtr> iRandomClip)
{
    if (iRandomClip.empty()) return;
    // The pick is used directly as an index, so it relies on Range leaving out its upper end:
    // three clips give 0, 1 or 2.
    const int pick = platform::Random::Range(0, static_cast<int>(iRandomClip.size()));
    PlaySfx(iSound, iRandomClip[static_cast<size_t>(pick)]);
}

void s_Audio::StopSfx(const TSfxNames::Source& iSound)
{
    if (auto* source = iSound.get()) source->Stop();
}

void s_Audio::ChangePitch(const TSfxNames::Source& iSound, float iPitch)
{
    if (auto* source = iSound.get()) source->SetPitch(iPitch);
}

std::vector<platform::AudioSource*> s_Audio::Sources() const
{
    // Found by name, so it must match the folder LoadSounds creates.
    auto* folder = transform().Find("Sfx");
    return folder ? folder->gameObject().GetComponentsInChildren<platform::AudioSource>(true)
                  : std::vector<platform::AudioSource*>{};
}

void s_Audio::Pause(bool iPause)
{
    if (auto* audio = instance.get())
        for (auto* source : audio->Sources()) {
            if (iPause) source->Pause();
            else
                source->UnPause();
        }
    if (auto* music = s_MusicAndAmbience::instance.get()) music->SetMusicLowPass(iPause);
    // Effects are paused in place, but the location's loops are stopped and later played again.
    if (iPause) StopAdditionalLocationAmbiences();
    else
        ResumeAdditionalLocationAmbiences();
}

void s_Audio::StopAllLoopedSounds()
{
    if (auto* audio = instance.get())
        for (auto* source : audio->Sources())
            if (source->loop()) source->Stop();
}

void s_Audio::StopAdditionalLocationAmbiences()
{
    for (auto* source : LocationLoops()) source->Stop();
}

void s_Audio::ResumeAdditionalLocationAmbiences()
{
    for (auto* source : LocationLoops()) source->Play();
}

const std::deque<std::string>& s_Audio::RecentSfx()
{
    return Recent();
}
