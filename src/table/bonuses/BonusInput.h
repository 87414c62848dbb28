#pragma once

// The table's input while a bonus effect flies: off from its start, back at its end unless the
// level began to end meanwhile (a strike took the last card), so no play lands on a finished
// table.
class BonusInput {
public:
    BonusInput() = delete;

    static void Hold();
    static void Release();
};
