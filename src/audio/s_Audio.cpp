#include "audio/s_Audio.h"

#include "platform/scene/Statics.h"

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Audio::instance.Reset(); });
    return true;
}();
} // namespace

void s_Audio::Awake()
{
    if (!instance) instance = this;
}

const TSfxNames& s_Audio::Sfx()
{
    static const TSfxNames none;
    const s_Audio* audio = instance.get();
    return audio ? audio->sfx : none;
}

void s_Audio::PlaySfx(const TSfxNames::Source& iSound)
{
    if (auto* source = iSound.get()) {
        source->Stop();
        source->Play();
    }
}

void s_Audio::StopSfx(const TSfxNames::Source& iSound)
{
    if (auto* source = iSound.get()) source->Stop();
}
