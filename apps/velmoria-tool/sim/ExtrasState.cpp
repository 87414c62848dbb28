/*
 * Reads the extras singleton and the panels it refers to into one Json object. A panel reference
 * may be empty, and its values then fall back to null or 0.
 */
#include "velmoria-tool/sim/ExtrasState.h"

#include "extras/ExtrasCopies.h"
#include "extras/s_Extras.h"
#include "extras/s_Extras_OST.h"
#include "extras/s_Extras_Wallpapers.h"
#include "extras/s_Extras_characters.h"
#include "extras/s_Extras_panel.h"
#include "extras/s_Extras_track.h"

namespace tool {

Json ExtrasState(const std::string& iFolderShown)
{
    const s_Extras* extras = s_Extras::instance.get();
    if (!extras) return nullptr;
    const s_Extras_OST* ost = extras->extrasOST.get();
    const s_Extras_Wallpapers* wallpapers = extras->extrasWallpapers.get();
    const s_Extras_characters* characters = extras->extrasCharacters.get();
    // At most one name is reported. The chooser is tested first, so it wins over any other panel
    // that is open at the same time.
    Json open = nullptr;
    if (extras->extrasPanel && extras->extrasPanel->IsOpen()) open = "chooser";
    else if (ost && ost->IsOpen())
        open = "ost";
    else if (wallpapers && wallpapers->IsOpen())
        open = "wallpapers";
    else if (characters && characters->IsOpen())
        open = "characters";
    Json playing = nullptr;
    // Positions count from 0 and include empty entries. The loop runs to the end, so the last
    // playing track is the one reported.
    if (ost)
        for (std::size_t i = 0; i < ost->tracks.size(); ++i)
            if (const s_Extras_track* track = ost->tracks[i].get(); track && track->IsPlaying())
                playing = static_cast<int>(i);
    return Json{{"open", std::move(open)},
                {"wallpaper", wallpapers ? wallpapers->Index() : 0},
                {"character", characters ? characters->chIndex : 0},
                {"playing", std::move(playing)},
                {"folder", ExtrasCopies::Folder("OST").parent_path().string()},
                {"folderShown", iFolderShown}};
}

} // namespace tool
