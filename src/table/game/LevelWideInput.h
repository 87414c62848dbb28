#pragma once

// The spider, the roots and the mists appear over the table as a level starts. While any of
// them is still appearing the controller reads no input, so no click lands on a card that is
// about to be webbed, rooted or misted; the last one to appear gives the table back.
class LevelWideInput {
public:
    LevelWideInput() = delete;

    // One of them starts to appear (or waits to): the controller stops reading input.
    static void Hold();
    // One of them has appeared: input comes back once none is appearing any more.
    static void Release();
};
