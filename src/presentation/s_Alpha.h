#pragma once

#include "platform/math/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

enum class TTargetsKind { Default = 0, OnlyTargeted = 1, ExcludeTargeted = 2 };

// Fades sprites and text labels below its object as one. The targets and their colours are
// taken the first time the alpha is set, inactive objects included:
// - Default: every sprite and label of the subtree, or with automate off the arrays as set;
// - OnlyTargeted: the sprite and label of each object marked with targetObject;
// - ExcludeTargeted: every sprite and label except those on marked objects.
// Each target keeps its remembered red, green and blue; its alpha is the fader's alpha
// (absolute) or its remembered alpha times the fader's.
class s_Alpha : public platform::Component {
public:
    bool automate = true;
    bool spritesAbsoluteAlpha = false;
    bool txtsAbsoluteAlpha = false;
    TTargetsKind targetsKind = TTargetsKind::Default;
    std::vector<platform::Ref<platform::SpriteRenderer>> sprites;
    std::vector<platform::Color> spritesCols;
    std::vector<platform::Ref<platform::TextLabel>> txts;
    std::vector<platform::Color> txtsCols;

    float Alpha() const { return alpha; }
    // Clamped into 0..1.
    void SetAlpha(float value);

private:
    void Collect();

    float alpha = 1;
    bool initialized = false;
};
