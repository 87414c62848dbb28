/*
 * Keeps a main label and an optional plain one in step, so that callers need not know which is
 * displayed. Setters go through Each, getters through Shown, and both consult s_Common::lowQuality
 * at every call, while the switch of visible objects happens only in Start.
 */
#include "ui/widgets/s_Caption.h"

#include "platform/diag/Assert.h"
#include "platform/scene/GameObject.h"
#include "startup/s_Common.h"
#include "ui/text/s_TextData.h"

void s_Caption::Start()
{
    // Without a plain label nothing is switched, and the main one serves both qualities.
    if (auto* plain = txt_sm2.get()) {
        plain->gameObject().SetActive(s_Common::lowQuality);
        if (auto* main = txt.get()) main->gameObject().SetActive(!s_Common::lowQuality);
    }
}

const platform::TextLabel& s_Caption::Shown() const
{
    if (const auto* plain = txt_sm2.get(); plain && s_Common::lowQuality) return *plain;
    // The main label is required whenever the plain one is not in use; the reference returned
    // below needs an object.
    VM_ASSERT(txt.get(), "s_Caption on " + gameObject().name() + " has no label");
    return *txt;
}

// Either label may be missing here without harm to the setters. The template is defined in this
// source, so it can be used only here.
template <class Apply>
void s_Caption::Each(Apply apply)
{
    if (auto* main = txt.get()) apply(*main);
    if (auto* plain = txt_sm2.get(); plain && s_Common::lowQuality) apply(*plain);
}

void s_Caption::SetText(const std::string& value)
{
    Each([&](platform::TextLabel& label) { label.SetText(value); });
}

void s_Caption::SetColor(platform::Color value)
{
    Each([&](platform::TextLabel& label) { label.SetColor(value); });
}

void s_Caption::SetFontSize(float value)
{
    Each([&](platform::TextLabel& label) { label.SetFontSize(value); });
}

void s_Caption::SetCharacterSpacing(float value)
{
    Each([&](platform::TextLabel& label) { label.SetCharacterSpacing(value); });
}

void s_Caption::SetLineSpacing(float value)
{
    Each([&](platform::TextLabel& label) { label.SetLineSpacing(value); });
}

void s_Caption::SetAlignment(platform::TextAlignment value)
{
    Each([&](platform::TextLabel& label) { label.SetAlignment(value); });
}

void s_Caption::SetEnableWordWrapping(bool value)
{
    Each([&](platform::TextLabel& label) { label.SetWordWrap(value); });
}

platform::Vector3 s_Caption::Scale() const
{
    return Shown().transform().localScale();
}

void s_Caption::SetScale(platform::Vector3 value)
{
    Each([&](platform::TextLabel& label) { label.transform().SetLocalScale(value); });
}

void s_Caption::ForceMeshUpdate()
{
    Each([](platform::TextLabel& label) { label.ForceMeshUpdate(); });
}

void s_Caption::AssignText(const txt_Text& iText)
{
    Each([&](platform::TextLabel& label) { s_TextData::AssignText(label.gameObject(), iText); });
}

void s_Caption::AssignText(const txt_Text& iText, const std::string& iUpdatedText)
{
    AssignText(iText);
    // Has to follow the record, whose own words would otherwise replace these.
    SetText(iUpdatedText);
}
