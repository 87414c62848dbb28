/*
 * Brings the game up in steps that depend on one another: stored settings are loaded before they
 * are applied, and screens are registered before the first one is opened.
 */
#include "startup/screens/StartUp.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "profile/s_SaveData.h"
#include "startup/s_Common.h"
#include "startup/s_ForceOneInstance.h"
#include "startup/s_Loading.h"
#include "startup/screens/Screens.h"
#include "ui/text/s_TextData.h"

bool StartUp::GuardInstance()
{
    return s_ForceOneInstance::Lock();
}

void StartUp::RunHooks(const TStartOptions& iOptions)
{
    s_Common::MeasureShaderModel();
    s_TextData::LoadTexts();
    // The full-screen and pointer calls below read s_SaveData::fullscreen and s_SaveData::cursor,
    // so this load has to come first.
    s_SaveData::LoadCommonData();
    s_Common::SaveDesktopResolution();
    // A size asked for on the command line stands for this run.
    if (!iOptions.keepWindowSize) s_Common::ChangeFullScreen(iOptions.fullScreen.value_or(s_SaveData::fullscreen));
    s_Common::ChangeCursor(s_SaveData::cursor);
}

void StartUp::OpenFirstScreen(platform::Runtime& iRuntime)
{
    Screens::Register(iRuntime);
    s_Loading::LoadAtOnce(kFirstScreen);
}

void StartUp::ResetStatics()
{
    platform::Statics::ResetAll();
}
