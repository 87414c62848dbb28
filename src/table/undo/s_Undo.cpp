#include "table/undo/s_Undo.h"

void s_Undo::Add(s_LevelCard*, s_LevelCard*, int) {}

void s_Undo::Undo() {}

void s_Undo::ClearAll() {}
