#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

// Fades every sprite and text label below its object as one. The targets and their colours are
// taken the first time the alpha is set; each is drawn at its own alpha times the fader's.
class s_Alpha : public platform::Component {
public:
    float Alpha() const { return alpha; }
    // Clamped into 0..1.
    void SetAlpha(float value);

private:
    void Collect();

    std::vector<platform::Ref<platform::Renderer>> targets;
    std::vector<platform::Color> targetsCols;
    float alpha = 1;
    bool initialized = false;
};
