#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/text/TextRecords.h"

#include <array>

class s_Alpha;
class s_Caption;
class s_Dialog;

// One speech panel of a story dialogue: a character's picture, the speech panel with the
// speaker's name and the line, and the panel's soft shadow. It opens by fading in and growing
// from 0.8 along easing curve 0, in real time.
class s_DialogObject : public platform::Component {
public:
    // The text rectangle's local y and height for each of the six panel shapes.
    static constexpr std::array<float, 6> templatePosY{0.025f, 0.025f, 0.037f, 0.031f, 0.043f, 0.061f};
    static constexpr std::array<float, 6> templateHeight{2.1f, 3.55f, 4.7f, 6.76f, 8.59f, 10.94f};
    // The text rectangle is drawn at this scale, so the heights above and the lines' font
    // sizes read in its units.
    static constexpr float kTextScale = 0.32f;

    // Openings per second.
    float showSpeed = 1;
    platform::Ref<platform::Transform> panelTr;
    platform::Ref<platform::SpriteRenderer> panelSprRend;
    platform::Ref<platform::SpriteRenderer> shadowRend;
    platform::Ref<platform::Transform> shadowTr;
    platform::Ref<s_Alpha> sAlpha;
    platform::Ref<s_Caption> txt;
    // The speaker's name plate, kept on the panel's upper edge.
    platform::Ref<platform::Transform> nameTr;
    // The dialogue this panel belongs to, which it tells when an opening ends.
    platform::Ref<s_Dialog> dialog;
    // The panel shapes, by template number; the dialogue catalogue gives them.
    std::array<platform::SpritePtr, 6> panelSprites;
    // The panel's sprite is mirrored (the speaker stands on the right).
    bool mirrored = false;

    // The line's words, layout, panel shape, scale and offset.
    void AssignText(const txt_Dialog& iTxtMsg);
    const txt_Dialog& TxtData() const { return txtData; }
    int Template() const { return templateNumber; }
    void SetTemplate(int t);
    void Open();
    // Hides the panel and ends its opening.
    void Close();
    bool IsOpening() const { return opening; }

private:
    platform::Routine IOpen();
    void Show(float a);

    txt_Dialog txtData;
    int templateNumber = 2;
    bool opening = false;
    platform::Color startShadowColor{0, 0, 0, 0.35f};
    bool shadowColorTaken = false;
};
