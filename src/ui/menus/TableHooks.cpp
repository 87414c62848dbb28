/*
 * Passes requests from the menus on to whichever handlers are set, and registers with Statics a
 * reset that empties them.
 */
#include "ui/menus/TableHooks.h"

#include "platform/scene/Statics.h"

namespace {
// The constant exists for its initialiser, which does the registering. A hook added to the class
// needs its own line in this reset.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        TableHooks::redrawBacks = nullptr;
        TableHooks::redrawMarks = nullptr;
        TableHooks::paused = nullptr;
        TableHooks::keepLevelState = nullptr;
        TableHooks::replay = nullptr;
    });
    return true;
}();
} // namespace

void TableHooks::RedrawBacks()
{
    if (redrawBacks) redrawBacks();
}

void TableHooks::RedrawMarks()
{
    if (redrawMarks) redrawMarks();
}

void TableHooks::Paused(bool iPaused)
{
    if (paused) paused(iPaused);
}

void TableHooks::KeepLevelState()
{
    if (keepLevelState) keepLevelState();
}

void TableHooks::Replay()
{
    if (replay) replay();
}
