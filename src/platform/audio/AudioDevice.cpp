#include "platform/audio/AudioDevice.h"

#include "platform/audio/OpenAl.h"
#include "platform/io/Log.h"

#include <cstdlib>

namespace platform {

namespace {

struct DeviceState {
    bool tried = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    Efx efx;
};

DeviceState& State()
{
    static DeviceState state;
    return state;
}

DeviceState& Opened()
{
    DeviceState& s = State();
    if (s.tried)
        return s;
    s.tried = true;
    s.device = alcOpenDevice(nullptr);
    if (!s.device) {
        Log::Warning("no sound device: the game runs silent");
        return s;
    }
    s.context = alcCreateContext(s.device, nullptr);
    if (!s.context || !alcMakeContextCurrent(s.context)) {
        Log::Warning("cannot start sound on the device: the game runs silent");
        if (s.context)
            alcDestroyContext(s.context);
        alcCloseDevice(s.device);
        s.context = nullptr;
        s.device = nullptr;
        return s;
    }
    // Closed when the program ends, after the scenes and their sounds have gone.
    std::atexit(AudioDevice::Shutdown);
    if (alcIsExtensionPresent(s.device, "ALC_EXT_EFX")) {
        s.efx.genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
        s.efx.deleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
        s.efx.filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
        s.efx.filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
        if (!s.efx.genFilters || !s.efx.deleteFilters || !s.efx.filteri || !s.efx.filterf)
            s.efx = Efx{};
    }
    return s;
}

} // namespace

bool AudioDevice::Available()
{
    return Opened().context != nullptr;
}

bool AudioDevice::HasFilters()
{
    return Opened().efx.genFilters != nullptr;
}

const Efx& OpenAlEfx()
{
    return Opened().efx;
}

void AudioDevice::Shutdown()
{
    DeviceState& s = State();
    if (s.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(s.context);
    }
    if (s.device)
        alcCloseDevice(s.device);
    s = DeviceState{};
}

} // namespace platform
