/*
 * Builds one column of labels from the credits text the first time it is opened, then moves the
 * whole column up each frame. The labels keep their places inside the column, and their fading is
 * worked out from their world height. offSet grows while the lines are laid out and afterwards
 * serves as the column's length, which decides when the scroll starts over.
 */
#include "ui/menus/s_Credits.h"

#include "platform/math/Mathf.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "startup/s_Common.h"
#include "ui/menus/MenuLook.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>

namespace {
constexpr float kTitleSize = 46;
constexpr float kNameSize = 34;
constexpr platform::Color kTitleColor{1.0f, 0.82f, 0.4f, 1};
// Past the top fade by this much, the column starts again from the bottom.
constexpr float kRestartMargin = 1.5f;
} // namespace

bool s_Credits::IsOpen() const
{
    const s_Panel* shown = panel.get();
    return shown && shown->IsOpen();
}

void s_Credits::Open()
{
    instance = this;
    MenuLook::Apply(buttonBack.get(), s_TextData::credits_buttonClose);
    // Each opening starts the scroll from the bottom, though the labels are built once and reused.
    if (auto* column = sTr.get()) column->SetLocalPosition({0, 0, 0});
    if (!isGenerated) Generate();
    MenuLook::PlayOpenSound();
    if (auto* shown = panel.get()) shown->Open();
}

void s_Credits::Generate()
{
    auto* column = sTr.get();
    // Returns before isGenerated is set, so a later opening tries again if the column was not
    // there.
    if (!column) return;
    isGenerated = true;
    offSet = 0;
    const auto line = [&](const std::string& text, float size, platform::Color color, float gap) {
        // The gap is added before the line is placed. With the default spacings the first title
        // stands 1.1 below startY, at -6.1, and its first name at -6.6.
        offSet += gap;
        platform::TextLabel* label = WidgetTemplates::MakeLabel(
            column->gameObject(), size == kTitleSize ? "title" : "name", {0, startY - offSet, 0}, size, color,
            MenuLook::kPanelOrder + 2, text);
        trText.emplace_back(label);
    };
    for (const txt_Credit& block : s_TextData::credits) {
        line(block.title, kTitleSize, kTitleColor, leadingName + leadingTitle);
        for (const std::string& name : block.names) line(name, kNameSize, WidgetTemplates::kCaptionColor, leadingName);
        offSet += leadingBlock;
    }
}

void s_Credits::Close()
{
    if (auto* shown = panel.get()) shown->Close();
}

void s_Credits::Update()
{
    auto* column = sTr.get();
    const s_Panel* shown = panel.get();
    if (!column || !shown) return;
    platform::Vector3 at = column->localPosition();
    // Unscaled time keeps the credits moving when the game's clock is stopped.
    at.y += speed * platform::Time::unscaledDeltaTime();
    // The last line has risen past the top: the column starts again below.
    if (at.y > offSet + (maxY - startY) + kRestartMargin) at.y = 0;
    column->SetLocalPosition(at);
    // The colour written below replaces the label's alpha, so the panel's own fade has to be
    // multiplied in here.
    const float panelAlpha = s_Common::PanelEasing().Evaluate(shown->Shown());
    for (const auto& ref : trText) {
        auto* label = ref.get();
        if (!label) continue;
        const float y = label->transform().position().y;
        float alpha = 1;
        // The fade is one unit long on either side. With minY at -3.6, a line at -3.9 gets 0.7 and
        // one at -4.6 or lower gets 0.
        if (y < minY) alpha = 1 - std::min(1.0f, minY - y);
        else if (y > maxY)
            alpha = 1 - std::min(1.0f, y - maxY);
        platform::Color color = label->color();
        color.a = platform::Mathf::Clamp01(alpha) * panelAlpha;
        label->SetColor(color);
    }
}
