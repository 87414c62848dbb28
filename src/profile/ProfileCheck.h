#pragma once

#include "platform/io/Result.h"
#include "profile/SaveData.h"

// Checks a profile read from a file against what the game needs. A file carries no version,
// so arrays may come shorter or longer than the campaign: they are cut or padded with the
// values of a fresh record, and numbers with a known range (stars, upgrade levels, charges,
// awards, the wild-card row) are brought into it. What cannot be mended that way (no
// difficulty data, a difficulty outside 0..2) makes the whole file unreadable.
class ProfileCheck {
public:
    ProfileCheck() = delete;

    static platform::Result<void> Mend(SaveData& ioProfile);
};
