#include "ui/dialogs/s_Dialog.h"

bool s_Dialog::CheckForDialog()
{
    return false;
}
