#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/text/TextRecords.h"

#include <string>

// A text label of the interface, with the plain second label shown instead in low quality.
// Setters write both labels (the plain one only in low quality); getters read the label shown.
class s_Caption : public platform::Component {
public:
    platform::Ref<platform::TextLabel> txt;
    // May be absent.
    platform::Ref<platform::TextLabel> txt_sm2;

    const std::string& text() const { return Shown().text(); }
    void SetText(const std::string& value);
    platform::Color color() const { return Shown().color(); }
    void SetColor(platform::Color value);
    float fontSize() const { return Shown().fontSize(); }
    void SetFontSize(float value);
    float characterSpacing() const { return Shown().characterSpacing(); }
    void SetCharacterSpacing(float value);
    float lineSpacing() const { return Shown().lineSpacing(); }
    void SetLineSpacing(float value);
    platform::TextAlignment alignment() const { return Shown().alignment(); }
    void SetAlignment(platform::TextAlignment value);
    bool enableWordWrapping() const { return Shown().wordWrap(); }
    void SetEnableWordWrapping(bool value);
    // The local scale of the labels' own objects.
    platform::Vector3 Scale() const;
    void SetScale(platform::Vector3 value);
    float width() const { return Shown().width(); }
    platform::Bounds bounds() const { return Shown().bounds(); }
    void ForceMeshUpdate();

    // Layout, words, offset and scale of the record.
    void AssignText(const txt_Text& iText);
    // The same, with these words instead (a formatted text).
    void AssignText(const txt_Text& iText, const std::string& iUpdatedText);

protected:
    void Start() override;

private:
    // The plain label in low quality when there is one, else the main label.
    const platform::TextLabel& Shown() const;
    template <class Apply>
    void Each(Apply apply);
};
