#pragma once

// How a building's effect plays: it rises (Build), burns away from the top (Burn) or from the
// bottom (BurnIverted), or plays its own clip (Animation).
enum class TBuildType {
    Build = 0,
    Burn = 1,
    Animation = 2,
    BurnIverted = 3,
};
