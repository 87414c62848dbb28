/*
 * Runs a scene's music and ambience from one shared volume, volumeCounter, which Update moves
 * according to fadeType and ApplyVolumes hands to both sources. StartPlaying restores the saved
 * track and place, begins the fade in and, for a playlist, starts WatchTrackEnd, which changes
 * tracks on real time. Both fade-outs first save the place under the scene's name in the static
 * savedMusic, where the scene's next music object finds it. An object fading out for a scene
 * change lives on into the next scene, so two can exist for a while, with instance naming the one
 * that woke last.
 */
#include "audio/s_MusicAndAmbience.h"

#include "core/s_Const.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "startup/s_Loading.h"

#include <algorithm>

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        s_MusicAndAmbience::instance.Reset();
        s_MusicAndAmbience::savedMusic.clear();
        s_MusicAndAmbience::dontRestoreMusic = false;
        s_MusicAndAmbience::buildingScreenActive = false;
    });
    return true;
}();

// Every change of screen fades the music out; linked in wherever music is made.
[[maybe_unused]] const bool hooked = [] {
    s_Loading::fadeOutMusic = &s_MusicAndAmbience::FadeOutForSceneChange;
    return true;
}();

// Seconds of the track still sounding when the watcher begins the gap.
constexpr float kTrackEndLead = 1;
// Silence between the end of one track and the start of the next.
constexpr float kTrackGap = 3;
// How muffled music and ambience sound while the in-game menu is open.
constexpr float kMuffledCutoffHz = 800;
} // namespace

s_MusicAndAmbience* s_MusicAndAmbience::Create(std::vector<platform::AudioClipPtr> iPlaylist,
                                               platform::AudioClipPtr iAmbience, bool iAutoStart)
{
    auto* object = platform::GameObject::Create("Music");
    // Kept inactive while it is put together, because Awake reads the sources, the clips and
    // autoStart, which are set further down.
    object->SetActive(false);
    auto source = [object](const char* name, platform::MixerGroup group, platform::AudioClipPtr clip,
                           platform::Ref<platform::AudioLowPassFilter>& filter) {
        auto* child = platform::GameObject::Create(name, &object->transform());
        auto* lowPass = child->AddComponent<platform::AudioLowPassFilter>();
        lowPass->SetCutoffFrequency(kMuffledCutoffHz);
        // The cutoff is set once here, so muffling later is just a matter of switching the filter
        // on.
        lowPass->SetEnabled(false);
        filter = lowPass;
        auto* audio = child->AddComponent<platform::AudioSource>();
        audio->SetGroup(group);
        audio->SetClip(std::move(clip));
        audio->SetLoop(true);
        return audio;
    };
    auto* sam = object->AddComponent<s_MusicAndAmbience>();
    const bool playlist = iPlaylist.size() > 1;
    sam->music = source("music", platform::MixerGroup::Music, iPlaylist.empty() ? nullptr : iPlaylist.front(),
                        sam->lowPassMusic);
    // A playlist moves on by itself at the end of each track.
    sam->music->SetLoop(!playlist);
    sam->ambience = source("ambience", platform::MixerGroup::Ambience, std::move(iAmbience), sam->lowPassAmbience);
    // A single clip stays on the source and out of musicClips, so count becomes 1 and the clip
    // simply loops.
    if (playlist) sam->musicClips = std::move(iPlaylist);
    sam->autoStart = iAutoStart;
    object->SetActive(true);
    return sam;
}

void s_MusicAndAmbience::Awake()
{
    // Takes over even from an earlier object that is still fading out from the last scene.
    instance = this;
    // Noted now because the object may outlive its scene: asking again during a fade could name
    // the next one.
    sceneName_ = platform::Runtime::Current().activeSceneName();
    // Silent until the fade in raises it; the music gets the same treatment in StartPlaying.
    if (auto* source = ambience.get()) source->SetVolume(0);
    if (autoStart) StartPlaying();
}

void s_MusicAndAmbience::Start()
{
    KeepAwake(fadeType != TFadeAudioType::Idle);
}

void s_MusicAndAmbience::OnDestroy()
{
    // By the time a faded-out object is destroyed, the next scene's object may hold the place and
    // must keep it.
    if (instance == this) instance.Reset();
}

void s_MusicAndAmbience::StartPlaying()
{
    onlyAmbience = buildingScreenActive;
    if (!onlyAmbience) {
        // The flag serves one call: it is cleared and everything, the ambience included, is left
        // as it is.
        if (dontRestoreMusic) {
            dontRestoreMusic = false;
            return;
        }
        // Must be set before RestoreMusic, which limits the saved index by it.
        count = musicClips.empty() ? 1 : static_cast<int>(musicClips.size());
        RestoreMusic();
        if (auto* source = music.get()) {
            source->SetVolume(0);
            fadeType = TFadeAudioType::FadeIn;
            source->Play();
            // canUpdate is still false on the first start; a repeated one must not add a second
            // watcher, or tracks would be skipped.
            if (count > 1 && !canUpdate) StartRoutine(WatchTrackEnd());
        }
    }
    if (auto* source = ambience.get()) source->Play();
    canUpdate = true;
    KeepAwake(fadeType != TFadeAudioType::Idle);
}

void s_MusicAndAmbience::FadeOut()
{
    SaveMusic();
    fadeType = TFadeAudioType::FadeOut;
    // The fade runs on under the loading screen and the next scene.
    platform::Runtime::Current().KeepAcrossScenes(gameObject());
    KeepAwake(true);
}

void s_MusicAndAmbience::FadeOutForOST_panel()
{
    SaveMusic();
    fadeType = TFadeAudioType::FadeOutForOSTPanel;
    KeepAwake(true);
}

void s_MusicAndAmbience::FadeOutForSceneChange()
{
    // The flag is for a level rebuilt in the same scene; left set, it would keep the next
    // scene's music from starting.
    dontRestoreMusic = false;
    // One fade for a scene change is enough, but a fade for the soundtrack panel is turned into
    // it, so that the object still goes away.
    if (auto* music = instance.get(); music && music->fadeType != TFadeAudioType::FadeOut) music->FadeOut();
}

void s_MusicAndAmbience::SetMusicLowPass(bool iValue)
{
    for (const auto& filter : {lowPassMusic, lowPassAmbience})
        if (auto* lowPass = filter.get()) lowPass->SetEnabled(iValue);
}

void s_MusicAndAmbience::Update()
{
    if (!canUpdate) return;
    const float dt = platform::Time::deltaTime();
    switch (fadeType) {
    case TFadeAudioType::FadeIn:
        volumeCounter += dt * s_Const::audioFadeInSpeed;
        if (volumeCounter >= 1) {
            volumeCounter = 1;
            fadeType = TFadeAudioType::Idle;
        }
        break;
    case TFadeAudioType::FadeOut:
        volumeCounter -= dt * s_Const::audioFadeOutSpeed;
        // The object goes once the volume falls below 0; nothing of it may be used after that,
        // hence the return.
        if (volumeCounter < 0) {
            volumeCounter = 0;
            platform::Destroy(&gameObject());
            return;
        }
        break;
    case TFadeAudioType::FadeOutForOSTPanel:
        if (volumeCounter > 0) volumeCounter = std::max(0.0f, volumeCounter - dt * s_Const::audioFadeOutForOstSpeed);
        break;
    case TFadeAudioType::Idle: break;
    }
    ApplyVolumes();
    // A finished fade in or panel fade lets the object sleep, while a scene-change fade needs
    // frames until the object is destroyed.
    KeepAwake(fadeType == TFadeAudioType::FadeIn || fadeType == TFadeAudioType::FadeOut ||
              (fadeType == TFadeAudioType::FadeOutForOSTPanel && volumeCounter > 0));
}

void s_MusicAndAmbience::ApplyVolumes()
{
    // On the building screen the music source is left untouched and the ambience alone follows the
    // fade.
    if (auto* source = music.get(); source && !onlyAmbience) source->SetVolume(volumeCounter);
    if (auto* source = ambience.get()) source->SetVolume(volumeCounter);
}

void s_MusicAndAmbience::SaveMusic()
{
    if (!saveAndRestoreMusic) return;
    auto saved = std::find_if(savedMusic.begin(), savedMusic.end(),
                              [this](const TSavedMusic& s) { return s.scene == sceneName_; });
    // One entry per scene: a later save overwrites the earlier one.
    if (saved == savedMusic.end()) saved = savedMusic.insert(savedMusic.end(), TSavedMusic{sceneName_, 0, 0});
    if (isWaitinfForTrackEnd) {
        // In the gap the old track is over: the next one starts from its beginning.
        saved->index = (musicIndex + 1) % count;
        saved->time = 0;
    } else {
        saved->index = musicIndex;
        const auto* source = music.get();
        saved->time = source ? source->time() : 0;
    }
}

void s_MusicAndAmbience::RestoreMusic()
{
    if (!saveAndRestoreMusic) return;
    const auto saved = std::find_if(savedMusic.begin(), savedMusic.end(),
                                    [this](const TSavedMusic& s) { return s.scene == sceneName_; });
    if (saved == savedMusic.end()) return;
    // The playlist may be shorter than when the place was saved: index 4 with three tracks becomes
    // 2.
    musicIndex = std::clamp(saved->index, 0, count - 1);
    auto* source = music.get();
    if (!source) return;
    if (count > 1) source->SetClip(musicClips[static_cast<size_t>(musicIndex)]);
    // A time the clip does not reach (another clip since, a damaged entry) starts it over.
    const float length = source->clipLength();
    // Comes after SetClip, since both the length and the time belong to the restored track.
    source->SetTime(saved->time >= 0 && saved->time < length ? saved->time : 0);
}

platform::Routine s_MusicAndAmbience::WatchTrackEnd()
{
    while (true) {
        auto* source = music.get();
        if (!source) co_return;
        // A 60-second track at its start gives 59 seconds to wait; one resumed at 50 gives 9. The
        // loop measures again after each wait, as the source may have stood still or been moved
        // meanwhile.
        const float left = source->clipLength() - kTrackEndLead - source->time();
        if (left <= 0) break;
        co_await platform::RealSeconds{left};
    }
    // Set for the track's last second and the silence after it, so a save made in either already
    // points to the next track.
    isWaitinfForTrackEnd = true;
    co_await platform::RealSeconds{kTrackEndLead};
    if (auto* source = music.get()) {
        source->SetTime(0);
        source->Stop();
    }
    co_await platform::RealSeconds{kTrackGap};
    // Wraps around: after track 2 of three, (2 + 1) % 3 gives 0.
    musicIndex = (musicIndex + 1) % count;
    if (auto* source = music.get()) {
        if (count > 1) source->SetClip(musicClips[static_cast<size_t>(musicIndex)]);
        source->Play();
    }
    isWaitinfForTrackEnd = false;
    // A fresh watcher follows the new track, and this one ends here.
    StartRoutine(WatchTrackEnd());
}
