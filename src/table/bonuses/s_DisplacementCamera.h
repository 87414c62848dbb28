#pragma once

// The screen distortion of the bonus effects: drawn while any effect counts itself in.
class s_DisplacementCamera {
public:
    s_DisplacementCamera() = delete;
    static inline int displacementsCount = 0;
};
