/*
 * Turns a location number and a kind of surface into an art path and fetches that sprite: the tall
 * tabletop of location 2 is locations/2/tabletop_tall.
 */
#include "table/game/TableLook.h"

#include "platform/diag/Assert.h"
#include "startup/s_Common.h"

#include <algorithm>
#include <string>

namespace {
std::string Art(int iLocation, const char* iName)
{
    VM_ASSERT(iLocation >= 0 && iLocation <= s_Common::maxLocation_ce, "a location of the campaign");
    // Past the assertion, a number out of range still names a location of the campaign: -1 becomes
    // 0.
    const int location = std::clamp(iLocation, 0, s_Common::maxLocation_ce);
    return "locations/" + std::to_string(location) + "/" + iName;
}
} // namespace

platform::SpritePtr TableLook::Felt(int iLocation)
{
    return platform::SpriteLibrary::Get(Art(iLocation, "felt"));
}

platform::SpritePtr TableLook::Tabletop(int iLocation, bool iTall)
{
    return platform::SpriteLibrary::Get(Art(iLocation, iTall ? "tabletop_tall" : "tabletop"));
}
