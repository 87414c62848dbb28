#include "ui/dialogs/s_Dialog.h"

bool s_Dialog::CheckForDialog()
{
    return false;
}

bool s_Dialog::OpenStageDialog(int, bool, std::function<void()>)
{
    return false;
}
