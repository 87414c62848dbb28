#pragma once

#include "audio/TSfxNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <deque>
#include <span>
#include <string>

// The effect catalogue object. Every part of the game plays its sounds through it, by field.
// Its sources are the children of its child "Sfx"; a field without a source plays nothing.
class s_Audio : public platform::Component {
public:
    static inline platform::Ref<s_Audio> instance;
    // The building screen's location object, whose looping sources are its extra ambiences;
    // set by the building screen, empty elsewhere.
    static inline platform::Ref<platform::GameObject> locationAmbiences;
    // How many of the last effects started are remembered (for the simulation).
    static constexpr size_t kRecentCount = 20;

    TSfxNames sfx;

    // The catalogue of the whole run: made (with every sound loaded, its volumes applied and
    // kept across scene changes) when there is none yet.
    static s_Audio& Ensure();
    // The catalogue in use; an empty one when there is none.
    static const TSfxNames& Sfx();

    // Sets the mixer's three groups from the stored volumes.
    static void UpdateVolume();

    // Plays the source from its start; one already playing restarts.
    static void PlaySfx(const TSfxNames::Source& iSound);
    // Plays only if iMultiplyPlays or the source is not playing.
    static void PlaySfx(const TSfxNames::Source& iSound, bool iMultiplyPlays);
    // Restarts only a source that is stopped or has played at least iPlaysOnlyAfter of its clip.
    static void PlaySfx(const TSfxNames::Source& iSound, float iPlaysOnlyAfter);
    // Gives the source the clip, then plays.
    static void PlaySfx(const TSfxNames::Source& iSound, platform::AudioClipPtr iClip);
    // Gives the source one of the clips, chosen uniformly, then plays; none plays nothing.
    static void PlaySfx(const TSfxNames::Source& iSound, std::span<const platform::AudioClipPtr> iRandomClip);
    static void StopSfx(const TSfxNames::Source& iSound);
    static void ChangePitch(const TSfxNames::Source& iSound, float iPitch);

    // True pauses every effect, muffles the music and ambience and stops the location's extra
    // ambiences; false undoes it, each effect going on where it was.
    static void Pause(bool iPause);
    static void StopAllLoopedSounds();
    static void StopAdditionalLocationAmbiences();
    static void ResumeAdditionalLocationAmbiences();

    // The names of the last effects started, oldest first.
    static const std::deque<std::string>& RecentSfx();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Every source under "Sfx".
    std::vector<platform::AudioSource*> Sources() const;
    // Loads each catalogue sound onto a new source under "Sfx".
    void LoadSounds();
};
