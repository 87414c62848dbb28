#pragma once

// The moments the combo bookkeeping is told of.
enum class TEventName {
    // A deck card starts turning, or the table's last card is being taken.
    onDeckStartOpening = 0,
    // A table card starts its match.
    onLevelCardStartMatching = 1,
    onUndo = 2,
};
