#pragma once

#include "audio/TSfxNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The effect catalogue object. Every part of the game plays its sounds through it, by field.
// Until the sound files are loaded the sources are absent and playing is silent.
class s_Audio : public platform::Component {
public:
    static inline platform::Ref<s_Audio> instance;

    TSfxNames sfx;

    // The catalogue in use; an empty one when there is none.
    static const TSfxNames& Sfx();
    // Plays the source from its start; one already playing restarts.
    static void PlaySfx(const TSfxNames::Source& iSound);
    static void StopSfx(const TSfxNames::Source& iSound);

protected:
    void Awake() override;
};
