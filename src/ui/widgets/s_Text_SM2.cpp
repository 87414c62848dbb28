/*
 * Keeps a label and its optional shadow in step: each call goes to both references and skips one
 * that is unset. The colours saved once stay the base of every later fade, so fades do not build
 * on each other.
 */
#include "ui/widgets/s_Text_SM2.h"

#include "platform/math/Mathf.h"

void s_Text_SM2::Start()
{
    SaveColors();
}

void s_Text_SM2::SaveColors()
{
    // A second save could take already faded colours as the base: fading to 0.5 twice would then
    // leave a quarter.
    if (colorsSaved) return;
    colorsSaved = true;
    if (const auto* label = txtObj.get()) startCol = label->color();
    if (const auto* shadow = txtObj_shadow.get()) startShadowCol = shadow->color();
}

void s_Text_SM2::SetText(std::string value)
{
    text = std::move(value);
    if (auto* label = txtObj.get()) label->SetText(text);
    if (auto* shadow = txtObj_shadow.get()) shadow->SetText(text);
}

void s_Text_SM2::SetAlphaRelative(float value)
{
    SaveColors();
    alphaRelative = platform::Mathf::Clamp01(value);
    if (auto* label = txtObj.get()) label->SetColor({startCol.r, startCol.g, startCol.b, startCol.a * alphaRelative});
    if (auto* shadow = txtObj_shadow.get())
        shadow->SetColor({startShadowCol.r, startShadowCol.g, startShadowCol.b, startShadowCol.a * alphaRelative});
}

void s_Text_SM2::ForceMeshUpdate()
{
    if (auto* label = txtObj.get()) label->ForceMeshUpdate();
    if (auto* shadow = txtObj_shadow.get()) shadow->ForceMeshUpdate();
}
