#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

// A text with an optional shadow label behind it, fading as one relative to the colours both
// had when the text first became active (or was first faded).
class s_Text_SM2 : public platform::Component {
public:
    platform::Ref<platform::TextLabel> txtObj;
    // May be absent.
    platform::Ref<platform::TextLabel> txtObj_shadow;

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    float AlphaRelative() const { return alphaRelative; }
    // Clamped into 0..1.
    void SetAlphaRelative(float value);
    void ForceMeshUpdate();

protected:
    void Start() override;

private:
    // The colours both labels have now become the ones alpha is relative to; once.
    void SaveColors();

    bool colorsSaved = false;
    platform::Color startCol, startShadowCol;
    std::string text;
    float alphaRelative = 1;
};
