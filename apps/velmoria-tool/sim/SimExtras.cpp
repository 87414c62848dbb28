// The simulation's way through the extras of the main menu.
#include "extras/s_Extras.h"
#include "extras/s_Extras_OST.h"
#include "extras/s_Extras_Wallpapers.h"
#include "extras/s_Extras_characters.h"
#include "extras/s_Extras_panel.h"
#include "platform/io/Paths.h"
#include "platform/scene/GameObject.h"
#include "ui/menus/s_MainMenu.h"
#include "ui/messages/s_Message.h"
#include "ui/panels/s_Panel.h"
#include "ui/widgets/s_Button.h"
#include "velmoria-tool/sim/SimRequest.h"
#include "velmoria-tool/sim/Simulation.h"

#include <string>

namespace tool {

namespace {

// Turns a missing instance into an error that tells the user how to reach the extras, so callers
// need no null check of their own.
s_Extras& Extras()
{
    s_Extras* extras = s_Extras::instance.get();
    if (!extras) throw SimError("the extras are on the main menu (sim --from-start)");
    return *extras;
}

// Null when that part of the extras or its panel is missing; FullyOpen counts null as not open, so
// the result can be passed on unchecked.
const s_Panel* PanelOf(Simulation::ExtrasPanel iPanel)
{
    s_Extras& extras = Extras();
    switch (iPanel) {
    case Simulation::ExtrasPanel::OST: return extras.extrasOST ? extras.extrasOST->panel.get() : nullptr;
    case Simulation::ExtrasPanel::Wallpapers:
        return extras.extrasWallpapers ? extras.extrasWallpapers->panel.get() : nullptr;
    case Simulation::ExtrasPanel::Characters:
        return extras.extrasCharacters ? extras.extrasCharacters->panel.get() : nullptr;
    }
    return nullptr;
}

// IsOpen alone is not enough, since it already holds while the panel is still opening; at a Shown
// of 0.4, for example, the answer is still no.
bool FullyOpen(const s_Panel* iPanel)
{
    return iPanel && iPanel->IsOpen() && iPanel->Shown() >= 1;
}

// The first button with the name wins, and a missing one throws, so the result is never null.
const s_Button* NamedButton(const s_Panel& iPanel, const std::string& iName)
{
    for (const s_Button* button : iPanel.gameObject().GetComponentsInChildren<s_Button>(false))
        if (button->gameObject().name() == iName) return button;
    throw SimError("no button '" + iName + "' on the panel");
}

} // namespace

platform::Vector2 Simulation::OpenExtras()
{
    const s_MainMenu* menu = s_MainMenu::instance.get();
    if (!menu) throw SimError("the extras are on the main menu (sim --from-start)");
    // Fetched before the click and captured by value below. A missing chooser never counts as
    // open, so the wait cannot succeed and ends in its error.
    const s_Panel* chooser = Extras().extrasPanel ? Extras().extrasPanel->panel.get() : nullptr;
    const platform::Vector2 at = ClickButton(menu->buttonExtras.get(), "the main menu's extras button");
    Await([chooser] { return FullyOpen(chooser); }, "the extras never open");
    return at;
}

// Works from the main menu or from the chooser, and returns with the panel fully open, so that a
// caller can click in it at once. The position returned is that of the chooser's button, even when
// the main menu had to be clicked first.
platform::Vector2 Simulation::OpenExtrasPanel(ExtrasPanel panel)
{
    s_Extras_panel* chooser = Extras().extrasPanel.get();
    if (!chooser) throw SimError("the extras have no chooser");
    // A chooser still opening (after a panel closed back to it) is waited for.
    if (const s_Panel* shown = chooser->panel.get(); shown && shown->IsOpen())
        Await([shown] { return FullyOpen(shown); }, "the extras never open");
    else
        OpenExtras();
    const s_Button* button = panel == ExtrasPanel::OST          ? chooser->ostButton.get()
                             : panel == ExtrasPanel::Wallpapers ? chooser->wallpapersButton.get()
                                                                : chooser->charactersButton.get();
    const platform::Vector2 at = ClickButton(button, "the chooser's button");
    const s_Panel* opened = PanelOf(panel);
    Await([opened] { return FullyOpen(opened); }, "the extras' panel never opens");
    return at;
}

// Bad requests are refused before anything is clicked. The track must be in range for the
// wallpapers too, though only the soundtrack uses it: track 3 presses "copy_3".
platform::Vector2 Simulation::CopyExtras(ExtrasPanel panel, int track)
{
    if (panel == ExtrasPanel::Characters) throw SimError("the characters have nothing to copy");
    if (track < 0 || track >= s_Extras_OST::kTracks) throw SimError("the soundtrack has pieces 0 to 6");
    if (!FullyOpen(PanelOf(panel))) OpenExtrasPanel(panel);
    // The panel is fully open by now, already or after the wait in OpenExtrasPanel, so neither it
    // nor the extras part that owns it is null here.
    const s_Panel& shown = *PanelOf(panel);
    const s_Button* button = panel == ExtrasPanel::OST ? NamedButton(shown, "copy_" + std::to_string(track))
                                                       : Extras().extrasWallpapers->buttonSet.get();
    const platform::Vector2 at = ClickButton(button, "the copy button");
    // A copy of a missing file says nothing; any other ends with its message unrolled.
    for (int frame = 0; frame < 30; ++frame) {
        // Looked for before each frame is run, for up to 30 frames, half a second of game time. If
        // none appears the copy still returns normally. A message that did appear is left open for
        // the caller.
        if (const s_Message* message = s_Message::instance.get()) {
            Await([message] { return !message->IsAnimating(); }, "the copy's message never unrolls");
            break;
        }
        Frame();
    }
    return at;
}

void Simulation::SetDocumentsFolder(const std::filesystem::path& folder)
{
    // SetRoots takes the whole set, so the other folders are read back and passed on unchanged, in
    // the order Roots declares them. The path is made absolute so that it does not depend on the
    // current directory later.
    platform::Paths::Roots roots{platform::Paths::DataFolder(), platform::Paths::ConfigFolder(),
                                 platform::Paths::StateFolder(), std::filesystem::absolute(folder),
                                 platform::Paths::CacheFolder()};
    platform::Paths::SetRoots(std::move(roots));
}

} // namespace tool
