/*
 * Lays out one speech panel and animates its opening. AssignText stores the line's record and
 * comes before Open, because Show multiplies the record's scale at each step. Open starts the
 * routine IOpen, which feeds Show the eased progress once a frame and reports to the owning
 * dialogue at the end.
 */
#include "ui/dialogs/s_DialogObject.h"

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "presentation/s_Alpha.h"
#include "startup/s_Common.h"
#include "ui/dialogs/s_Dialog.h"
#include "ui/widgets/s_Caption.h"

#include <algorithm>

namespace {
// The panel's scale when shut; it grows to 1 as it opens.
constexpr float kClosedScale = 0.8f;
} // namespace

void s_DialogObject::AssignText(const txt_Dialog& iTxtMsg)
{
    txtData = iTxtMsg;
    if (auto* caption = txt.get()) caption->AssignText(iTxtMsg);
    SetTemplate(iTxtMsg.templateNumber);
    if (auto* caption = txt.get()) caption->SetScale(iTxtMsg.textScale);
    if (auto* panel = panelTr.get()) {
        panel->SetLocalScale(iTxtMsg.scale);
        // The offset is added to the present position, so each further call moves the panel again.
        panel->SetLocalPosition(panel->localPosition() + platform::Vector3{iTxtMsg.offSet.x, iTxtMsg.offSet.y, 0});
    }
}

void s_DialogObject::SetTemplate(int t)
{
    templateNumber = t;
    // A number without a sprite is still remembered, but the panel keeps its present look.
    if (t < 0 || static_cast<std::size_t>(t) >= panelSprites.size() || !panelSprites[static_cast<std::size_t>(t)])
        return;
    const auto at = static_cast<std::size_t>(t);
    if (auto* panel = panelSprRend.get()) panel->SetSprite(panelSprites[at]);
    if (auto* name = nameTr.get()) {
        platform::Vector3 place = name->localPosition();
        // Half the sprite's height is its upper edge: a panel 4 units high puts the name at 2.
        place.y = panelSprites[at]->Size().y / 2;
        name->SetLocalPosition(place);
    }
    if (auto* caption = txt.get(); caption && caption->txt) {
        platform::Transform& rect = caption->txt->transform();
        platform::Vector3 place = rect.localPosition();
        place.y = templatePosY[at];
        rect.SetLocalPosition(place);
        caption->txt->SetRectSize({caption->txt->rectSize().x, templateHeight[at]});
    }
}

void s_DialogObject::Open()
{
    gameObject().SetActive(true);
    // The colour is read at the first opening only, since Show overwrites it and a later reading
    // could find it faded.
    if (auto* shadow = shadowRend.get(); shadow && !shadowColorTaken) {
        startShadowColor = shadow->color();
        shadowColorTaken = true;
    }
    Show(0);
    opening = true;
    if (auto* owner = dialog.get()) owner->isAnimating = true;
    StartRoutine(IOpen());
}

platform::Routine s_DialogObject::IOpen()
{
    for (float t = 0; t < 1;) {
        co_await platform::NextFrame{};
        // The cap makes the last step exactly 1; a showSpeed of 2 gets there in half a second.
        t = std::min(t + platform::Time::unscaledDeltaTime() * showSpeed, 1.0f);
        Show(s_Common::PanelEasing().Evaluate(t));
    }
    opening = false;
    if (auto* owner = dialog.get()) owner->PanelOpened();
}

void s_DialogObject::Show(float a)
{
    if (auto* group = sAlpha.get()) group->SetAlpha(a);
    if (auto* panel = panelTr.get()) {
        // Unclamped, so an easing value beyond 1 overshoots: 1.1 gives a scale of 1.02.
        const float scale = platform::Mathf::LerpUnclamped(kClosedScale, 1, a);
        const platform::Vector3 record = txtData.scale;
        panel->SetLocalScale({record.x * scale, record.y * scale, record.z});
    }
    if (auto* shadow = shadowRend.get()) {
        platform::Color color = startShadowColor;
        color.a = startShadowColor.a * a;
        shadow->SetColor(color);
    }
}

void s_DialogObject::Close()
{
    gameObject().SetActive(false);
    opening = false;
    if (auto* owner = dialog.get()) owner->isAnimating = false;
}
