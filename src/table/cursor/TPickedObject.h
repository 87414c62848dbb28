#pragma once

// What the pointer holds.
enum class TPickedObject {
    None = 0,
    Key = 1,
    Torch = 2,
    Fire = 3,
    BurningTorch = 4,
    Asteroid = 5,
    Water = 6,
    Scythe = 7,
    Lamp = 8,
};
