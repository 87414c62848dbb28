#pragma once

// OpenAL inside the audio room only.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

namespace platform {

// The filter entry points of the EFX extension; all null when the device has none.
struct Efx {
    LPALGENFILTERS genFilters = nullptr;
    LPALDELETEFILTERS deleteFilters = nullptr;
    LPALFILTERI filteri = nullptr;
    LPALFILTERF filterf = nullptr;
};

const Efx& OpenAlEfx();

} // namespace platform
