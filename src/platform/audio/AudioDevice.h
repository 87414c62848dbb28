#pragma once

namespace platform {

// The sound device, opened on first use. When no device can be opened the game runs silent:
// every source still keeps its clock, so code that waits for a sound to end still moves on.
class AudioDevice {
public:
    // True when sound reaches a device (OpenAL's null driver counts: it mixes and discards).
    static bool Available();
    // True when the device can filter sources (low-pass).
    static bool HasFilters();
    // False once an open device has gone (unplugged, its server stopped): logged once, and
    // from then on every sound is silent while the game goes on.
    static bool Connected();
    // Starts opening the device on a thread of its own, so that probing the sound servers runs
    // beside the window's start; the first use waits for it. Not for a process that forks.
    static void OpenAhead();
    // Closes the device; the next use opens it again. Sources and clips must be gone first.
    static void Shutdown();
    // From now on no device is opened and every sound is silent, by choice rather than by lack:
    // for runs that need no sound, such as the simulation, whose forked copies must not share
    // a sound library's threads. An open device is closed first.
    static void KeepSilent();
};

} // namespace platform
