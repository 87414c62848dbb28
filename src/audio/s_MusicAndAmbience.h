#pragma once

#include "audio/TFadeAudioType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

// Where a scene's music stood when the scene was left.
struct TSavedMusic {
    std::string scene;
    int index = 0;
    float time = 0;
};

// A scene's music and ambience: plays its playlist with a 4-second gap between tracks, fades
// both in and out across scene changes, and resumes each scene's music where it was left.
// It needs frames only while fading; the track-end watcher waits on the clock.
class s_MusicAndAmbience : public platform::Component {
public:
    static inline platform::Ref<s_MusicAndAmbience> instance;
    static inline std::vector<TSavedMusic> savedMusic;
    // Set just before a level is rebuilt in the same scene: its StartPlaying leaves the
    // running music alone.
    static inline bool dontRestoreMusic = false;
    // Set while the location screen shows its building screen: only the ambience is handled.
    static inline bool buildingScreenActive = false;

    TFadeAudioType fadeType = TFadeAudioType::FadeIn;
    bool saveAndRestoreMusic = true;
    bool autoStart = true;
    platform::Ref<platform::AudioSource> music;
    // The playlist; empty plays the music source's own clip.
    std::vector<platform::AudioClipPtr> musicClips;
    platform::Ref<platform::AudioSource> ambience;
    platform::Ref<platform::AudioLowPassFilter> lowPassMusic;
    platform::Ref<platform::AudioLowPassFilter> lowPassAmbience;
    float volumeCounter = 0;
    int musicIndex = 0;
    int count = 1;
    bool canUpdate = false;
    bool isWaitinfForTrackEnd = false;
    bool onlyAmbience = false;

    // A music object on a new object named "Music": a source for each (music through the
    // music group, ambience through the ambience group, both looping when alone) with its
    // low-pass filter, switched off. Without iAutoStart it waits for StartPlaying.
    static s_MusicAndAmbience* Create(std::vector<platform::AudioClipPtr> iPlaylist, platform::AudioClipPtr iAmbience,
                                      bool iAutoStart = true);

    void StartPlaying();
    // Remembers the music's place and fades both out, across the coming scene change; the
    // object then removes itself.
    void FadeOut();
    // Remembers the place and fades out faster, staying (the soundtrack player takes over).
    void FadeOutForOST_panel();
    void SetMusicLowPass(bool iValue);
    // The current scene's music fades out across a change of screen (the loading screen calls it), and
    // a dontRestoreMusic meant for this scene is dropped.
    static void FadeOutForSceneChange();
    // The scene the object was made in: the one its music is remembered for.
    const std::string& sceneName() const { return sceneName_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SaveMusic();
    void RestoreMusic();
    void ApplyVolumes();
    platform::Routine WatchTrackEnd();

    std::string sceneName_;
};
