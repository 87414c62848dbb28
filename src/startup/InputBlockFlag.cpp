/*
 * Assignment drives one shared claim, so repeated writes never stack.
 */
#include "startup/InputBlockFlag.h"

InputBlockFlag& InputBlockFlag::operator=(bool iBlocked)
{
    if (iBlocked) shared.Take();
    else
        shared.Release();
    return *this;
}
