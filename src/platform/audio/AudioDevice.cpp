#include "platform/audio/AudioDevice.h"

#include "platform/audio/OpenAl.h"

#include "platform/io/Log.h"
#include <AL/alext.h>

#include <cstdlib>
#include <dlfcn.h>
#include <future>

namespace platform {

namespace {

struct DeviceState {
    bool tried = false;
    bool silent = false;
    bool lost = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    Efx efx;
    // OpenAhead's opening, until the first use waits for it.
    std::future<void> opening;
};

DeviceState& State()
{
    // Never destroyed: Shutdown runs at exit and must find it whatever ends first.
    static DeviceState* state = new DeviceState;
    return *state;
}

// ALSA prints its own complaints (no card, no default device) straight to the terminal when
// OpenAL Soft probes it; the game says what matters itself. The library is opened here, if
// present, so OpenAL Soft's later load of it shares this quiet handler.
// The handler's C signature is ALSA's, variadic as it is.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) // NOLINT(cert-dcl50-cpp)
{
}

void QuietAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsa);
}

// OpenAL Soft's own warnings (missing back ends, no server) would reach the terminal; the game
// logs the outcome itself. Someone who set a level keeps it. Called on the thread that started
// the others, never beside them: setenv races every getenv.
void QuietOpenAl()
{
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

void Open(DeviceState& s)
{
    QuietAlsa();
    s.device = alcOpenDevice(nullptr);
    if (!s.device) {
        Log::Warning("no sound device: the game runs silent");
        return;
    }
    s.context = alcCreateContext(s.device, nullptr);
    if (!s.context || !alcMakeContextCurrent(s.context)) {
        Log::Warning("cannot start sound on the device: the game runs silent");
        if (s.context) alcDestroyContext(s.context);
        alcCloseDevice(s.device);
        s.context = nullptr;
        s.device = nullptr;
        return;
    }
    if (alcIsExtensionPresent(s.device, "ALC_EXT_EFX")) {
        s.efx.genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
        s.efx.deleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
        s.efx.filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
        s.efx.filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
        if (!s.efx.genFilters || !s.efx.deleteFilters || !s.efx.filteri || !s.efx.filterf) s.efx = Efx{};
    }
}

DeviceState& Opened()
{
    DeviceState& s = State();
    if (s.opening.valid()) s.opening.get();
    if (s.tried || s.silent) return s;
    s.tried = true;
    QuietOpenAl();
    Open(s);
    // Closed when the program ends, after the scenes and their sounds have gone.
    if (s.context) std::atexit(AudioDevice::Shutdown);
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

bool AudioDevice::Connected()
{
    DeviceState& s = Opened();
    if (!s.device || s.lost) return false;
    if (!alcIsExtensionPresent(s.device, "ALC_EXT_disconnect")) return true;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(s.device, ALC_CONNECTED, 1, &connected);
    if (connected) return true;
    s.lost = true;
    Log::Warning("the sound device has gone: the game runs silent");
    return false;
}

void AudioDevice::OpenAhead()
{
    DeviceState& s = State();
    if (s.tried || s.silent) return;
    s.tried = true;
    QuietOpenAl();
    // Registered here, on the main thread, so that an exit before the first sound still waits
    // for the opening and closes what it opened.
    std::atexit(AudioDevice::Shutdown);
    s.opening = std::async(std::launch::async, [&s] { Open(s); });
}

void AudioDevice::Shutdown()
{
    DeviceState& s = State();
    if (s.opening.valid()) s.opening.get();
    if (s.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(s.context);
    }
    if (s.device) alcCloseDevice(s.device);
    const bool silent = s.silent;
    s = DeviceState{};
    s.silent = silent;
}

void AudioDevice::KeepSilent()
{
    Shutdown();
    State().silent = true;
}

} // namespace platform
