/*
 * Switches the extras between the chooser and its three panels, and gives those panels common ways
 * to report a copy and show a folder. Each switch closes the chooser before opening its panel; the
 * panels find their way back through the static instance, held from Awake until OnDestroy. Absent
 * panels are skipped.
 */
#include "extras/s_Extras.h"

#include "core/F.h"
#include "extras/ExtrasCopies.h"
#include "extras/s_Extras_OST.h"
#include "extras/s_Extras_Wallpapers.h"
#include "extras/s_Extras_characters.h"
#include "extras/s_Extras_panel.h"
#include "platform/scene/Statics.h"
#include "ui/messages/s_Message.h"

std::function<bool(const std::string&)> s_Extras::showFolder = F::OpenFolderInWinExplorer;

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        s_Extras::instance.Reset();
        s_Extras::showFolder = F::OpenFolderInWinExplorer;
    });
    return true;
}();
} // namespace

void s_Extras::Awake()
{
    instance = this;
}

void s_Extras::OnDestroy()
{
    // An older object destroyed after a newer one has awoken must not clear the newer one's
    // reference.
    if (instance.get() == this) instance.Reset();
}

void s_Extras::Open()
{
    if (auto* chooser = extrasPanel.get()) chooser->Open();
}

void s_Extras::Close()
{
    if (auto* chooser = extrasPanel.get()) chooser->Close();
}

void s_Extras::Open_OST()
{
    Close();
    if (auto* ost = extrasOST.get()) ost->Open();
}

void s_Extras::Open_Wallpapers()
{
    Close();
    if (auto* wallpapers = extrasWallpapers.get()) wallpapers->Open();
}

void s_Extras::Open_Characters()
{
    Close();
    if (auto* characters = extrasCharacters.get()) characters->Open();
}

void s_Extras::ReportCopy(const TCopyResult& iResult)
{
    switch (iResult.outcome) {
    case TCopyOutcome::Copied: s_Message::Show(TMessageName::ExtrasCopied); break;
    case TCopyOutcome::CopiedBeside: s_Message::Show(TMessageName::ExtrasCopiedBeside); break;
    case TCopyOutcome::Failed: s_Message::Show(TMessageName::ExtrasCopyFailed); break;
    // A missing file of the game's own is logged; there is nothing the player could do.
    case TCopyOutcome::NoSource: break;
    }
}

void s_Extras::ShowFolder(const std::string& iFolder)
{
    // Calling an empty std::function would throw, so clearing showFolder simply turns this off.
    if (showFolder) showFolder(iFolder);
}
